#pragma once
// The overlay over the board of a challenge game while its level loads and while the start countdown
// runs: a shade, the loading animation and the countdown box (3, 2, 1, then the word for go). It
// takes every touch over its area so none reaches the board below. The start manager drives the
// countdown frame by frame. Main thread only.
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/core/BrindleSingleton.h"

class GameLockView : public BrindleSingleton<GameLockView> {
 public:
  GameLockView() = default;
  GameLockView(const GameLockView&) = default;

  // Scene data.
  engine::Ref<engine::GameObject> loadingAnimation;
  engine::Ref<engine::Text> countDownText;  // its parent is the countdown box
  engine::Ref<engine::Graphic> shade;

  // Locks input, full shade, shown, with or without the loading animation.
  void HardLock(bool showLoadingAnimation);
  void Lock();
  // The shade lightens to 0.8 over a second: the board shows through for the countdown.
  void Reveal();
  void NoLoading();
  void PlayLoadingAnimation();
  void StopLoadingAnimation();
  // Shows the number (once each, in falling order) with a pop of the box and its tick sound.
  void Count(int remaining);
  // The go word, once.
  void Go();
  // Frees input (0.2 s later) and hides the overlay.
  void Unlock();
  void Stop();
  void RemoveCountDown();

  int CountDown() const { return countDown; }
  bool IsShown() const;

  static constexpr float kRevealAlpha = 0.8f;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void VisitRefs(engine::RefVisitor& v) override {
    BrindleSingleton::VisitRefs(v);
    v(loadingAnimation, countDownText, shade);
  }

 private:
  engine::GameObject* CountDownBox() const;
  bool WasShown(int n) const;
  void SetShadeAlpha(float alpha);
  // Scales the box to `peak` and then to `rest`.
  void Pop(engine::GameObject& box, float peak, float up, float rest, float down);

  int countDown = 0;
  float lastShown = -1000.f;
  int last = 10;
  std::vector<int> shown;
};
