/*
 * Connects the accept button and fills in the terms on enabling, and disconnects it on disabling.
 * Accepting goes through Disappear, whose callback closes the popup. The callbacks hold a Ref and
 * test it, so they do nothing once the popup is gone.
 */
#include "game/ui/TermsAndConditionView.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/localisation/TextLocalisation.h"
#include "game/storage/LS.h"

std::string TermsAndConditionView::Recolour(std::string text) {
  static constexpr std::string_view kBlue = "<color=\"blue\">";
  static constexpr std::string_view kYellow = "<color=#FFD200>";
  // The search resumes behind the inserted tag: a match at 0 continues at 15, the length of the
  // yellow tag. Only this exact quoted spelling is matched, and closing tags stay as they are.
  for (std::size_t at = text.find(kBlue); at != std::string::npos; at = text.find(kBlue, at + kYellow.size()))
    text.replace(at, kBlue.size(), kYellow);
  return text;
}

void TermsAndConditionView::OnEnable() {
  PopupView::OnEnable();
  // Cleared on each opening, or a reopened popup would ignore its accept button.
  accepted = false;
  if (engine::Button* accept = acceptButton.Get()) {
    engine::Ref<TermsAndConditionView> self(this);
    acceptHandle = accept->onClick().Add([self] {
      if (TermsAndConditionView* popup = self.Get()) popup->OnAcceptClick();
    });
    listening = true;
  }
  if (engine::Text* text = termsText.Get()) text->SetText(Recolour(TextLocalisation::Text(TextNames::TermsText)));
  engine::Ref<TermsAndConditionView> self(this);
  Appear([self] {
    TermsAndConditionView* popup = self.Get();
    if (!popup) return;
    if (engine::Button* accept = popup->acceptButton.Get()) engine::Tweens::Scale(accept->transform(), 1.f, 0.5f);
    if (engine::RectTransform* icon = popup->icon.Get()) engine::Tweens::Scale(*icon, 1.f, 1.f);
  });
}

void TermsAndConditionView::OnDisable() {
  // acceptHandle means something only if OnEnable found a button to listen to.
  if (listening)
    if (engine::Button* accept = acceptButton.Get()) accept->onClick().Remove(acceptHandle);
  listening = false;
  PopupView::OnDisable();
}

void TermsAndConditionView::OnAcceptClick() {
  // Further taps while the popup disappears must not record the milestone or start closing again.
  if (accepted) return;
  accepted = true;
  LS::Milestone(Milestone::TermsAndConditionsAccepted);
  engine::Ref<TermsAndConditionView> self(this);
  Disappear([self] {
    if (TermsAndConditionView* popup = self.Get()) popup->ClosePopup();
  });
}
