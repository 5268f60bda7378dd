#pragma once
// The terms-and-conditions popup: the terms text (its blue marks drawn in the game's yellow), an
// icon and an accept button that grow in after the card. Accepting records the milestone and closes
// it. Nothing in the game opens it today; it stays ready for a consent flow that asks for it.
// Main thread only.
#include <string>
#include <string_view>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/PopupView.h"

class TermsAndConditionView : public PopupView<TermsAndConditionView> {
 public:
  static constexpr std::string_view ViewName = "TermsAndConditionView";

  TermsAndConditionView() = default;
  TermsAndConditionView(const TermsAndConditionView& other)
      : PopupView(other), acceptButton(other.acceptButton), termsText(other.termsText), icon(other.icon) {}

  // Scene data.
  engine::Ref<engine::Button> acceptButton;
  engine::Ref<engine::Text> termsText;
  engine::Ref<engine::RectTransform> icon;

  // Every blue colour tag of the text turned into the game's yellow.
  static std::string Recolour(std::string text);

  void OnAcceptClick();

  void VisitRefs(engine::RefVisitor& v) override {
    PopupView::VisitRefs(v);
    v(acceptButton, termsText, icon);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::EventHandle acceptHandle{};
  bool listening = false;
  bool accepted = false;
};
