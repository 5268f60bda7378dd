#pragma once
// The hub's tutorial: shown by the challenge-menu button instead of the hub until the hub has been
// opened once. Its got-it button goes on to the hub; a tap beside the card only closes it.
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/core/PopupView.h"
#include "game/modes/ChallengeViewParts.h"

class ChallengeTutorialView2 : public PopupView<ChallengeTutorialView2> {
 public:
  static constexpr std::string_view ViewName = "ChallengeTutorialView2";

  ChallengeTutorialView2() = default;
  ChallengeTutorialView2(const ChallengeTutorialView2&) = default;

  // Scene data.
  engine::Ref<engine::Button> bgButton, gotItButton;
  engine::Ref<engine::GameObject> shade;

  // The pop-out, then the popup closes (also the back key).
  void Close();
  void OnBackClick() override { Close(); }
  // The pop-out, then the popup closes and the hub opens.
  void Challenge();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void VisitRefs(engine::RefVisitor& v) override {
    PopupView::VisitRefs(v);
    v(bgButton, gotItButton, shade);
  }

 private:
  void CloseThen(bool openHub);

  ChallengeViewParts::Listeners listeners;
  bool closing = false;
};
