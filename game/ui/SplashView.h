#pragma once
// The background behind the screens and its new-location sequence. In this form the switches end at
// once and change nothing; the background strip comes with the main menu's progression.
#include "engine/scene/Routine.h"

class SplashView {
 public:
  SplashView() = delete;

  // The background switch to the current level's location, run to its end by the level set-up.
  static engine::Routine SwitchLocation();
  static void SetAnimation() {}
  static void DestroyAnim() {}
  // Back to the main background.
  static void SwitchToMain() {}
  // The shade over the background while the progress path pays a gift.
  static void Shade() {}
  static void Unshade() {}
};
