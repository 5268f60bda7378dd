/*
 * Opening attaches a handler to each button that is set, and disabling takes them off again. The
 * answers meet in CloseThen, which accepts the first one, shrinks the card and runs the follow-up
 * before or after closing. Callbacks hold a Ref and check it, since the popup may be gone when
 * they run.
 */
#include "game/ui/AskRatingView.h"

#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "game/gameplay/Bootstrap.h"
#include "game/storage/LS.h"
#include "game/storage/LSh.h"
#include "game/storage/SKe.h"
#include "game/tracking/Tracking.h"
#include "game/ui/FeedbackView.h"
#include "game/ui/GameLinks.h"

bool AskRatingView::Open() {
  UINavigation* navigation = UINavigation::FindInstance();
  if (!navigation || !navigation->GetPopup<AskRatingView>()) return false;
  navigation->OpenPopup<AskRatingView>();
  return true;
}

void AskRatingView::Listen(const engine::Ref<engine::Button>& button, void (AskRatingView::*handler)()) {
  engine::Button* target = button.Get();
  if (!target) return;
  engine::Ref<AskRatingView> self(this);
  listening.push_back({button, target->onClick().Add([self, handler] {
                         if (AskRatingView* popup = self.Get()) (popup->*handler)();
                       })});
}

void AskRatingView::OnEnable() {
  PopupView::OnEnable();
  LS::Set(SKe::AskForStoreRatingPopupShownAtLevel, LSh::CurrentLevel());
  // Reset at each enabling, so a popup that was answered before can be answered again.
  answered = false;
  Listen(yesButton, &AskRatingView::OnYesClick);
  Listen(noButton, &AskRatingView::OnNoClick);
  Listen(closeButton, &AskRatingView::OnCloseClick);
  Listen(bgButton, &AskRatingView::OnCloseClick);
  Appear();
}

void AskRatingView::OnDisable() {
  // Handlers left attached would be joined by new ones at the next opening, and one tap would then
  // call twice.
  for (Listening& l : listening)
    if (engine::Button* button = l.button.Get()) button->onClick().Remove(l.handle);
  listening.clear();
  PopupView::OnDisable();
}

void AskRatingView::CloseThen(void (*then)(), bool beforeClosing) {
  // One answer per opening: a second tap while the card shrinks does nothing.
  if (answered) return;
  answered = true;
  engine::Ref<AskRatingView> self(this);
  Disappear([self, then, beforeClosing] {
    if (then && beforeClosing) then();
    if (AskRatingView* popup = self.Get()) popup->ClosePopup();
    if (then && !beforeClosing) then();
  });
}

void AskRatingView::OnYesClick() {
  // CloseThen checks this too, but only after gameplay would have been unlocked a second time.
  if (answered) return;
  Bootstrap::UnlockGameplay();
  CloseThen([] {
    engine::Application::OpenURL(GameLinks::StorePage());
    Tracking::TrackRateInAppStore();
    LS::AddEvent(GameEvent::RespondedToAskForRating);
  }, true);
}

// Gameplay is not unlocked here; FeedbackView does that when it is disabled.
void AskRatingView::OnNoClick() {
  CloseThen([] {
    if (UINavigation* navigation = UINavigation::FindInstance()) navigation->OpenPopup<FeedbackView>();
  }, false);
}

void AskRatingView::OnCloseClick() {
  if (answered) return;
  Bootstrap::UnlockGameplay();
  CloseThen(nullptr, false);
}
