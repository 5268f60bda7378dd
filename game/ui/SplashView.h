#pragma once
// The background behind the screens: one picture at a time (the stored level's location when a
// level is set up, the downloaded picture once it is on the device, the built-in one for the first
// locations; the main-menu picture when the game returns to the menu; the location's gradient while
// no picture is there), and the new-location sequence a level start awaits: for the first level of
// a location the picture pans on to the new one and its names fade in; for the first level of a
// country the world map flies from the old country to the new one first. The sequence waits for a
// tap, shows a Play button after 4 s and ends by itself 10 s after the names appeared; a missing
// picture or map item skips its step, and without a world map the location sequence plays.
// Main thread; the layer is cleared by the process reset.
#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Shape.h"
#include "game/content/BackgroundImage.h"
#include "game/ui/FlashText.h"

class SplashView {
 public:
  SplashView() = delete;

  // What the new-location sequence plays with (set by the scene): the picture it pans, the parent
  // and template of the flash texts with their two anchors, the full-screen tap catcher, the Play
  // button with its alpha, and the darkening layer.
  struct SequenceLayer {
    engine::RectTransform* panned = nullptr;
    engine::GameObject* flashParent = nullptr;
    FlashText* flashTextTemplate = nullptr;
    engine::RectTransform* titlePosition = nullptr;
    engine::RectTransform* textPosition = nullptr;
    engine::Button* buttonSplash = nullptr;
    engine::Button* buttonPlay = nullptr;
    engine::CanvasGroup* buttonPlayCanvas = nullptr;
    engine::Shape* shade = nullptr;
    // The screens over the layer: the level waiting behind the sequence stays out of sight.
    engine::CanvasGroup* screens = nullptr;
  };

  static constexpr float kPlayButtonAfterSeconds = 4.f;
  static constexpr float kEndAfterSeconds = 10.f;
  static constexpr float kMapFlightSeconds = 5.f;

  // When set, every switch to the level's picture is immediate and no sequence plays.
  static bool Instant;

  // The layer's picture and, under it, the gradient shown without one (set by the scene).
  static void SetLayer(engine::RawImage* picture, engine::RawImage* gradient);
  static void SetSequenceLayer(const SequenceLayer& layer);

  // The background switch to the current level's location, run to its end by the level set-up.
  static engine::Routine SwitchLocation();
  static void SetAnimation() {}
  static void DestroyAnim() {}
  // Back to the main background.
  static void SwitchToMain();
  // Shows the picture of the stored current level at once.
  static void SwitchToGame(bool immediate);
  // Shows the picture of the location.
  static void SwitchTo(const std::shared_ptr<Location>& location, bool immediate);
  // A tap on the tap catcher or the Play button of the sequence.
  static void Tap();

  // The record now shown (none before the first switch).
  static const BackgroundImage* Shown();
  // The shade over the background while the progress path pays a gift or a challenge pauses.
  static void Shade();
  static void Unshade();

 private:
  static void Show(BackgroundImage image);
  static engine::Routine LocationSequence(const BackgroundImage& data);
  static engine::Routine CountrySequence(const BackgroundImage& data, const Location& from, bool& played);
  static void ShowNames(const BackgroundImage& data);
  static void ShowScreens(bool on);
  static engine::Routine AwaitTap();
};
