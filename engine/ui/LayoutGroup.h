#pragma once
// Base of the layout groups: padding, child alignment, the children that take part, and the
// placing of a child along an axis. A group places a child again only when the place it computes
// changes (or a rebuild is forced), so animating a laid-out child is not undone every frame.
#include <unordered_map>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RectTransform.h"
#include "engine/render/TextLayout.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

struct RectOffset {
  float left = 0.f, right = 0.f, top = 0.f, bottom = 0.f;
  float horizontal() const { return left + right; }
  float vertical() const { return top + bottom; }
};

class LayoutGroup : public Behaviour, public ILayoutElement, public ILayoutGroup {
 public:
  const RectOffset& padding() const { return padding_; }
  void SetPadding(RectOffset p) { padding_ = p; }
  TextAnchor childAlignment() const { return childAlignment_; }
  void SetChildAlignment(TextAnchor a) { childAlignment_ = a; }

  float minWidth() const override { return totalMin_[0]; }
  float preferredWidth() const override { return totalPreferred_[0]; }
  float flexibleWidth() const override { return totalFlexible_[0]; }
  float minHeight() const override { return totalMin_[1]; }
  float preferredHeight() const override { return totalPreferred_[1]; }
  float flexibleHeight() const override { return totalFlexible_[1]; }

  void CalculateLayoutInputHorizontal() override;

 protected:
  const std::vector<RectTransform*>& rectChildren() const { return children_; }
  void CollectChildren();
  void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
  float GetTotalMinSize(int axis) const { return totalMin_[axis]; }
  float GetTotalPreferredSize(int axis) const { return totalPreferred_[axis]; }
  float GetTotalFlexibleSize(int axis) const { return totalFlexible_[axis]; }
  // 0 at the start of the axis (left / top), 1 at its end.
  float GetAlignmentOnAxis(int axis) const;
  float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
  // Places a child `pos` from the left (axis 0) or top (axis 1) edge; with size >= 0 also sizes it.
  void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size = -1.f);

 private:
  struct Placed {
    Ref<RectTransform> rect;
    bool known[2] = {false, false};
    float pos[2] = {0.f, 0.f};
    float size[2] = {0.f, 0.f};
  };

  RectOffset padding_;
  TextAnchor childAlignment_ = TextAnchor::UpperLeft;
  std::vector<RectTransform*> children_;
  float totalMin_[2] = {0.f, 0.f};
  float totalPreferred_[2] = {0.f, 0.f};
  float totalFlexible_[2] = {0.f, 0.f};
  std::unordered_map<const RectTransform*, Placed> placed_;
};

}  // namespace engine
