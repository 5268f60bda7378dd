/*
 * Runs the button one showing at a time. Switching it on clears the flags and fixes the kind and
 * level; a tap hands that kind to the popup; the event reports the result. Shaking is a separate
 * routine that switching on does not start.
 */
#include "game/modes/ChallengePromoButton.h"

#include "engine/scene/Waits.h"
#include "engine/tween/Tweens.h"
#include "game/gameplay/Bootstrap.h"
#include "game/gameplay/managers/GameplayActionsManager.h"
#include "game/modes/ChallengeNavigation.h"
#include "game/modes/ChallengePromoView.h"
#include "game/storage/LSh.h"
#include "game/tracking/Tracking.h"

void ChallengePromoButton::SetEnabled(bool on) {
  GameplayActionButton::SetEnabled(on);
  // Switched off it stops drawing the eye; the next board in place starts the shaking again.
  if (!on) {
    StopRoutine(shaking);
    return;
  }
  sendEvent = true;
  popupOpened = false;
  challengeStarted = false;
  // Copied, so that pictures, popup and event agree for the whole showing even if the rule runs
  // again.
  isExpedition = GameplayActionsManager::IsExpedition;
  shownLevel = LSh::CurrentLevel();
  if (engine::GameObject* picture = expeditionPicture.Get()) picture->SetActive(isExpedition);
  if (engine::GameObject* picture = dailyPicture.Get()) picture->SetActive(!isExpedition);
}

void ChallengePromoButton::Act() {
  UINavigation* navigation = GameplayNavigation::Navigation();
  if (!ChallengeNavigation::Has<ChallengePromoView>(navigation)) return;
  ChallengePromoView::IsExpeditionKind = isExpedition;
  navigation->OpenPopup<ChallengePromoView>();
  // The popup's OnDisable takes this lock off again.
  Bootstrap::LockGameplay();
  popupOpened = true;
}

void ChallengePromoButton::FlushEvent(bool started) {
  if (!sendEvent) return;
  // Cleared before sending; a start reported by the popup is thus not followed by a second event
  // at the level's end.
  sendEvent = false;
  challengeStarted = started;
  Tracking::TrackChallengeHook(shownLevel, isExpedition, popupOpened, started);
}

void ChallengePromoButton::StartShaking() {
  StopRoutine(shaking);
  if (isEnabled && gameObject().activeInHierarchy()) shaking = StartRoutine(Shake());
}

engine::Routine ChallengePromoButton::Shake() {
  co_await engine::WaitForSeconds(kFirstShakeSeconds);
  // Shakes fall at about 5, 20 and 35 s.
  while (isEnabled) {
    engine::Tweens::ShakePosition(transform(), 0.6f, 18.f, 10, 90.f);
    co_await engine::WaitForSeconds(kShakeEverySeconds);
  }
}
