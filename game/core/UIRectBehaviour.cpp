#include "game/core/UIRectBehaviour.h"

#include "engine/scene/GameObject.h"

engine::CanvasGroup& UIRectBehaviour::CG() {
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
