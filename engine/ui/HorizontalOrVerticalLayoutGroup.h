#pragma once
// Lays children out in a row or a column: spacing between them, optionally controlling their
// sizes (from their min / preferred / flexible sizes) and expanding them into spare room.
#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
 public:
  float spacing() const { return spacing_; }
  void SetSpacing(float s) { spacing_ = s; }
  bool childControlWidth() const { return controlWidth_; }
  void SetChildControlWidth(bool v) { controlWidth_ = v; }
  bool childControlHeight() const { return controlHeight_; }
  void SetChildControlHeight(bool v) { controlHeight_ = v; }
  bool childForceExpandWidth() const { return expandWidth_; }
  void SetChildForceExpandWidth(bool v) { expandWidth_ = v; }
  bool childForceExpandHeight() const { return expandHeight_; }
  void SetChildForceExpandHeight(bool v) { expandHeight_ = v; }
  bool reverseArrangement() const { return reverse_; }
  void SetReverseArrangement(bool v) { reverse_ = v; }

 protected:
  void CalcAlongAxis(int axis, bool isVertical);
  void SetChildrenAlongAxis(int axis, bool isVertical);

 private:
  void GetChildSizes(RectTransform& child, int axis, bool control, bool expand, float& min, float& preferred,
                     float& flexible) const;

  float spacing_ = 0.f;
  bool controlWidth_ = false;
  bool controlHeight_ = false;
  bool expandWidth_ = true;
  bool expandHeight_ = true;
  bool reverse_ = false;
};

}  // namespace engine
