/*
 * Runs the tutorial popup with its short demonstration. Opening hooks two buttons to Close and
 * starts a routine that plays the progress bar and then punches the board. Close only removes the
 * popup, whereas the back click leaves for the main screen and saves the active challenge.
 */
#include "game/modes/ChallengeTutorialView.h"

#include <exception>

#include "engine/scene/Waits.h"
#include "engine/tween/Tweens.h"
#include "game/modes/ChallengeViewParts.h"
#include "game/config/AB.h"
#include "game/config/Expeditions.h"
#include "game/gameplay/GameplayNavigation.h"
#include "game/modes/DailyChallengesData.h"
#include "game/storage/LS.h"
#include "game/storage/LSh.h"
#include "game/ui/MainView.h"
#include "game/ui/SplashView.h"

// All three must hold: no challenge won yet, a daily challenge, and the expeditions' test off.
bool ChallengeTutorialView::ShouldShow(bool isExpedition) {
  return !LS::HasMilestoneReached(Milestone::ChallengeWinned) && !isExpedition && !ChallengeViewParts::ExpeditionsOn();
}

void ChallengeTutorialView::OnEnable() {
  PopupView::OnEnable();
  closing = false;
  ChallengeViewParts::Listen(listeners, this, bgButton, &ChallengeTutorialView::Close);
  ChallengeViewParts::Listen(listeners, this, gotItButton, &ChallengeTutorialView::Close);
  if (engine::GameObject* backdrop = shade.Get()) backdrop->SetActive(true);
  Appear();
  StartRoutine(Progress());
}

void ChallengeTutorialView::OnDisable() {
  ChallengeViewParts::Unlisten(listeners);
  if (engine::GameObject* backdrop = shade.Get()) backdrop->SetActive(false);
  // Stops a demonstration still waiting, as the popup can close before its 5 s are over.
  StopAllRoutines();
  PopupView::OnDisable();
}

engine::Routine ChallengeTutorialView::Progress() {
  co_await engine::NextFrame();  // the bar's animator is enabled after the popup
  if (ProgressAnimator* bar = progressAnimator.Get()) bar->Play(1, 1, 2.f);
  co_await engine::WaitForSeconds(2.f);
  if (engine::RectTransform* board = bxes.Get()) engine::Tweens::PunchPosition(*board, {2.f, 2.f}, 2.f, 10, 1.f);
  co_await engine::WaitForSeconds(3.f);
}

void ChallengeTutorialView::Close() {
  if (closing) return;
  closing = true;
  // The view may be gone or inactive once the disappearing ends, so the callback checks it again.
  engine::Ref<ChallengeTutorialView> self(this);
  const auto close = [self] {
    ChallengeTutorialView* view = self.Get();
    if (!view || !view->gameObject().activeInHierarchy()) return;
    if (UINavigation* navigation = view->Navigation()) navigation->ClosePopup(view->ViewId());
  };
  // Without a Content object the popup closes at once.
  if (gameObject().Find("Content"))
    Disappear(close);
  else
    close();
}

void ChallengeTutorialView::OnBackClick() {
  GameplayNavigation::CloseAllPopups();
  GameplayNavigation::ToScreen<MainView>();
  SplashView::SwitchToMain();
  // Leaving before the start costs no video.
  if (const std::shared_ptr<Challenge> record = LSh::ActiveChallenge) {
    // The pointer shares the active challenge, so the change shows there too; saving comes after
    // it to store the zero.
    record->TargetInterCount = 0;
    DailyChallengesData::SaveDailyChallenge(record);
  }
}
