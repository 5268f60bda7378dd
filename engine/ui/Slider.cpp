/*
 * Keeps a value within its range and mirrors it in the anchors of the fill and the handle. Value
 * changes go through Set, which clamps, rounds, redraws and notifies, in that order. Presses and
 * drags are turned into a fraction of the track and take the same path through SetNormalizedValue.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

void Slider::VisitRefs(RefVisitor& v) {
  Selectable::VisitRefs(v);
  v(fill_, handle_);
}

void Slider::SetMinValue(float v) {
  min_ = v;
  Set(value_, true);
  // Set returns early if the value still fits, yet its fraction may have moved: 5 in 0 to 10 is
  // 0.5, but with a maximum of 20 it is 0.25.
  UpdateVisuals();
}
void Slider::SetMaxValue(float v) {
  max_ = v;
  Set(value_, true);
  UpdateVisuals();
}
void Slider::SetWholeNumbers(bool v) {
  wholeNumbers_ = v;
  Set(value_, true);
  UpdateVisuals();
}
void Slider::SetDirection(Direction d) {
  direction_ = d;
  UpdateVisuals();
}
void Slider::SetFillRect(RectTransform* r) {
  fill_ = r;
  UpdateVisuals();
}
void Slider::SetHandleRect(RectTransform* r) {
  handle_ = r;
  UpdateVisuals();
}

float Slider::normalizedValue() const {
  if (std::abs(max_ - min_) < 1e-6f) return 0.f;
  // Works for a minimum above the maximum too: 3 between 10 and 0 gives -7 / -10 = 0.7.
  return std::clamp((value_ - min_) / (max_ - min_), 0.f, 1.f);
}

void Slider::SetNormalizedValue(float v) { SetValue(min_ + (max_ - min_) * std::clamp(v, 0.f, 1.f)); }

void Slider::Set(float v, bool notify) {
  // std::clamp needs its bounds in order, and min_ may be the larger one.
  const float lo = std::min(min_, max_), hi = std::max(min_, max_);
  v = std::clamp(v, lo, hi);
  if (wholeNumbers_) v = std::round(v);
  // An unchanged value sends no event, so a whole-number slider stays quiet while a drag remains
  // within one step.
  if (v == value_) return;
  value_ = v;
  UpdateVisuals();
  if (notify) onValueChanged_.Invoke(value_);
}

void Slider::OnEnable() {
  Selectable::OnEnable();
  UpdateVisuals();
}

void Slider::UpdateVisuals() {
  const float n = normalizedValue();
  const int a = axis();
  if (RectTransform* f = fill_.Get()) {
    Vector2 mn{0, 0}, mx{1, 1};
    // Reversed, the fill grows from the far end: at 0.25 from right to left it spans 0.75 to 1.
    if (reversed()) (a == 0 ? mn.x : mn.y) = 1.f - n;
    else (a == 0 ? mx.x : mx.y) = n;
    f->SetAnchors(mn, mx);
  }
  if (RectTransform* h = handle_.Get()) {
    Vector2 mn = h->anchorMin(), mx = h->anchorMax();
    // Both anchors meet at the value along the axis; across it the handle keeps its own.
    const float at = reversed() ? 1.f - n : n;
    (a == 0 ? mn.x : mn.y) = at;
    (a == 0 ? mx.x : mx.y) = at;
    h->SetAnchors(mn, mx);
  }
}

void Slider::UpdateDrag(const PointerEventData& data) {
  // The handle moves within its parent (or the fill's parent, or the slider itself).
  RectTransform* area = &transform();
  // Anchors are fractions of the parent, so measuring the pointer there puts the handle where the
  // pointer is.
  if (RectTransform* h = handle_.Get(); h && h->parent()) area = h->parent();
  else if (RectTransform* f = fill_.Get(); f && f->parent()) area = f->parent();
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*area, data.position, local)) return;
  const Rect r = area->rect();
  const int a = axis();
  const float size = a == 0 ? r.width : r.height;
  if (size <= 0.f) return;
  // Subtracting the rectangle's edge makes the pivot irrelevant: with an edge at -100 and size
  // 200, local 50 gives 0.75.
  float n = a == 0 ? (local.x - r.x) / size : (local.y - r.y) / size;
  n = std::clamp(n, 0.f, 1.f);
  SetNormalizedValue(reversed() ? 1.f - n : n);
}

void Slider::OnPointerDown(PointerEventData& data) {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  Selectable::OnPointerDown(data);
  UpdateDrag(data);
}

void Slider::OnDrag(PointerEventData& data) {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  UpdateDrag(data);
}

// Without a threshold the handle follows the first small movement.
void Slider::OnInitializePotentialDrag(PointerEventData& data) { data.useDragThreshold = false; }

}  // namespace engine
