#pragma once
// The player's gold (and, later, power-up balances): earning adds to the stored amount and refreshes
// the gold display. Main thread only.
#include <cstdint>

#include "engine/core/Event.h"
#include "game/core/BrindleSingleton.h"
#include "game/economy/GoldAnimationType.h"

class Wallet : public BrindleSingleton<Wallet> {
 public:
  Wallet() = default;
  Wallet(const Wallet&) = default;

  // Adds the amount (a negative one counts as 0) to the stored gold, then shows it as `animation`
  // says; NoAnimation only refreshes the display.
  void EarnedGold(std::int32_t amount, GoldAnimationType animation);

  // Raised with the new total whenever the displayed gold should be refreshed.
  engine::Event<std::int32_t> GoldChanged;
};
