#pragma once
// The box that explains the incense the first time a level starts with it. The wheel stays locked
// while it shows; every way out (got it, the backdrop, back) reaches its milestone and, once the
// backdrop has faded, frees the wheel and starts the incense. Main thread only.
#include <string_view>

#include "game/gameplay/tutorials/BoxTutorialView.h"
#include "game/storage/Milestone.h"

class IncenseTutorialView : public BoxTutorialView<IncenseTutorialView> {
 public:
  static constexpr std::string_view ViewName = "IncenseTutorialView";
  static constexpr Milestone kMilestone = Milestone::IncenseTutorialCompleted;

  IncenseTutorialView() = default;
  IncenseTutorialView(const IncenseTutorialView&) = default;

 protected:
  bool UnlocksAtOnce() const override { return false; }
  void OnDrawn() override;
  void OnClosing() override;
};
