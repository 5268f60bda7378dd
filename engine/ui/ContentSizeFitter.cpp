/*
 * Asks the layout for the chosen size on one axis and writes it to the rectangle when it differs
 * from the last one applied.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/LayoutUtility.h"

namespace engine {

void ContentSizeFitter::Fit(int axis) {
  const FitMode mode = axis == 0 ? horizontal_ : vertical_;
  if (mode == FitMode::Unconstrained) return;
  RectTransform& rt = transform();
  const float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(rt, axis) : LayoutUtility::GetPreferredSize(rt, axis);
  // Compares with the last size written here, not with the rectangle's current size; a forced
  // rebuild writes regardless.
  if (!LayoutRebuilder::forcing() && applied_[axis] == size) return;
  applied_[axis] = size;
  rt.SetSizeWithCurrentAnchors(axis == 0 ? RectTransform::Axis::Horizontal : RectTransform::Axis::Vertical, size);
}

}  // namespace engine
