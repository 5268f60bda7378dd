/*
 * Moves a content rectangle in answer to drags, wheel steps and its own momentum. The handlers
 * place the content directly, while LateUpdate applies spring, glide and clamping, samples the
 * velocity during a drag and raises the value event. Limits are worked out from viewBounds_ and
 * contentBounds_, both in the viewport's space, so UpdateBounds must run after the content moves
 * and before CalculateOffset is asked. The prev fields hold the last recorded state, which serves
 * both the velocity estimate and the change test.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {
namespace {

float& Axis(Vector2& v, int a) { return a == 0 ? v.x : v.y; }
float AxisOf(Vector2 v, int a) { return a == 0 ? v.x : v.y; }

// Critically damped spring towards `target` (the usual smooth damp).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
  smoothTime = std::max(0.0001f, smoothTime);
  const float omega = 2.f / smoothTime;
  const float x = omega * dt;
  const float e = 1.f / (1.f + x + 0.48f * x * x + 0.235f * x * x * x);
  const float change = current - target;
  const float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * e;
  float out = target + (change + temp) * e;
  // True when the step reached or passed the target; it then lands exactly there with zero
  // velocity instead of swinging back.
  if ((target - current > 0.f) == (out > target)) {
    out = target;
    velocity = (out - target) / dt;
  }
  return out;
}

}  // namespace

void ScrollRect::VisitRefs(RefVisitor& v) {
  Behaviour::VisitRefs(v);
  v(content_, viewport_);
}

RectTransform& ScrollRect::viewRect() const {
  if (RectTransform* v = viewport_.Get()) return *v;
  return transform();
}

// Makes the next LateUpdate record a fresh baseline without raising the value event.
void ScrollRect::OnEnable() { hasPrev_ = false; }

void ScrollRect::UpdateBounds() {
  RectTransform& view = viewRect();
  viewBounds_ = view.rect();
  RectTransform* c = content_.Get();
  if (!c) {
    contentBounds_ = Rect{};
    return;
  }
  // The content's corners in the viewport's space.
  const auto corners = c->GetWorldCorners();
  Vector2 mn{std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
  Vector2 mx{-mn.x, -mn.y};
  for (const Vector2& w : corners) {
    const Vector2 p = view.InverseTransformPoint(w);
    mn = Vector2{std::min(mn.x, p.x), std::min(mn.y, p.y)};
    mx = Vector2{std::max(mx.x, p.x), std::max(mx.y, p.y)};
  }
  Vector2 size = mx - mn;
  Vector2 centre = (mn + mx) * 0.5f;
  // Content smaller than the view behaves as if it filled it, kept at its pivot side.
  const Vector2 pivot = c->pivot();
  for (int a = 0; a < 2; ++a) {
    const float excess = AxisOf(viewBounds_.size(), a) - AxisOf(size, a);
    if (excess > 0.f) {
      // Example: content 200 high in a view of 500 with pivot y 1 has an excess of 300, so the
      // centre drops by 150 and the top edge stays where it was.
      Axis(centre, a) -= excess * (AxisOf(pivot, a) - 0.5f);
      Axis(size, a) = AxisOf(viewBounds_.size(), a);
    }
  }
  contentBounds_ = Rect(centre.x - size.x / 2, centre.y - size.y / 2, size.x, size.y);
}

// Returns the correction that would bring the content back to its limits if it were first moved by
// delta. With the view's top at 0 and the content's top at -100, offset.y is 100. Axes that do not
// scroll get no correction.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
  Vector2 offset;
  if (movementType_ == MovementType::Unrestricted) return offset;
  const Vector2 mn = contentBounds_.min() + delta, mx = contentBounds_.max() + delta;
  if (horizontal_) {
    if (mn.x > viewBounds_.xMin()) offset.x = viewBounds_.xMin() - mn.x;
    else if (mx.x < viewBounds_.xMax()) offset.x = viewBounds_.xMax() - mx.x;
  }
  if (vertical_) {
    if (mx.y < viewBounds_.yMax()) offset.y = viewBounds_.yMax() - mx.y;
    else if (mn.y > viewBounds_.yMin()) offset.y = viewBounds_.yMin() - mn.y;
  }
  return offset;
}

float ScrollRect::RubberDelta(float over, float viewSize) {
  if (viewSize <= 0.f) return 0.f;
  // Grows ever more slowly and stays below viewSize: 100 over in a view of 500 gives about 49.5.
  // The result has the sign of over.
  return (1.f - 1.f / (std::abs(over) * 0.55f / viewSize + 1.f)) * viewSize * (over < 0.f ? -1.f : 1.f);
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
  RectTransform* c = content_.Get();
  if (!c) return;
  // A locked axis keeps its present coordinate, whatever the caller worked out for it.
  if (!horizontal_) position.x = c->anchoredPosition().x;
  if (!vertical_) position.y = c->anchoredPosition().y;
  if (position != c->anchoredPosition()) {
    c->SetAnchoredPosition(position);
    UpdateBounds();
  }
}

// Stops a glide even if no drag follows. Content outside elastic bounds still springs back,
// because LateUpdate also acts on the offset.
void ScrollRect::OnInitializePotentialDrag(PointerEventData&) { velocity_ = Vector2{}; }

void ScrollRect::OnBeginDrag(PointerEventData& data) {
  if (!isActiveAndEnabled() || !content_) return;
  UpdateBounds();
  RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), data.position, pointerStartLocalCursor_);
  contentStartPosition_ = content_->anchoredPosition();
  dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& data) {
  if (!dragging_ || !isActiveAndEnabled() || !content_) return;
  Vector2 local;
  if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(viewRect(), data.position, local)) return;
  UpdateBounds();
  // Measured from the start of the drag, not added up per event, so the rubber band's reduction
  // does not compound.
  Vector2 position = contentStartPosition_ + (local - pointerStartLocalCursor_);
  // contentBounds_ describes the content where it is now, so the delta must be relative to its
  // current position.
  const Vector2 offset = CalculateOffset(position - content_->anchoredPosition());
  position += offset;
  if (movementType_ == MovementType::Elastic) {
    // The offset has already put the content on its limit; this lets it out again by the damped
    // amount. Pulled 100 past the top of a 500 view, it shows about 49.5 of gap.
    if (offset.x != 0.f) position.x -= RubberDelta(offset.x, viewBounds_.width);
    if (offset.y != 0.f) position.y -= RubberDelta(offset.y, viewBounds_.height);
  }
  SetContentAnchoredPosition(position);
}

// velocity_ is kept, so LateUpdate carries on from the speed sampled during the drag.
void ScrollRect::OnEndDrag(PointerEventData&) { dragging_ = false; }

void ScrollRect::OnScroll(PointerEventData& data) {
  if (!isActiveAndEnabled() || !content_) return;
  UpdateBounds();
  Vector2 delta = data.scrollDelta;
  delta.y *= -1.f;  // wheel up shows what is above
  if (vertical_ && !horizontal_) {
    // With one scrolling axis, the stronger wheel direction drives it, so a sideways wheel can
    // move a vertical list.
    if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
    delta.x = 0.f;
  }
  if (horizontal_ && !vertical_) {
    if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
    delta.y = 0.f;
  }
  Vector2 position = content_->anchoredPosition() + delta * scrollSensitivity_ / RectTransformUtility::ScaleFactorOf(viewRect());
  // Elastic content may overshoot here; LateUpdate then springs it back.
  if (movementType_ == MovementType::Clamped) position += CalculateOffset(position - content_->anchoredPosition());
  SetContentAnchoredPosition(position);
}

void ScrollRect::LateUpdate() {
  RectTransform* c = content_.Get();
  if (!c) return;
  UpdateBounds();
  const float dt = Time::unscaledDeltaTime();
  const Vector2 offset = CalculateOffset(Vector2{});
  if (dt > 0.f && !dragging_ && (offset != Vector2{} || velocity_ != Vector2{})) {
    Vector2 position = c->anchoredPosition();
    for (int a = 0; a < 2; ++a) {
      // Decided per axis: one can spring back while the other glides.
      if (movementType_ == MovementType::Elastic && AxisOf(offset, a) != 0.f) {
        float speed = AxisOf(velocity_, a);
        Axis(position, a) = SmoothDamp(AxisOf(position, a), AxisOf(position, a) + AxisOf(offset, a), speed, elasticity_, dt);
        // Cutting off speeds below one unit per second lets the motion end.
        if (std::abs(speed) < 1.f) speed = 0.f;
        Axis(velocity_, a) = speed;
      } else if (inertia_) {
        // The power of dt makes the decay independent of frame rate: at rate 0.135, a speed of
        // 1000 falls to 135 after one second.
        Axis(velocity_, a) *= std::pow(decelerationRate_, dt);
        if (std::abs(AxisOf(velocity_, a)) < 1.f) Axis(velocity_, a) = 0.f;
        Axis(position, a) += AxisOf(velocity_, a) * dt;
      } else {
        Axis(velocity_, a) = 0.f;
      }
    }
    if (movementType_ == MovementType::Clamped) position += CalculateOffset(position - c->anchoredPosition());
    SetContentAnchoredPosition(position);
  }
  if (dragging_ && inertia_ && dt > 0.f) {
    // Needs prevPosition_ from the last recorded pass, so it must come before UpdatePrevData. The
    // blend smooths jitter: at 60 frames per second each frame moves velocity_ a sixth of the way
    // to the new value.
    const Vector2 newVelocity = (c->anchoredPosition() - prevPosition_) / dt;
    velocity_ = Vector2::Lerp(velocity_, newVelocity, std::min(1.f, dt * 10.f));
  }
  if (!hasPrev_ || viewBounds_ != prevViewBounds_ || contentBounds_ != prevContentBounds_ || c->anchoredPosition() != prevPosition_) {
    // Resized bounds raise the event too. Recording comes afterwards, so a move made by a listener
    // is taken into the baseline and does not raise another event by itself.
    if (hasPrev_) onValueChanged_.Invoke(normalizedPosition());
    UpdatePrevData();
  }
}

void ScrollRect::UpdatePrevData() {
  if (RectTransform* c = content_.Get()) prevPosition_ = c->anchoredPosition();
  prevViewBounds_ = viewBounds_;
  prevContentBounds_ = contentBounds_;
  hasPrev_ = true;
}

float ScrollRect::horizontalNormalizedPosition() const {
  const_cast<ScrollRect*>(this)->UpdateBounds();
  // With nothing hidden there is no range to divide by, so the answer is one end or the other.
  if (contentBounds_.width <= viewBounds_.width || std::abs(contentBounds_.width - viewBounds_.width) < 1e-3f)
    return viewBounds_.xMin() > contentBounds_.xMin() ? 1.f : 0.f;
  return (viewBounds_.xMin() - contentBounds_.xMin()) / (contentBounds_.width - viewBounds_.width);
}

float ScrollRect::verticalNormalizedPosition() const {
  const_cast<ScrollRect*>(this)->UpdateBounds();
  if (contentBounds_.height <= viewBounds_.height || std::abs(contentBounds_.height - viewBounds_.height) < 1e-3f)
    return viewBounds_.yMin() > contentBounds_.yMin() ? 1.f : 0.f;
  // View 500 and content 2000 hide 1500; with 750 of that below the view the result is 0.5.
  return (viewBounds_.yMin() - contentBounds_.yMin()) / (contentBounds_.height - viewBounds_.height);
}

void ScrollRect::SetNormalizedPosition(Vector2 p) {
  SetNormalized(p.x, 0);
  SetNormalized(p.y, 1);
}

// Places the content directly, so it also works on an axis the player cannot scroll. The value
// event follows from LateUpdate's change test.
void ScrollRect::SetNormalized(float value, int axis) {
  RectTransform* c = content_.Get();
  if (!c) return;
  UpdateBounds();
  const float hidden = AxisOf(contentBounds_.size(), axis) - AxisOf(viewBounds_.size(), axis);
  // Where the content's lower or left edge must lie: with 1500 hidden, 0.5 puts it 750 before the
  // view's edge.
  const float minPosition = AxisOf(viewBounds_.min(), axis) - value * hidden;
  Vector2 anchored = c->anchoredPosition();
  const float shift = minPosition - AxisOf(contentBounds_.min(), axis);
  if (std::abs(shift) > 0.01f) {
    Axis(anchored, axis) += shift;
    c->SetAnchoredPosition(anchored);
    // Otherwise a remaining glide would carry the content away from the requested position.
    Axis(velocity_, axis) = 0.f;
    UpdateBounds();
  }
}

}  // namespace engine
