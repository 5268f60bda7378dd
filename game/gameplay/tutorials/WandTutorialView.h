#pragma once
// The tutorial of the wand button, in its two versions: the first holds a working copy of
// the button, the second shows the wheel's letters.
#include <string_view>

#include "game/gameplay/powerups/Wand.h"
#include "game/gameplay/tutorials/BoxTutorialView.h"
#include "game/storage/Milestone.h"

class WandTutorialView : public BoxTutorialView<WandTutorialView> {
 public:
  static constexpr std::string_view ViewName = "WandTutorialView";
  static constexpr Milestone kMilestone = Milestone::WandTutorialCompleted;
  using Button = ::Wand;

  WandTutorialView() = default;
  WandTutorialView(const WandTutorialView&) = default;

  void WandClick() { PowerUpClick(); }
};

class WandTutorialView2 : public BoxTutorialView<WandTutorialView2> {
 public:
  static constexpr std::string_view ViewName = "WandTutorialView2";
  static constexpr Milestone kMilestone = Milestone::WandTutorialCompleted;

  WandTutorialView2() = default;
  WandTutorialView2(const WandTutorialView2&) = default;
};
