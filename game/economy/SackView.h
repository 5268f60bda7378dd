#pragma once
// The daily quest's reward popup: a sack of gold jumps in, opens, and the quest's gold flies from its
// gem to the gold counter (2.6 s after the opening), then the popup closes itself 2 s later. The
// opener sets RewardAmount and IsMain (which of the two sack animations plays) and has already
// stored the gold when the quest's reward was given; the popup only shows it. Main thread only.
#include <cstdint>
#include <string_view>

#include "engine/fx/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RoutineHandle.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/core/PopupView.h"

class SackView : public PopupView<SackView> {
 public:
  static constexpr std::string_view ViewName = "SackView";

  SackView() = default;
  SackView(const SackView&) = default;

  // Set by the opener; cleared by the process reset.
  static std::int32_t RewardAmount;
  static bool IsMain;

  // Scene data: the two sack animations (IsMain picks the first), the gem the gold flies from, the
  // backdrop, and scene content the logic does not read.
  engine::Ref<engine::Animator> giftAnimator, giftAnimator2;
  engine::Ref<engine::GameObject> gem;
  engine::Ref<engine::Graphic> shade;
  engine::Ref<engine::Text> text;
  engine::Ref<engine::GameObject> giftObject;
  bool backVisible = false;

  static constexpr float GemScale = 0.3f;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void VisitRefs(engine::RefVisitor& v) override {
    PopupView::VisitRefs(v);
    v(giftAnimator, giftAnimator2, gem, shade, text, giftObject, sackCopy);
  }

 private:
  engine::Routine Reveal();
  void CloseItself();

  engine::Ref<engine::GameObject> sackCopy;
  float shadeAlpha = 0.f;
  bool shown = false;
};
