#include "game/core/DelayedActionHold.h"

#include <utility>

namespace {
// Wiring of code, not game state: the process reset leaves it in place.
std::function<bool()>& Current() {
  static std::function<bool()> test;
  return test;
}
}  // namespace

std::function<bool()> DelayedActionHold::Install(std::function<bool()> isHolding) {
  return std::exchange(Current(), std::move(isHolding));
}

bool DelayedActionHold::IsHolding() {
  const std::function<bool()>& test = Current();
  return test && test();
}
