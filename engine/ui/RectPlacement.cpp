/*
 * Sets anchors, pivot, position and size together, so nothing of the rectangle's earlier layout
 * survives.
 */
#include "engine/ui/RectPlacement.h"

namespace engine {

void RectPlacement::Stretch(RectTransform& rect, float inset) {
  rect.SetAnchors(Vector2{0, 0}, Vector2{1, 1});
  rect.SetPivot(Vector2{0.5f, 0.5f});
  rect.SetAnchoredPosition(Vector2{});
  // Size is relative to the anchored span: inset 10 gives -20, 10 off each edge.
  rect.SetSizeDelta(Vector2{-2 * inset, -2 * inset});
}

void RectPlacement::Center(RectTransform& rect, Vector2 position, Vector2 size) {
  rect.SetAnchors(Vector2{0.5f, 0.5f}, Vector2{0.5f, 0.5f});
  rect.SetPivot(Vector2{0.5f, 0.5f});
  rect.SetAnchoredPosition(position);
  rect.SetSizeDelta(size);
}

}  // namespace engine
