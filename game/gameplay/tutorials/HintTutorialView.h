#pragma once
// The tutorial of the hint button, in its two versions: the first holds a working copy of the
// button, the second shows the wheel's letters.
#include <string_view>

#include "engine/scene/Scene.h"
#include "game/gameplay/managers/DashedLineManager.h"
#include "game/gameplay/powerups/Hint.h"
#include "game/gameplay/tutorials/BoxTutorialView.h"
#include "game/storage/Milestone.h"

class HintTutorialView : public BoxTutorialView<HintTutorialView> {
 public:
  static constexpr std::string_view ViewName = "HintTutorialView";
  static constexpr Milestone kMilestone = Milestone::HintTutorialCompleted;
  using Button = ::Hint;

  HintTutorialView() = default;
  HintTutorialView(const HintTutorialView&) = default;

  void HintClick() { PowerUpClick(); }

 protected:
  // The first-word tutorial's guide lines would run over the box.
  void OnDrawn() override {
    for (DashedLineManager* line : engine::FindObjectsOfType<DashedLineManager>()) line->gameObject().SetActive(false);
  }
};

class HintTutorialView2 : public BoxTutorialView<HintTutorialView2> {
 public:
  static constexpr std::string_view ViewName = "HintTutorialView2";
  static constexpr Milestone kMilestone = Milestone::HintTutorialCompleted;

  HintTutorialView2() = default;
  HintTutorialView2(const HintTutorialView2&) = default;
};
