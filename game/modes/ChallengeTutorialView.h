#pragma once
// The race tutorial: over the first daily challenge game, before any challenge game was won, it
// shows the board being filled by both players; the start countdown holds while it is open. Back
// leaves for the main menu without the game counting as lost.
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "game/core/PopupView.h"
#include "game/modes/ChallengeViewParts.h"
#include "game/core/ProgressAnimator.h"

class ChallengeTutorialView : public PopupView<ChallengeTutorialView> {
 public:
  static constexpr std::string_view ViewName = "ChallengeTutorialView";

  ChallengeTutorialView() = default;
  ChallengeTutorialView(const ChallengeTutorialView&) = default;

  // Scene data.
  engine::Ref<engine::Button> bgButton, gotItButton;
  engine::Ref<engine::GameObject> shade;
  engine::Ref<engine::RectTransform> bxes;
  engine::Ref<ProgressAnimator> progressAnimator;

  // Whether the start of a challenge game shows the tutorial: no challenge game won yet, a daily
  // challenge, and the expeditions' test off.
  static bool ShouldShow(bool isExpedition);

  // The pop-out, then the popup closes and the countdown runs on.
  void Close();
  void OnBackClick() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void VisitRefs(engine::RefVisitor& v) override {
    PopupView::VisitRefs(v);
    v(bgButton, gotItButton, shade, bxes, progressAnimator);
  }

 private:
  engine::Routine Progress();

  ChallengeViewParts::Listeners listeners;
  bool closing = false;
};
