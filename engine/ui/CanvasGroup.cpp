/*
 * Clamps a group's alpha and folds the enabled groups on an object and its ancestors into one
 * effect, so nested alphas of 0.5 and 0.5 give 0.25.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

namespace engine {

void CanvasGroup::SetAlpha(float a) { alpha_ = std::clamp(a, 0.f, 1.f); }

CanvasGroup::Effect CanvasGroup::EffectOn(const GameObject& object) {
  Effect e;
  for (const GameObject* o = &object; o; o = o->parent()) {
    bool stop = false;
    for (CanvasGroup* g : o->GetComponents<CanvasGroup>()) {
      if (!g->enabled()) continue;
      e.alpha *= g->alpha_;
      e.interactable = e.interactable && g->interactable_;
      e.blocksRaycasts = e.blocksRaycasts && g->blocksRaycasts_;
      stop = stop || g->ignoreParentGroups_;
    }
    // Checked after the inner loop, so the other groups on the same object still count.
    if (stop) break;
  }
  return e;
}

}  // namespace engine
