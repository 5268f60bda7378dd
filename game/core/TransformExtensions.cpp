/*
 * Marks each direct child of a node for destruction; the node itself stays.
 */
#include "game/core/TransformExtensions.h"

#include "engine/scene/GameObject.h"

void TransformExtensions::DestroyChildren(engine::RectTransform& transform) {
  for (engine::GameObject* child : transform.gameObject().GetChildren()) engine::Destroy(child);
}
