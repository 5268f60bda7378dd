/*
 * Defines the state shared by the running level and the rules for releasing its input lock.
 * Locking writes a flag directly; unlocking goes through a routine on the scene's component, or
 * happens at once when none can run it. Both ways refuse while the level is finished or being
 * left.
 */
#include "game/gameplay/Bootstrap.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/scene/Waits.h"
#include "game/content/LevelInformation.h"
#include "game/gameplay/GameBroker.h"
#include "game/gameplay/GameplayNavigation.h"

::GameMode Bootstrap::GameMode = ::GameMode::SinglePlayer;
engine::Ref<GameBroker> Bootstrap::CurrentBroker;
bool Bootstrap::IsLevelFinished = false;
bool Bootstrap::IsLevelExiting = false;
bool Bootstrap::IsGameplayLocked = false;
std::vector<engine::Vector2Int> Bootstrap::MyPositions;

namespace {
// Initialising this constant registers the hook at program start. A new static of Bootstrap has to
// be added here too, or its value survives a process reset.
const bool kResetHooked = engine::OnProcessReset([] {
  Bootstrap::GameMode = ::GameMode::SinglePlayer;
  Bootstrap::CurrentBroker.Reset();
  Bootstrap::IsLevelFinished = false;
  Bootstrap::IsLevelExiting = false;
  Bootstrap::IsGameplayLocked = false;
  Bootstrap::MyPositions.clear();
});

// The flags are read after the wait, because the level may finish during the delay. The routine
// touches static state alone and holds no pointer to the component.
engine::Routine UnlockAfterDelay() {
  co_await engine::WaitForSeconds(Bootstrap::kUnlockDelaySeconds);
  // A finished or abandoned level stays locked until the next level's set-up.
  if (Bootstrap::IsLevelFinished || Bootstrap::IsLevelExiting) co_return;
  Bootstrap::IsGameplayLocked = false;
}
}  // namespace

std::shared_ptr<CrosswordPuzzle> Bootstrap::Puzzle() {
  GameBroker* broker = CurrentBroker.Get();
  if (!broker || !broker->LevelInformation) return nullptr;
  return broker->LevelInformation->Puzzle;
}

// Throws where Puzzle() returns null, because a reference has no empty value.
GameplayColorMap& Bootstrap::ColorMap() {
  GameBroker* broker = CurrentBroker.Get();
  if (!broker) throw std::logic_error("No current broker");
  if (!broker->LevelInformation) throw std::logic_error("The current broker has no level information");
  const ::Location* location = broker->LevelInformation->Location.get();
  if (!location || !location->ColorMap) throw std::logic_error("The running level has no location");
  return *location->ColorMap;
}

bool Bootstrap::IsGameplay() { return !IsLevelFinished && GameplayNavigation::IsGamePlay(); }

void Bootstrap::LockGameplay() { IsGameplayLocked = true; }

void Bootstrap::UnlockGameplay() {
  Bootstrap* instance = Instance();
  if (!instance || !instance->isActiveAndEnabled()) {
    engine::Log::Warning("Bootstrap: no active instance for the delayed unlock; unlocked at once");
    if (!IsLevelFinished && !IsLevelExiting) IsGameplayLocked = false;
    return;
  }
  // Earlier timers are not cancelled, so a lock set 0.1 s after an unlock is lifted 0.1 s later by
  // that first timer.
  instance->StartRoutine(UnlockAfterDelay());
}
