/*
 * Plays shake, pulse and twist as coroutines that start short tweens and wait out their duration
 * before the next step. Each public starter stops the previous run of its own kind and stores the
 * new handle, so different kinds can overlap on one object. A routine clears its handle when it
 * reaches its end. Separately, the canvas group is looked up on first use and kept.
 */
#include "game/core/UIRectBehaviour.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Waits.h"
#include "game/core/UIAnimation.h"

engine::CanvasGroup& UIRectBehaviour::CG() {
  // Looking for an existing group before adding one keeps the object from getting a second.
  if (!canvasGroup) {
    engine::CanvasGroup* group = GetComponent<engine::CanvasGroup>();
    if (!group) group = gameObject().AddComponent<engine::CanvasGroup>();
    canvasGroup = group;
  }
  return *canvasGroup;
}

void UIRectBehaviour::VisitRefs(engine::RefVisitor& visitor) {
  BrindleBehaviour::VisitRefs(visitor);
  visitor(canvasGroup);
}

void UIRectBehaviour::Shake(float origX, int shakeAmount, float shakeForce, float shakeAnimDuration) {
  StopRoutine(shakeRoutine);
  shakeRoutine = StartRoutine(ShakeRoutine(origX, shakeAmount, shakeForce, shakeAnimDuration));
}

void UIRectBehaviour::ShakeLeft(float origX, float animDuration, float shakeForce) {
  UIAnimation::PositionX(*RectT(), origX - shakeForce, animDuration)->Play();
}

void UIRectBehaviour::ShakeRight(float origX, float animDuration, float shakeForce) {
  UIAnimation::PositionX(*RectT(), origX + shakeForce, animDuration)->Play();
}

void UIRectBehaviour::Pulse(engine::Vector2 origScale, int pulseAmount, float pulseForce, float pulseAnimDuration) {
  StopRoutine(pulseRoutine);
  pulseRoutine = StartRoutine(PulseRoutine(origScale, pulseAmount, pulseForce, pulseAnimDuration));
}

void UIRectBehaviour::Twist(int twistAmount, float twistForce, float twistAnimDuration) {
  StopRoutine(twistRoutine);
  twistRoutine = StartRoutine(TwistRoutine(twistAmount, twistForce, twistAnimDuration));
}

// The routines belong to this component: destroying or deactivating the object stops them, so `this`
// outlives every resumption.
engine::Routine UIRectBehaviour::ShakeRoutine(float origX, int shakeAmount, float shakeForce, float shakeAnimDuration) {
  for (int i = 0; i < shakeAmount; ++i) {
    // Even steps go left: 3 swings around 50 with force 5 visit 45, 55, 45 and then 50.
    if (i % 2 == 0) {
      ShakeLeft(origX, shakeAnimDuration, shakeForce);
    } else {
      ShakeRight(origX, shakeAnimDuration, shakeForce);
    }
    // Play does not hold up the routine; without this wait all swings would start in the same
    // frame.
    co_await engine::WaitForSeconds(shakeAnimDuration);
  }
  // No wait follows, so the handle is already empty while this return tween plays.
  UIAnimation::PositionX(*RectT(), origX, shakeAnimDuration)->Play();
  shakeRoutine = {};
}

engine::Routine UIRectBehaviour::PulseRoutine(engine::Vector2 origScale, int pulseAmount, float pulseForce,
                                              float pulseAnimDuration) {
  // A pulse has two equal legs: scale 2, force 1.5 and 0.4 s reach 3 after 0.2 s and 2 again after
  // 0.4 s.
  const float half = pulseAnimDuration * 0.5f;
  for (int i = 0; i < pulseAmount; ++i) {
    UIAnimation::ScaleX(*RectT(), origScale.x * pulseForce, half)->Play();
    UIAnimation::ScaleY(*RectT(), origScale.y * pulseForce, half)->Play();
    co_await engine::WaitForSeconds(half);
    UIAnimation::ScaleX(*RectT(), origScale.x, half)->Play();
    UIAnimation::ScaleY(*RectT(), origScale.y, half)->Play();
    co_await engine::WaitForSeconds(half);
  }
  pulseRoutine = {};
}

engine::Routine UIRectBehaviour::TwistRoutine(int twistAmount, float twistForce, float twistAnimDuration) {
  const float a = twistForce;
  const float d = twistAnimDuration;
  UIAnimation::RotationZ(*RectT(), 0.0f, -a, d)->Play();
  co_await engine::WaitForSeconds(d);
  for (int i = 0; i < twistAmount; ++i) {
    if (i % 2 == 0) {
      // The start angle is passed in, so it has to equal the end of the previous move; the opening
      // turn ends at -a, hence even swings leave from there.
      UIAnimation::RotationZ(*RectT(), -a, a, d)->Play();
    } else {
      UIAnimation::RotationZ(*RectT(), a, -a, d)->Play();
    }
    co_await engine::WaitForSeconds(d);
  }
  // The return starts from the end of the last swing; with no swings it starts from +a.
  const float last = (twistAmount == 0 || twistAmount % 2 == 1) ? a : -a;
  UIAnimation::RotationZ(*RectT(), last, 0.0f, d)->Play();
  twistRoutine = {};
}
