/*
 * Shared steps for groups that lay out children: collect those that take part, turn the alignment
 * into a start offset, and write a child's position and size along one axis. The last result for
 * each child is remembered, and an equal one is not written again.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

void LayoutGroup::CollectChildren() {
  children_.clear();
  GameObject& o = gameObject();
  for (std::size_t i = 0; i < o.childCount(); ++i) {
    GameObject* c = o.GetChild(i);
    if (c && LayoutUtility::TakesPart(c->transform())) children_.push_back(&c->transform());
  }
}

// The vertical pass reuses this list, so the horizontal calculation has to run first.
void LayoutGroup::CalculateLayoutInputHorizontal() { CollectChildren(); }

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
  totalMin_[axis] = totalMin;
  totalPreferred_[axis] = totalPreferred;
  totalFlexible_[axis] = totalFlexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
  const int a = static_cast<int>(childAlignment_);
  // The anchor value is read as three per row: 5 gives 1 across and 0.5 down.
  return axis == 0 ? (a % 3) * 0.5f : (a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
  const float required = requiredSpaceWithoutPadding + (axis == 0 ? padding_.horizontal() : padding_.vertical());
  const Rect r = transform().rect();
  const float available = axis == 0 ? r.width : r.height;
  const float surplus = available - required;
  // Width 400, content 160 and right padding 10 leave 230, so right alignment starts at 230.
  // Content that is too large makes the surplus negative.
  return (axis == 0 ? padding_.left : padding_.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
  Placed* memo = &placed_[&child];
  // A new child at the address of a destroyed one starts afresh.
  if (memo->rect.Get() != &child) *memo = Placed{Ref<RectTransform>(&child)};
  // A child that keeps its own size of 50 is stored as -51, so resizing it also counts as a new
  // result.
  const float sizeKey = size >= 0.f ? size : -1.f - (axis == 0 ? child.sizeDelta().x : child.sizeDelta().y);
  if (!LayoutRebuilder::forcing() && memo->known[axis] && memo->pos[axis] == pos && memo->size[axis] == sizeKey) return;
  memo->known[axis] = true;
  memo->pos[axis] = pos;
  memo->size[axis] = sizeKey;

  Vector2 anchorMin = child.anchorMin(), anchorMax = child.anchorMax();
  Vector2 sizeDelta = child.sizeDelta(), anchored = child.anchoredPosition();
  const Vector2 pivot = child.pivot();
  if (axis == 0) {
    anchorMin.x = anchorMax.x = 0.f;
    if (size >= 0.f) sizeDelta.x = size;
    anchored.x = pos + sizeDelta.x * pivot.x;
  } else {
    anchorMin.y = anchorMax.y = 1.f;
    if (size >= 0.f) sizeDelta.y = size;
    // Anchored y points up while `pos` runs down: pos 20, height 50 and pivot 0.5 give -45.
    anchored.y = -pos - sizeDelta.y * (1.f - pivot.y);
  }
  if (anchorMin != child.anchorMin() || anchorMax != child.anchorMax()) child.SetAnchors(anchorMin, anchorMax);
  if (sizeDelta != child.sizeDelta()) child.SetSizeDelta(sizeDelta);
  if (anchored != child.anchoredPosition()) child.SetAnchoredPosition(anchored);
}

}  // namespace engine
