#include "game/ui/MenuDisplayUtility.h"

#include <exception>

#include "engine/core/ProcessState.h"
#include "engine/scene/Scene.h"
#include "game/core/DescriptiveError.h"
#include "game/gameplay/GameplayNavigation.h"
#include "game/services/SunAnimationView.h"
#include "game/ui/MainView.h"
#include "game/ui/SplashView.h"

namespace {
MenuDisplayUtility::DisplayMode currentMode = MenuDisplayUtility::DisplayMode::None;
const bool kResetHooked = engine::OnProcessReset([] { currentMode = MenuDisplayUtility::DisplayMode::None; });

SunAnimationView* SunView() { return engine::FindObjectOfType<SunAnimationView>(); }

void ShowSun() {
  if (SunAnimationView* sun = SunView()) sun->Show();
}

void HideSun() {
  if (SunAnimationView* sun = SunView()) sun->Hide();
}
}  // namespace

void MenuDisplayUtility::ShowBrilliance() { ShowSun(); }
void MenuDisplayUtility::HideBrilliance() {
  if (SunAnimationView* sun = SunView()) sun->HideImmediate();
}
void MenuDisplayUtility::UpdateBrilliance() {
  if (SunAnimationView* sun = SunView()) sun->LanguageChanged();
}
void MenuDisplayUtility::GamePlay() {
  currentMode = DisplayMode::GamePlay;
  HideSun();
}
void MenuDisplayUtility::LevelFinished(bool /*hideLogo*/) {
  currentMode = DisplayMode::LevelFinished;
  HideSun();
}
void MenuDisplayUtility::CollectBrilliance() { currentMode = DisplayMode::CollectBrilliance; }
void MenuDisplayUtility::CollectBrilliance(int brilliance) {
  currentMode = DisplayMode::CollectBrilliance;
  // The level-complete panel stored the points with the level's advance: the effect only counts up
  // to what is stored.
  try {
    if (SunAnimationView* sun = SunView()) sun->Collect(brilliance);
  } catch (...) {
    DescriptiveError::Log(std::current_exception(), "MenuDisplayUtility.CollectBrilliance");
  }
}
void MenuDisplayUtility::ShowLogo() { currentMode = DisplayMode::ShowLogo; }
void MenuDisplayUtility::SetLevelName() {
  if (MainView* main = engine::FindObjectOfType<MainView>(true)) main->ShowLevel();
}
void MenuDisplayUtility::SetChallenges() {}
void MenuDisplayUtility::EndGame(bool back) {
  currentMode = DisplayMode::EndGame;
  ShowSun();
  if (!back) return;
  SplashView::SwitchToMain();
  GameplayNavigation::ToScreen<MainView>();
}
MenuDisplayUtility::DisplayMode MenuDisplayUtility::CurrentMode() { return currentMode; }
