/*
 * Both ways out of the popup go through one closing step, and they differ only in whether the hub
 * opens afterwards. Button listeners are added on enable and removed on disable, and the closing
 * step passes its last part to the pop-out as a callback.
 */
#include "game/modes/ChallengeTutorialView2.h"

#include "game/modes/ChallengeViewParts.h"
#include "game/modes/ChallengeNavigation.h"
#include "game/modes/ChallengePopupView.h"

void ChallengeTutorialView2::OnEnable() {
  PopupView::OnEnable();
  closing = false;
  ChallengeViewParts::Listen(listeners, this, gotItButton, &ChallengeTutorialView2::Challenge);
  ChallengeViewParts::Listen(listeners, this, bgButton, &ChallengeTutorialView2::Close);
  if (engine::GameObject* backdrop = shade.Get()) backdrop->SetActive(true);
  Appear();
}

void ChallengeTutorialView2::OnDisable() {
  ChallengeViewParts::Unlisten(listeners);
  if (engine::GameObject* backdrop = shade.Get()) backdrop->SetActive(false);
  StopAllRoutines();
  PopupView::OnDisable();
}

void ChallengeTutorialView2::Close() { CloseThen(false); }
void ChallengeTutorialView2::Challenge() { CloseThen(true); }

void ChallengeTutorialView2::CloseThen(bool openHub) {
  // A second tap during the pop-out is ignored; OnEnable clears the flag for the next showing.
  if (closing) return;
  closing = true;
  engine::Ref<ChallengeTutorialView2> self(this);
  const auto close = [self, openHub] {
    ChallengeTutorialView2* view = self.Get();
    // The callback can come after the view was destroyed or hidden, and then it neither closes nor
    // opens a popup.
    if (!view || !view->gameObject().activeInHierarchy()) return;
    UINavigation* navigation = view->Navigation();
    if (!navigation) return;
    navigation->ClosePopup(view->ViewId());
    if (openHub && ChallengeNavigation::Has<ChallengePopupView>(navigation)) navigation->OpenPopup<ChallengePopupView>();
  };
  if (gameObject().Find("Content"))
    Disappear(close);
  else
    close();
}
