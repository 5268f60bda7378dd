#pragma once
// The screen's sleep setting: kept awake while the gameplay screen is open, back to the system's
// setting when it closes. Works on every platform.
class ScreenCommon {
 public:
  static void ScreenNeverSleep();
  static void ResetScreenSleepSetting();
};
