/*
 * Fills the texts on opening and ends through one of two answers, send or the shade. Both set the
 * closing flag first, so a tap during the closing animation is ignored, and both close the popup
 * once that animation is done.
 */
#include "game/ui/FeedbackView.h"

#include <string>

#include "game/gameplay/Bootstrap.h"
#include "game/localisation/TextLocalisation.h"
#include "game/storage/LS.h"
#include "game/tracking/Tracking.h"
#include "game/ui/TextParts.h"

void FeedbackView::Listen(const engine::Ref<engine::Button>& button, void (FeedbackView::*handler)()) {
  engine::Button* target = button.Get();
  if (!target) return;
  engine::Ref<FeedbackView> self(this);
  listening.push_back({button, target->onClick().Add([self, handler] {
                         if (FeedbackView* popup = self.Get()) (popup->*handler)();
                       })});
}

void FeedbackView::OnEnable() {
  PopupView::OnEnable();
  closing = false;
  Listen(sendButton, &FeedbackView::OnSendClick);
  Listen(bgButton, &FeedbackView::OnBackgroundClick);
  const std::vector<std::string> parts = TextParts::Split(TextLocalisation::Text(TextNames::RateNegative1Text), 2);
  if (engine::Text* t = title.Get()) t->SetText(parts[0]);
  if (engine::Text* t = subtitle.Get()) t->SetText(parts[1]);
  // Clears what was typed at an earlier opening without raising the field's change notification.
  if (engine::InputField* field = feedbackTextField.Get()) field->SetTextWithoutNotify("");
  Appear();
}

void FeedbackView::OnDisable() {
  for (Listening& l : listening)
    if (engine::Button* button = l.button.Get()) button->onClick().Remove(l.handle);
  listening.clear();
  // Placed here and not in the click handlers, so both ways of closing release gameplay.
  Bootstrap::UnlockGameplay();
  PopupView::OnDisable();
}

void FeedbackView::OnSendClick() {
  if (closing) return;
  closing = true;
  // Copied before the animation starts, so the callback can send it even if the popup is gone by
  // then. A missing field gives an empty text.
  const std::string text = feedbackTextField ? feedbackTextField->text() : std::string();
  engine::Ref<FeedbackView> self(this);
  Disappear([self, text] {
    Tracking::TrackFeedback(text);
    LS::AddEvent(GameEvent::RespondedToAskForRating);
    if (FeedbackView* popup = self.Get()) popup->ClosePopup();
  });
}

void FeedbackView::OnBackgroundClick() {
  if (closing) return;
  closing = true;
  engine::Ref<FeedbackView> self(this);
  Disappear([self] {
    if (FeedbackView* popup = self.Get()) popup->ClosePopup();
  });
}
