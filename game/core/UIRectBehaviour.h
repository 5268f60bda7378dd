#pragma once
// Base of UI components that need their layout rectangle and a canvas group, with shake, pulse and
// twist animations of the object (each kind runs at most once at a time per component).
#include "engine/scene/Ref.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/RoutineHandle.h"
#include "engine/ui/CanvasGroup.h"
#include "game/core/BrindleBehaviour.h"

class UIRectBehaviour : public BrindleBehaviour {
 public:
  // The component's layout rectangle (every object of this engine has one).
  engine::RectTransform* RectT() const { return &transform(); }
  // The object's canvas group, added when it has none; cached.
  engine::CanvasGroup& CG();

  // Swings the anchored x `shakeAmount` times between origX - shakeForce and origX + shakeForce
  // (shakeAnimDuration seconds per swing), then back to origX. Stops a running shake first.
  void Shake(float origX, int shakeAmount, float shakeForce, float shakeAnimDuration);
  // One tween of the anchored x from where it is to origX - shakeForce / origX + shakeForce.
  void ShakeLeft(float origX, float animDuration, float shakeForce);
  void ShakeRight(float origX, float animDuration, float shakeForce);
  // `pulseAmount` pulses of the x and y scale out to origScale x pulseForce and back (half of
  // pulseAnimDuration each way). Stops a running pulse first.
  void Pulse(engine::Vector2 origScale, int pulseAmount, float pulseForce, float pulseAnimDuration);
  // Twists the z rotation to -twistForce, then `twistAmount` swings between -twistForce and
  // +twistForce, then back to 0 (twistAnimDuration seconds each). Stops a running twist first.
  void Twist(int twistAmount, float twistForce, float twistAnimDuration);

  void VisitRefs(engine::RefVisitor& visitor) override;

 protected:
  UIRectBehaviour() = default;
  UIRectBehaviour(const UIRectBehaviour&) = default;

  engine::Routine ShakeRoutine(float origX, int shakeAmount, float shakeForce, float shakeAnimDuration);
  engine::Routine PulseRoutine(engine::Vector2 origScale, int pulseAmount, float pulseForce, float pulseAnimDuration);
  engine::Routine TwistRoutine(int twistAmount, float twistForce, float twistAnimDuration);

  engine::RoutineHandle shakeRoutine;
  engine::RoutineHandle pulseRoutine;
  engine::RoutineHandle twistRoutine;
  engine::Ref<engine::CanvasGroup> canvasGroup;
};
