/*
 * Defines the application flags and registers a process-reset callback that repeats their start
 * values. A field added here needs its own line in the callback, or its value survives a reset.
 */
#include "game/setup/AS.h"

#include "engine/core/ProcessState.h"

bool AS::HasGameLoaded = false;
bool AS::IsActiveGamePlay = false;
bool AS::IsInternetReachable = false;
bool AS::IsBackendReady = false;
bool AS::IsShopReady = false;
::Language AS::Language = ::Language::AZ;
int AS::Level = 0;

namespace {
[[maybe_unused]] const bool registered = engine::OnProcessReset([] {
  AS::HasGameLoaded = false;
  AS::IsActiveGamePlay = false;
  AS::IsInternetReachable = false;
  AS::IsBackendReady = false;
  AS::IsShopReady = false;
  AS::Language = ::Language::AZ;
  AS::Level = 0;
});
}  // namespace
