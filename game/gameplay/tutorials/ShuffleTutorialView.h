#pragma once
// The tutorial of the shuffle button, in its two versions: the first holds a working copy of the
// button, the second shows the wheel's letters.
#include <string_view>

#include "game/gameplay/powerups/Shuffle.h"
#include "game/gameplay/tutorials/BoxTutorialView.h"
#include "game/storage/Milestone.h"

class ShuffleTutorialView : public BoxTutorialView<ShuffleTutorialView> {
 public:
  static constexpr std::string_view ViewName = "ShuffleTutorialView";
  static constexpr Milestone kMilestone = Milestone::ShuffleTutorialCompleted;
  using Button = ::Shuffle;

  ShuffleTutorialView() = default;
  ShuffleTutorialView(const ShuffleTutorialView&) = default;

  void ShuffleClick() { PowerUpClick(); }

 protected:
  // The real button rests half-transparent beside the wheel; its copy stands out fully.
  void StyleCopy(engine::GameObject& copy) override {
    if (auto* face = copy.GetComponent<engine::Graphic>()) face->SetColor(engine::Color::white);
  }
};

class ShuffleTutorialView2 : public BoxTutorialView<ShuffleTutorialView2> {
 public:
  static constexpr std::string_view ViewName = "ShuffleTutorialView2";
  static constexpr Milestone kMilestone = Milestone::ShuffleTutorialCompleted;

  ShuffleTutorialView2() = default;
  ShuffleTutorialView2(const ShuffleTutorialView2&) = default;
};
