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

  void VisitRefs(engine::RefVisitor& visitor) override;

 protected:
  UIRectBehaviour() = default;
  UIRectBehaviour(const UIRectBehaviour&) = default;

  engine::RoutineHandle shakeRoutine;
  engine::RoutineHandle pulseRoutine;
  engine::RoutineHandle twistRoutine;
  engine::Ref<engine::CanvasGroup> canvasGroup;
};
