#include "game/ui/MenuDisplayUtility.h"

#include "engine/core/ProcessState.h"
#include "engine/scene/Scene.h"
#include "game/gameplay/GameplayNavigation.h"
#include "game/ui/MainView.h"
#include "game/ui/SplashView.h"

namespace {
MenuDisplayUtility::DisplayMode currentMode = MenuDisplayUtility::DisplayMode::None;
const bool kResetHooked = engine::OnProcessReset([] { currentMode = MenuDisplayUtility::DisplayMode::None; });
}  // namespace

void MenuDisplayUtility::GamePlay() { currentMode = DisplayMode::GamePlay; }
void MenuDisplayUtility::LevelFinished(bool /*hideLogo*/) { currentMode = DisplayMode::LevelFinished; }
void MenuDisplayUtility::CollectBrilliance() { currentMode = DisplayMode::CollectBrilliance; }
void MenuDisplayUtility::CollectBrilliance(int /*brilliance*/) { currentMode = DisplayMode::CollectBrilliance; }
void MenuDisplayUtility::ShowLogo() { currentMode = DisplayMode::ShowLogo; }
void MenuDisplayUtility::SetLevelName() {
  if (MainView* main = engine::FindObjectOfType<MainView>(true)) main->ShowLevel();
}
void MenuDisplayUtility::SetChallenges() {}
void MenuDisplayUtility::UpdateBrilliance() {}
void MenuDisplayUtility::EndGame(bool back) {
  currentMode = DisplayMode::EndGame;
  if (!back) return;
  SplashView::SwitchToMain();
  GameplayNavigation::ToScreen<MainView>();
}
MenuDisplayUtility::DisplayMode MenuDisplayUtility::CurrentMode() { return currentMode; }
