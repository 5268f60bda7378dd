#pragma once
// The screen the game is drawn on: its size in pixels (the renderer's output), the safe area and
// the sleep time-out. Main thread only.
#include "engine/scene/Rect.h"

namespace engine {

// Sleep time-outs as the common engines name them.
struct SleepTimeout {
  static constexpr int NeverSleep = -1;
  static constexpr int SystemSetting = -2;
};

class Screen {
 public:
  static int width();
  static int height();
  static float dpi();
  // The part of the screen not covered by notches or rounded corners (the whole screen here),
  // in pixels from the lower-left corner. Tests may set one.
  static Rect safeArea();
  static void SetSafeArea(const Rect& area);
  static void ClearSafeArea();
  static int sleepTimeout();
  static void SetSleepTimeout(int value);
};

}  // namespace engine
