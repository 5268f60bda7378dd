#pragma once
// The gameplay screen's lucky-wheel button: opens the lucky wheel (flying out of this button) while
// a spin is left, and the rewarded-gold offer otherwise. Switched off at every level start.
#include "game/gameplay/powerups/GameplayActionButton.h"

class LuckyWheelButton : public GameplayActionButton<LuckyWheelButton> {
 public:
  LuckyWheelButton() = default;
  LuckyWheelButton(const LuckyWheelButton&) = default;

  void Act() override;
};
