#pragma once
// Helpers on scene objects: switching all their behaviours on or off, and stretching a rectangle to
// its new parent.
#include <span>

#include "engine/scene/RectTransform.h"

namespace engine {
class GameObject;
}

class SceneObjectExtensions {
 public:
  // Enables / disables every behaviour component on each object itself (children are not touched).
  static void EnableAllBehaviors(engine::GameObject& object);
  static void EnableAllBehaviors(std::span<engine::GameObject* const> objects);
  static void DisableAllBehaviors(engine::GameObject& object);
  static void DisableAllBehaviors(std::span<engine::GameObject* const> objects);

  // In this order: anchored position = the parent's world position; anchors min (1, 0), max (0, 1);
  // pivot (0.5, 0.5); size delta = the parent rectangle's size; then `rect` goes under `parent`,
  // keeping its world position.
  static void SetAndStretchToParentSize(engine::RectTransform& rect, engine::RectTransform& parent);
};
