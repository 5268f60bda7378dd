#pragma once
// The challenge hub: the popup from which challenges start, with today's daily card and, under it,
// the expedition carousel. It opens over the main screen, keeps the wheel locked while it is open,
// and back returns to the main screen. Opening it counts as the player's first visit, so its
// tutorial does not come again. Main thread only.
#include <string_view>

#include "engine/scene/Ref.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Vector2.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/core/PopupView.h"

class ChallengePopupView : public PopupView<ChallengePopupView> {
 public:
  static constexpr std::string_view ViewName = "ChallengePopupView";

  ChallengePopupView() = default;
  ChallengePopupView(const ChallengePopupView&) = default;

  // Scene data.
  engine::Ref<engine::VerticalLayoutGroup> group;
  engine::Ref<engine::RectTransform> content, container1, container2;
  engine::Ref<engine::Text> text;
  engine::Ref<engine::CanvasGroup> expCanvas, canvas2;
  float targetTime = 0.f;
  engine::Vector2 targetScale{1.f, 1.f};

  // The areas shrink away and the popup closes; the main screen comes back at once.
  void OnBackClick() override;

  // The reference width the hub's areas are laid out for.
  static constexpr float kReferenceWidth = 1125.f;
  static constexpr float kMaxScale = 1.25f;
  static constexpr float kLayoutSeconds = 0.4f;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void VisitRefs(engine::RefVisitor& v) override {
    PopupView::VisitRefs(v);
    v(group, content, container1, container2, text, expCanvas, canvas2);
  }

 private:
  engine::Routine DrawRoutine();
  bool closing = false;
};
