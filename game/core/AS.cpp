/*
 * Defines the process-wide state and registers a reset hook during static initialisation that
 * restores each field to its initial value; a new field needs a line in both places.
 */
#include "game/core/AS.h"

#include "engine/core/ProcessState.h"

bool AS::HasGameLoaded = false;
bool AS::IsActiveGamePlay = false;
bool AS::IsInternetReachable = false;
bool AS::IsBackendReady = false;
bool AS::IsShopReady = false;
::Language AS::Language = ::Language::AZ;
std::int32_t AS::Level = 0;

namespace {
const bool kResetHooked = engine::OnProcessReset([] {
  AS::HasGameLoaded = false;
  AS::IsActiveGamePlay = false;
  AS::IsInternetReachable = false;
  AS::IsBackendReady = false;
  AS::IsShopReady = false;
  AS::Language = ::Language::AZ;
  AS::Level = 0;
});
}  // namespace
