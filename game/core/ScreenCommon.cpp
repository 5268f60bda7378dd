/*
 * Switches the engine's sleep timeout between two modes, never sleeping and following the system
 * setting.
 */
#include "game/core/ScreenCommon.h"

#include "engine/render/Screen.h"

void ScreenCommon::ScreenNeverSleep() { engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep); }

void ScreenCommon::ResetScreenSleepSetting() { engine::Screen::SetSleepTimeout(engine::SleepTimeout::SystemSetting); }
