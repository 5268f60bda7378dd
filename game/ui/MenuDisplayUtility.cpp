#include "game/ui/MenuDisplayUtility.h"

#include "engine/core/ProcessState.h"
#include "game/gameplay/GameplayNavigation.h"
#include "game/services/BrillianceScoreService.h"
#include "game/ui/MainView.h"
#include "game/ui/SplashView.h"

namespace {
MenuDisplayUtility::DisplayMode currentMode = MenuDisplayUtility::DisplayMode::None;
const bool kResetHooked = engine::OnProcessReset([] { currentMode = MenuDisplayUtility::DisplayMode::None; });
}  // namespace

void MenuDisplayUtility::GamePlay() { currentMode = DisplayMode::GamePlay; }
void MenuDisplayUtility::LevelFinished(bool /*hideLogo*/) { currentMode = DisplayMode::LevelFinished; }
void MenuDisplayUtility::CollectBrilliance() { currentMode = DisplayMode::CollectBrilliance; }
void MenuDisplayUtility::CollectBrilliance(int brilliance) {
  currentMode = DisplayMode::CollectBrilliance;
  BrillianceScoreService::AddBrilliance(brilliance);
}
void MenuDisplayUtility::ShowLogo() { currentMode = DisplayMode::ShowLogo; }
void MenuDisplayUtility::EndGame(bool back) {
  currentMode = DisplayMode::EndGame;
  if (!back) return;
  SplashView::SwitchToMain();
  GameplayNavigation::ToScreen<MainView>();
}
MenuDisplayUtility::DisplayMode MenuDisplayUtility::CurrentMode() { return currentMode; }
