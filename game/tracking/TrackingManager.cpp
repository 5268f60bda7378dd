/*
 * Reports a level's start once the broker has it ready, then its close and restart as the
 * application is left and entered.
 */
#include "game/tracking/TrackingManager.h"

#include "game/gameplay/Bootstrap.h"
#include "game/tracking/Tracking.h"

void TrackingManager::OnEnable() {
  if (gameBroker) StartRoutine(TrackStart());
}

engine::Routine TrackingManager::TrackStart() {
  co_await gameBroker->WaitForInformation("levelReady", kLevelReadyTimeoutSeconds);
  // Checked only after the wait, since the level may be finished or still absent by then.
  if (!Bootstrap::IsLevelFinished && levelInformation) Tracking::TrackGameStart(*levelInformation);
}

void TrackingManager::ExitApplication() {
  if (!Bootstrap::IsLevelFinished && levelInformation) Tracking::TrackGameClosed(*levelInformation);
}

void TrackingManager::EnterApplication() {
  if (!Bootstrap::IsLevelFinished && levelInformation) Tracking::TrackGameStart(*levelInformation);
}
