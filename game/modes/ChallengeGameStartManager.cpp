/*
 * Runs the countdown as a comparison between game time and a target time. StartTheGame sets the
 * target and stores the record; Update then works out the seconds left and drives the lock overlay
 * from them: count, go, unlock. Disabling the object clears the flags and the target, so the next
 * start begins afresh.
 */
#include "game/modes/ChallengeGameStartManager.h"


#include "engine/core/Time.h"
#include "game/gameplay/GameplayNavigation.h"
#include "game/modes/ChallengeNavigation.h"
#include "game/modes/ChallengeBroker.h"
#include "game/modes/ChallengeTutorialView.h"
#include "game/modes/DailyChallengesData.h"
#include "game/modes/GameLockView.h"
#include "game/storage/LS.h"
#include "game/storage/LSh.h"

namespace {
bool AnyPopupOpen() {
  UINavigation* navigation = GameplayNavigation::Navigation();
  return navigation && navigation->IsAnyPopupOpen();
}
}  // namespace

void ChallengeGameStartManager::StartTheGame() {
  if (GameLockView* lock = gameLock.Get()) lock->Reveal();
  started = true;
  gameStarted = false;
  targetStartTime = engine::Time::time() + kStartDelaySeconds;
  challlenge = LSh::ActiveChallenge;
  if (challlenge) {
    challlenge->TargetInterCount = 1;
    DailyChallengesData::SaveDailyChallenge(challlenge);
  }
  // Before any challenge game was won, the race is explained first; the count holds while it shows.
  if (challlenge && ChallengeTutorialView::ShouldShow(challlenge->IsExpedition))
    if (UINavigation* navigation = GameplayNavigation::Navigation();
        ChallengeNavigation::Has<ChallengeTutorialView>(navigation))
      navigation->OpenPopup<ChallengeTutorialView>();
  LS::AddEvent(GameEvent::FirstChallengeStarted);
}

void ChallengeGameStartManager::Update() {
  GameplayObject::Update();
  const float now = engine::Time::time();
  if (AnyPopupOpen()) {
    // The target is pushed ahead for as long as a popup is open, so the first frame after it
    // closes has just under three seconds left and the count goes on from 2.
    targetStartTime = now + kPopupHoldSeconds;
    if (GameLockView* lock = gameLock.Get()) lock->NoLoading();
    return;
  }
  if (!started || targetStartTime == 0.f || gameStarted) return;
  const float remaining = targetStartTime - now;
  GameLockView* lock = gameLock.Get();
  // With 3.8 seconds or more left no number shows yet; 3.5 then shows 3 and 1.2 shows 1, since the
  // cast drops the fraction.
  if (remaining >= 3.8f) return;
  if (remaining < 0.f) {
    gameStarted = true;
    if (lock) lock->Unlock();
    ChallengeBroker::Starting = false;
  } else if (remaining < 1.f) {
    if (lock) lock->Go();
  } else if (lock) {
    lock->Count(static_cast<int>(remaining));
  }
}

void ChallengeGameStartManager::OnDisable() {
  started = false;
  gameStarted = false;
  targetStartTime = 0.f;
  GameplayObject::OnDisable();
}
