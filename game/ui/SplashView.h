#pragma once
// The background behind the screens. In this form it shows one picture at a time, without the strip
// or the new-location sequence (those come with the main menu's progression): the stored level's
// location when a level is set up (the downloaded picture once it is on the device, the built-in one
// for the first locations), the main-menu picture when the game returns to the menu, and the
// location's gradient while no picture is there. Main thread; the layer is cleared by the process reset.
#include "engine/scene/Routine.h"
#include "engine/ui/RawImage.h"
#include "game/content/BackgroundImage.h"

class SplashView {
 public:
  SplashView() = delete;

  // The layer's picture and, under it, the gradient shown without one (set by the scene).
  static void SetLayer(engine::RawImage* picture, engine::RawImage* gradient);

  // The background switch to the current level's location, run to its end by the level set-up.
  static engine::Routine SwitchLocation();
  static void SetAnimation() {}
  static void DestroyAnim() {}
  // Back to the main background.
  static void SwitchToMain();
  // Shows the picture of the stored current level at once.
  static void SwitchToGame(bool immediate);

  // The record now shown (none before the first switch).
  static const BackgroundImage* Shown();
  // The shade over the background while the progress path pays a gift.
  static void Shade() {}
  static void Unshade() {}

 private:
  static void Show(BackgroundImage image);
};
