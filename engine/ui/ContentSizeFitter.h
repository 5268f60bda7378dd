#pragma once
// Sizes its own rectangle to its layout's min or preferred size (a label to its text, a list to
// its items), keeping the anchors.
#include "engine/scene/Behaviour.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

class ContentSizeFitter : public Behaviour, public ILayoutSelfController {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };

  FitMode horizontalFit() const { return horizontal_; }
  void SetHorizontalFit(FitMode m) { horizontal_ = m; }
  FitMode verticalFit() const { return vertical_; }
  void SetVerticalFit(FitMode m) { vertical_ = m; }

  void SetLayoutHorizontal() override { Fit(0); }
  void SetLayoutVertical() override { Fit(1); }

 private:
  void Fit(int axis);

  FitMode horizontal_ = FitMode::Unconstrained;
  FitMode vertical_ = FitMode::Unconstrained;
  float applied_[2] = {-1.f, -1.f};
};

}  // namespace engine
