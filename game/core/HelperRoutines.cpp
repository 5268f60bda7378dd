/*
 * Each wait hands over a lambda that reads its AS flag when called, not when the wait is created.
 */
#include "game/core/HelperRoutines.h"

#include "game/core/AS.h"

PolledWait HelperRoutines::WaitForBackend(float timeoutSeconds) {
  return PolledWait([] { return AS::IsBackendReady; }, timeoutSeconds);
}

PolledWait HelperRoutines::WaitForShop(float timeoutSeconds) {
  return PolledWait([] { return AS::IsShopReady; }, timeoutSeconds);
}
