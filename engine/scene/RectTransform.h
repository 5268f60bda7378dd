#pragma once
// The rectangle every GameObject is: anchors and pivot relative to the parent's rectangle, an
// anchored position and size delta, scale and z rotation. World units are canvas units with the
// origin at the lower-left corner. Each object has exactly one, made with the object.
//
// With a parent, the anchor reference point is the point of the parent's rectangle at
// lerp(anchorMin, anchorMax, pivot); localPosition = that point + anchoredPosition, and the size is
// parentSize * (anchorMax - anchorMin) + sizeDelta. A root has an empty parent rectangle at 0.
#include "engine/scene/Affine2.h"
#include "engine/scene/Component.h"
#include "engine/scene/Rect.h"
#include "engine/scene/Vector2.h"

#include <array>
#include <cstdint>

namespace engine {

class RectTransform final : public Component {
 public:
  enum class Axis { Horizontal, Vertical };

  RectTransform() = default;
  RectTransform(const RectTransform&) = default;

  Vector2 anchorMin() const { return anchorMin_; }
  Vector2 anchorMax() const { return anchorMax_; }
  Vector2 pivot() const { return pivot_; }
  Vector2 anchoredPosition() const { return anchoredPosition_; }
  Vector2 sizeDelta() const { return sizeDelta_; }
  Vector2 localScale() const { return localScale_; }
  // Rotation about z in degrees, counter-clockwise.
  float localRotation() const { return localRotation_; }

  void SetAnchorMin(Vector2 v);
  void SetAnchorMax(Vector2 v);
  void SetAnchors(Vector2 min, Vector2 max);
  void SetPivot(Vector2 v);
  void SetAnchoredPosition(Vector2 v);
  void SetSizeDelta(Vector2 v);
  void SetLocalScale(Vector2 v);
  void SetLocalRotation(float degrees);

  // The pivot's position in the parent's space.
  Vector2 localPosition() const;
  void SetLocalPosition(Vector2 v);
  // The pivot's position in world space.
  Vector2 position() const;
  void SetPosition(Vector2 world);
  float rotation() const;
  Vector2 lossyScale() const;

  // The rectangle in local space (pivot at 0).
  Rect rect() const;
  // Keeps the anchors and sets sizeDelta so the rectangle has `size` along `axis`.
  void SetSizeWithCurrentAnchors(Axis axis, float size);
  // Corners in world space: lower-left, upper-left, upper-right, lower-right.
  std::array<Vector2, 4> GetWorldCorners() const;
  // The world-space bounding box of the corners.
  Rect worldRect() const;

  Affine2 localToParent() const;
  Affine2 localToWorld() const;
  Vector2 TransformPoint(Vector2 local) const { return localToWorld().Apply(local); }
  Vector2 InverseTransformPoint(Vector2 world) const { return localToWorld().Inverse().Apply(world); }

  // Hierarchy shortcuts (the hierarchy itself lives on GameObject).
  RectTransform* parent() const;
  void SetParent(RectTransform* parent, bool worldPositionStays = true);

  // Grows on every change of this transform's own values; layout and rendering may compare it.
  std::uint64_t version() const { return version_; }

 private:
  friend class GameObject;
  friend class Cloner;
  void CopyValuesFrom(const RectTransform& o);
  struct Placement {
    Vector2 position;
    float rotation;
    Vector2 scale;
    Vector2 size;
  };
  Placement CaptureWorld() const;
  void RestoreWorld(const Placement& world);
  Rect ParentRect() const;
  void Touch() { ++version_; }

  Vector2 anchorMin_{0.5f, 0.5f};
  Vector2 anchorMax_{0.5f, 0.5f};
  Vector2 pivot_{0.5f, 0.5f};
  Vector2 anchoredPosition_{};
  Vector2 sizeDelta_{100, 100};
  Vector2 localScale_{1, 1};
  float localRotation_ = 0;
  std::uint64_t version_ = 0;
};

}  // namespace engine
