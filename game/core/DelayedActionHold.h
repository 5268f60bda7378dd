#pragma once
// What holds the delayed actions of `BrindleBehaviour::DoAfterWait` back once their delay has passed:
// the gameplay installs its test (an incense power-up due or being applied at a level start), so that
// start popups come after it. With nothing installed nothing is held. Main thread.
#include <functional>

class DelayedActionHold {
 public:
  // Replaces the test; returns the one it replaces (an empty test holds nothing).
  static std::function<bool()> Install(std::function<bool()> isHolding);
  static bool IsHolding();
};
