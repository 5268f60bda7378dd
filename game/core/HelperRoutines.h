#pragma once
// Two of the polled waits as static operations, for code that has no component at hand.
#include "game/core/PolledWait.h"

class HelperRoutines {
 public:
  // Ends when sign-in to the back end has completed, or at the time-out (seconds, 0 = none).
  static PolledWait WaitForBackend(float timeoutSeconds);
  // Ends when the shop is ready, or at the time-out (seconds, 0 = none).
  static PolledWait WaitForShop(float timeoutSeconds);
};
