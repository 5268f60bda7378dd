#pragma once
// The mini game's panel of the level-complete popup: shows the gold the game stored, then the logo,
// and hands back to the menu.
#include <string_view>

#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "game/core/PopupView.h"
#include "game/gameplay/ui/ICompleteView.h"

class MiniGameCompleteView : public PopupView<MiniGameCompleteView>, public ICompleteView {
 public:
  static constexpr std::string_view ViewName = "MiniGameCompleteView";

  MiniGameCompleteView() = default;
  MiniGameCompleteView(const MiniGameCompleteView&) = default;

  // Scene data: where the reward's number shows.
  engine::Ref<engine::Text> rewardText;

  void Animate() override;
  void ShutDown() override;
  // Plays the close sound and changes nothing.
  void OnBackClick() override;

  static constexpr float kLogoDelaySeconds = 3.f;
  static constexpr float kEndDelaySeconds = 1.9f;

 protected:
  void OnEnable() override;
  void VisitRefs(engine::RefVisitor& v) override {
    PopupView::VisitRefs(v);
    v(rewardText);
  }
};
