#include "game/modes/ChallengeTutorialView.h"

#include <exception>

#include "engine/scene/Waits.h"
#include "engine/tween/Tweens.h"
#include "game/config/AB.h"
#include "game/config/Expeditions.h"
#include "game/gameplay/GameplayNavigation.h"
#include "game/modes/DailyChallengesData.h"
#include "game/storage/LS.h"
#include "game/storage/LSh.h"
#include "game/ui/MainView.h"
#include "game/ui/SplashView.h"

bool ChallengeTutorialView::ShouldShow(bool isExpedition) {
  bool expeditions = false;
  try {
    expeditions = AB::IsOn<Expeditions>();
  } catch (const std::exception&) {
  }
  return !LS::HasMilestoneReached(Milestone::ChallengeWinned) && !isExpedition && !expeditions;
}

void ChallengeTutorialView::OnEnable() {
  PopupView::OnEnable();
  closing = false;
  engine::Ref<ChallengeTutorialView> self(this);
  for (const auto* button : {&bgButton, &gotItButton})
    if (engine::Button* b = button->Get())
      listeners.emplace_back(*button, b->onClick().Add([self] {
        if (ChallengeTutorialView* view = self.Get()) view->Close();
      }));
  if (engine::GameObject* backdrop = shade.Get()) backdrop->SetActive(true);
  Appear();
  StartRoutine(Progress());
}

void ChallengeTutorialView::OnDisable() {
  for (auto& [button, handle] : listeners)
    if (engine::Button* b = button.Get()) b->onClick().Remove(handle);
  listeners.clear();
  if (engine::GameObject* backdrop = shade.Get()) backdrop->SetActive(false);
  StopAllRoutines();
  PopupView::OnDisable();
}

engine::Routine ChallengeTutorialView::Progress() {
  if (ProgressAnimator* bar = progressAnimator.Get()) bar->Play(1, 1, 2.f);
  co_await engine::WaitForSeconds(2.f);
  if (engine::RectTransform* board = bxes.Get()) engine::Tweens::PunchPosition(*board, {2.f, 2.f}, 2.f, 10, 1.f);
  co_await engine::WaitForSeconds(3.f);
}

void ChallengeTutorialView::Close() {
  if (closing) return;
  closing = true;
  engine::Ref<ChallengeTutorialView> self(this);
  const auto close = [self] {
    ChallengeTutorialView* view = self.Get();
    if (!view || !view->gameObject().activeInHierarchy()) return;
    if (UINavigation* navigation = view->Navigation()) navigation->ClosePopup(view->ViewId());
  };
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
    record->TargetInterCount = 0;
    DailyChallengesData::SaveDailyChallenge(record);
  }
}
