#pragma once
// Whether the screen may dim: never while a level is played, the system's setting otherwise.
#include "engine/render/Screen.h"

class ScreenCommon {
 public:
  ScreenCommon() = delete;
  static void ScreenNeverSleep() { engine::Screen::SetSleepTimeout(engine::SleepTimeout::NeverSleep); }
  static void ResetScreenSleepSetting() { engine::Screen::SetSleepTimeout(engine::SleepTimeout::SystemSetting); }
};
