#pragma once
// Shows and hides a full screen for the navigator: a fade of its canvas group or a horizontal swipe
// of its rectangle, played with the game's own tween component, or an instant switch. A hidden
// screen is invisible, not interactable and lets touches through to what lies beneath.
#include "engine/core/Event.h"
#include "engine/tween/AnimationCurve.h"
#include "game/core/AdjustRectForSafeArea.h"
#include "game/core/UIAnimation.h"

class GameScreen : public AdjustRectForSafeArea {
 public:
  using OnTransitionEvent = engine::Event<>;

  struct TransitionInfo {
    enum class Type { Fade = 0, Swipe = 1 };

    // False: switch the visibility at once, without tween.
    bool animate = false;
    Type animationType = Type::Fade;
    float animationDuration = 0.0f;
    UIAnimation::Style animationStyle = UIAnimation::Style::Linear;
    // The easing of the style Custom.
    engine::AnimationCurve animationCurve;
    // Raised after every show or hide.
    OnTransitionEvent onTransition;
  };

  TransitionInfo showTransition;
  TransitionInfo hideTransition;

  // `back`: the switch goes backwards (a swipe comes from / leaves to the other side);
  // `immediate`: the tween takes no time.
  virtual void Show(bool back, bool immediate);
  virtual void Hide(bool back, bool immediate);

  // Alpha 1 or 0 on the canvas group, and its interactable and touch-blocking switches to `visible`.
  void SetVisibility(bool visible);

 private:
  void Transition(TransitionInfo& info, bool show, bool back, bool immediate);
  void Swipe(const TransitionInfo& info, bool show, bool back, float duration);
  void Fade(const TransitionInfo& info, bool show, float duration);
  // Halts the tweens of an earlier transition and drops their completion steps.
  void StopEarlierTransition();
  void Configure(UIAnimation& animation, const TransitionInfo& info, bool hideWhenDone);
};
