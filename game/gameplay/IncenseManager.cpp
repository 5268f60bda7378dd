#include "game/gameplay/IncenseManager.h"

#include "engine/core/ProcessState.h"
#include "game/core/DelayedActionHold.h"

bool IncenseManager::IncenseActive = false;

namespace {
const bool kResetHooked = engine::OnProcessReset([] { IncenseManager::IncenseActive = false; });
// Delayed actions (start popups) wait until no incense is due or being applied.
const bool kHoldInstalled = (DelayedActionHold::Install([] {
  return IncenseManager::ShouldUseIncense() || IncenseManager::IncenseActive;
}), true);
}  // namespace

bool IncenseManager::ShouldUseIncense() { return false; }
