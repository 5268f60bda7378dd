#include "game/ui/MenuDisplayUtility.h"

#include "engine/core/ProcessState.h"

namespace {
MenuDisplayUtility::DisplayMode currentMode = MenuDisplayUtility::DisplayMode::None;
const bool kResetHooked = engine::OnProcessReset([] { currentMode = MenuDisplayUtility::DisplayMode::None; });
}  // namespace

void MenuDisplayUtility::GamePlay() { currentMode = DisplayMode::GamePlay; }
void MenuDisplayUtility::LevelFinished(bool /*hideLogo*/) { currentMode = DisplayMode::LevelFinished; }
void MenuDisplayUtility::CollectBrilliance() { currentMode = DisplayMode::CollectBrilliance; }
void MenuDisplayUtility::ShowLogo() { currentMode = DisplayMode::ShowLogo; }
void MenuDisplayUtility::EndGame(bool /*back*/) { currentMode = DisplayMode::EndGame; }
MenuDisplayUtility::DisplayMode MenuDisplayUtility::CurrentMode() { return currentMode; }
