/*
 * Switches the behaviours of one or many objects through a shared helper, and fits a rectangle to
 * a parent before moving it there.
 */
#include "game/core/SceneObjectExtensions.h"

#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"

namespace {

void SetAllBehaviours(engine::GameObject& object, bool enabled) {
  // Earlier states are not remembered: disabling and then enabling also turns on behaviours that
  // were off before.
  for (engine::Behaviour* behaviour : object.GetComponents<engine::Behaviour>()) behaviour->SetEnabled(enabled);
}

}  // namespace

void SceneObjectExtensions::EnableAllBehaviors(engine::GameObject& object) { SetAllBehaviours(object, true); }

void SceneObjectExtensions::EnableAllBehaviors(std::span<engine::GameObject* const> objects) {
  for (engine::GameObject* object : objects) {
    // Null entries are skipped, so a list with gaps still has its other objects switched.
    if (object) SetAllBehaviours(*object, true);
  }
}

void SceneObjectExtensions::DisableAllBehaviors(engine::GameObject& object) { SetAllBehaviours(object, false); }

void SceneObjectExtensions::DisableAllBehaviors(std::span<engine::GameObject* const> objects) {
  for (engine::GameObject* object : objects) {
    if (object) SetAllBehaviours(*object, false);
  }
}

void SceneObjectExtensions::SetAndStretchToParentSize(engine::RectTransform& rect, engine::RectTransform& parent) {
  rect.SetAnchoredPosition(parent.position());
  rect.SetAnchorMin({1.0f, 0.0f});
  rect.SetAnchorMax({0.0f, 1.0f});
  rect.SetPivot({0.5f, 0.5f});
  rect.SetSizeDelta(parent.rect().size());
  // Comes last, so the values above are set while the rectangle still has its old parent;
  // reparenting earlier could change where it ends up.
  rect.SetParent(&parent, true);
}
