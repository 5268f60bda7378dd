/*
 * Measures and places children along one axis at a time, for both rows and columns. CalcAlongAxis
 * stores the total minimum, preferred and flexible sizes, and SetChildrenAlongAxis reads those
 * totals back to share out the real size, so it must run after the measuring for the same axis.
 * Both get child sizes from GetChildSizes with the same flags, which keeps the totals and the
 * placement in agreement.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutUtility.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform& child, int axis, bool control, bool expand,
                                                    float& min, float& preferred, float& flexible) const {
  // A child whose size is not controlled reports its sizeDelta as both minimum and preferred, so
  // it cannot shrink.
  if (!control) {
    min = axis == 0 ? child.sizeDelta().x : child.sizeDelta().y;
    preferred = min;
    flexible = 0.f;
  } else {
    min = LayoutUtility::GetMinSize(child, axis);
    preferred = LayoutUtility::GetPreferredSize(child, axis);
    flexible = LayoutUtility::GetFlexibleSize(child, axis);
  }
  // Expanding gives a child at least one share of spare room but keeps a larger share of its own.
  if (expand) flexible = std::max(flexible, 1.f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
  const float combinedPadding = axis == 0 ? padding().horizontal() : padding().vertical();
  const bool control = axis == 0 ? controlWidth_ : controlHeight_;
  const bool expand = axis == 0 ? expandWidth_ : expandHeight_;
  float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0.f;
  // True for the axis across the flow: axis 0 of a column or axis 1 of a row. There the largest
  // child decides the total; along the flow the sizes add up.
  const bool alongOtherAxis = isVertical ^ (axis == 1);
  const auto& children = rectChildren();
  for (RectTransform* child : children) {
    float min, preferred, flexible;
    GetChildSizes(*child, axis, control, expand, min, preferred, flexible);
    if (alongOtherAxis) {
      totalMin = std::max(min + combinedPadding, totalMin);
      totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
      totalFlexible = std::max(flexible, totalFlexible);
    } else {
      totalMin += min + spacing_;
      totalPreferred += preferred + spacing_;
      totalFlexible += flexible;
    }
  }
  if (!alongOtherAxis && !children.empty()) {
    // The loop added a gap after every child, so the one after the last is taken off.
    totalMin -= spacing_;
    totalPreferred -= spacing_;
  }
  totalPreferred = std::max(totalMin, totalPreferred);
  SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
  const Rect r = transform().rect();
  const float size = axis == 0 ? r.width : r.height;
  const bool control = axis == 0 ? controlWidth_ : controlHeight_;
  const bool expand = axis == 0 ? expandWidth_ : expandHeight_;
  const float alignment = GetAlignmentOnAxis(axis);
  const bool alongOtherAxis = isVertical ^ (axis == 1);
  const float axisPadding = axis == 0 ? padding().horizontal() : padding().vertical();
  // Works on a copy, so reversing changes only the placement order here.
  std::vector<RectTransform*> children = rectChildren();
  if (reverse_) std::reverse(children.begin(), children.end());

  if (alongOtherAxis) {
    const float innerSize = size - axisPadding;
    for (RectTransform* child : children) {
      float min, preferred, flexible;
      GetChildSizes(*child, axis, control, expand, min, preferred, flexible);
      // With 80 inside the padding, minimum 20 and preferred 50, a child gets 50, or all 80 if
      // flexible. A minimum above 80 wins and overflows. The inner max keeps the clamp's bounds in
      // order.
      const float required = std::clamp(innerSize, min, std::max(min, flexible > 0.f ? size : preferred));
      const float start = GetStartOffset(axis, required);
      if (control) {
        SetChildAlongAxis(*child, axis, start, required);
      } else {
        // The child keeps its own size and is aligned within its slot: a 50 child in an 80 slot at
        // alignment 0.5 moves by 15.
        const float own = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
        SetChildAlongAxis(*child, axis, start + (required - own) * alignment);
      }
    }
    return;
  }

  float pos = axis == 0 ? padding().left : padding().top;
  float flexibleMultiplier = 0.f;
  const float surplus = size - GetTotalPreferredSize(axis);
  if (surplus > 0.f) {
    // The total includes padding, which is removed to leave the size of the content. With flexible
    // children the surplus is shared instead: 100 spare over a total of 2 gives 50 per unit.
    if (GetTotalFlexibleSize(axis) == 0.f) pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - axisPadding);
    else if (GetTotalFlexibleSize(axis) > 0.f) flexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
  }
  float minMaxLerp = 0.f;
  // Shows how far the size lies between the totals: 150 between 100 and 200 gives 0.5, so a child
  // of 20 to 60 gets 40. Equal totals are skipped to avoid dividing by zero.
  if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
    minMaxLerp = std::clamp((size - GetTotalMinSize(axis)) / (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)), 0.f, 1.f);
  for (RectTransform* child : children) {
    float min, preferred, flexible;
    GetChildSizes(*child, axis, control, expand, min, preferred, flexible);
    float childSize = min + (preferred - min) * minMaxLerp;
    childSize += flexible * flexibleMultiplier;
    if (control) {
      SetChildAlongAxis(*child, axis, pos, childSize);
    } else {
      const float own = axis == 0 ? child->sizeDelta().x : child->sizeDelta().y;
      SetChildAlongAxis(*child, axis, pos + (childSize - own) * alignment);
    }
    // Advances by the slot and not the child's own size, so uncontrolled children keep their
    // shares of the room.
    pos += childSize + spacing_;
  }
}

}  // namespace engine
