#pragma once
// The tutorial of the targeted-hint button, in its two versions: the first holds a working copy of
// the button, the second shows the wheel's letters.
#include <string_view>

#include "game/gameplay/powerups/TargetedHint.h"
#include "game/gameplay/tutorials/BoxTutorialView.h"
#include "game/storage/Milestone.h"

class TargetedHintTutorialView : public BoxTutorialView<TargetedHintTutorialView> {
 public:
  static constexpr std::string_view ViewName = "TargetedHintTutorialView";
  static constexpr Milestone kMilestone = Milestone::TargetedHintTutorialCompleted;
  using Button = ::TargetedHint;

  TargetedHintTutorialView() = default;
  TargetedHintTutorialView(const TargetedHintTutorialView&) = default;

  void TargetedHintClick() { PowerUpClick(); }
};

class TargetedHintTutorialView2 : public BoxTutorialView<TargetedHintTutorialView2> {
 public:
  static constexpr std::string_view ViewName = "TargetedHintTutorialView2";
  static constexpr Milestone kMilestone = Milestone::TargetedHintTutorialCompleted;

  TargetedHintTutorialView2() = default;
  TargetedHintTutorialView2(const TargetedHintTutorialView2&) = default;
};
