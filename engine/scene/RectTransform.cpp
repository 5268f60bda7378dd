/*
 * Derives placement on demand from a few stored values, caching nothing. Setters write a value and
 * raise the version; a parent's change moves its children without raising theirs. Sizes and local
 * positions recurse through ParentRect() up to the root, and world values walk the same parent
 * chain. To keep an object in place across a parent change, CaptureWorld() has to run under the
 * old parent and RestoreWorld() under the new one.
 */
#include "engine/scene/RectTransform.h"

#include "engine/scene/GameObject.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// A near-zero divisor returns `a` unchanged, so a parent scaled to 0 does not put infinities into
// the child's scale.
float SafeDiv(float a, float b) { return std::fabs(b) < 1e-12f ? a : a / b; }
}  // namespace

void RectTransform::SetAnchorMin(Vector2 v) {
  anchorMin_ = v;
  Touch();
}
void RectTransform::SetAnchorMax(Vector2 v) {
  anchorMax_ = v;
  Touch();
}
void RectTransform::SetAnchors(Vector2 min, Vector2 max) {
  anchorMin_ = min;
  anchorMax_ = max;
  Touch();
}
void RectTransform::SetPivot(Vector2 v) {
  pivot_ = v;
  Touch();
}
void RectTransform::SetAnchoredPosition(Vector2 v) {
  anchoredPosition_ = v;
  Touch();
}
void RectTransform::SetSizeDelta(Vector2 v) {
  sizeDelta_ = v;
  Touch();
}
void RectTransform::SetLocalScale(Vector2 v) {
  localScale_ = v;
  Touch();
}
void RectTransform::SetLocalRotation(float degrees) {
  localRotation_ = degrees;
  Touch();
}

// Recursion through rect() ends at the root, whose empty parent rectangle leaves its size equal to
// sizeDelta.
Rect RectTransform::ParentRect() const {
  RectTransform* p = parent();
  return p ? p->rect() : Rect{};
}

Vector2 RectTransform::localPosition() const {
  Rect pr = ParentRect();
  // Interpolated per axis: anchors 0.5 to 1 with pivot 0.5 give 0.75 of the parent's width.
  Vector2 anchor = anchorMin_ + Vector2::Scale(anchorMax_ - anchorMin_, pivot_);
  return pr.min() + Vector2::Scale(pr.size(), anchor) + anchoredPosition_;
}

// Moves anchoredPosition by the difference, so the anchor point cancels out and the anchors stay
// as they are.
void RectTransform::SetLocalPosition(Vector2 v) { SetAnchoredPosition(anchoredPosition_ + (v - localPosition())); }

Rect RectTransform::rect() const {
  Vector2 size = Vector2::Scale(ParentRect().size(), anchorMax_ - anchorMin_) + sizeDelta_;
  // Offset so the pivot lands on 0: width 100 with pivot 0.5 spans -50 to 50.
  return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
  Rect pr = ParentRect();
  Vector2 sd = sizeDelta_;
  if (axis == Axis::Horizontal) {
    // Solves the size formula of rect() for sizeDelta: 180 wide in a 400 wide parent with anchors
    // 0.5 to 1 gives 180 - 200 = -20.
    sd.x = size - pr.width * (anchorMax_.x - anchorMin_.x);
  } else {
    sd.y = size - pr.height * (anchorMax_.y - anchorMin_.y);
  }
  SetSizeDelta(sd);
}

Affine2 RectTransform::localToParent() const { return Affine2::TRS(localPosition(), localRotation_, localScale_); }

Affine2 RectTransform::localToWorld() const {
  Affine2 m = localToParent();
  // Each ancestor multiplies on the left, so a point passes through the nearest transform first
  // and the root last.
  for (RectTransform* p = parent(); p; p = p->parent()) m = p->localToParent() * m;
  return m;
}

Vector2 RectTransform::position() const {
  RectTransform* p = parent();
  // Only the parent's matrix is needed, because an object's own scale and rotation leave its pivot
  // where it is.
  return p ? p->localToWorld().Apply(localPosition()) : localPosition();
}

void RectTransform::SetPosition(Vector2 world) {
  RectTransform* p = parent();
  SetLocalPosition(p ? p->localToWorld().Inverse().Apply(world) : world);
}

// The sum is not wrapped: 350 under a parent at 20 reads 370.
float RectTransform::rotation() const {
  float r = localRotation_;
  for (RectTransform* p = parent(); p; p = p->parent()) r += p->localRotation_;
  return r;
}

Vector2 RectTransform::lossyScale() const {
  Vector2 s = localScale_;
  for (RectTransform* p = parent(); p; p = p->parent()) s = Vector2::Scale(s, p->localScale_);
  return s;
}

std::array<Vector2, 4> RectTransform::GetWorldCorners() const {
  Rect r = rect();
  Affine2 m = localToWorld();
  return {m.Apply({r.xMin(), r.yMin()}), m.Apply({r.xMin(), r.yMax()}), m.Apply({r.xMax(), r.yMax()}),
          m.Apply({r.xMax(), r.yMin()})};
}

// Grows with rotation: a 100x100 square turned 45 degrees has a box about 141 wide.
Rect RectTransform::worldRect() const {
  auto c = GetWorldCorners();
  Vector2 lo = c[0], hi = c[0];
  for (auto& p : c) {
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  return Rect::MinMax(lo, hi);
}

RectTransform* RectTransform::parent() const {
  GameObject* p = gameObject().parent();
  return p ? &p->transform() : nullptr;
}

void RectTransform::SetParent(RectTransform* parent, bool worldPositionStays) {
  gameObject().SetParent(parent ? &parent->gameObject() : nullptr, worldPositionStays);
}

// The version is raised rather than copied, so it keeps counting this transform's own changes.
void RectTransform::CopyValuesFrom(const RectTransform& o) {
  anchorMin_ = o.anchorMin_;
  anchorMax_ = o.anchorMax_;
  pivot_ = o.pivot_;
  anchoredPosition_ = o.anchoredPosition_;
  sizeDelta_ = o.sizeDelta_;
  localScale_ = o.localScale_;
  localRotation_ = o.localRotation_;
  Touch();
}

RectTransform::Placement RectTransform::CaptureWorld() const {
  return {position(), rotation(), lossyScale(), rect().size()};
}

// Rotation and scale are kept as sums and products along the chain (no shear is represented); the
// rectangle keeps its size under the new parent's anchors.
void RectTransform::RestoreWorld(const Placement& world) {
  RectTransform* p = parent();
  Vector2 parentScale = p ? p->lossyScale() : Vector2::one();
  localScale_ = {SafeDiv(world.scale.x, parentScale.x), SafeDiv(world.scale.y, parentScale.y)};
  localRotation_ = world.rotation - (p ? p->rotation() : 0.0f);
  Vector2 parentSize = ParentRect().size();
  // Anchors stay, so sizeDelta absorbs the new parent's size: 180 wide under a 1000 wide parent
  // with anchors 0.5 to 1 gives 180 - 500 = -320.
  sizeDelta_ = world.size - Vector2::Scale(parentSize, anchorMax_ - anchorMin_);
  SetPosition(world.position);
}

}  // namespace engine
