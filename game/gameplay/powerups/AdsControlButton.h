#pragma once
// The gameplay screen's no-ads button: opens the ad-free offer. Switched off at every level start.
#include "game/gameplay/powerups/GameplayActionButton.h"

class AdsControlButton : public GameplayActionButton<AdsControlButton> {
 public:
  AdsControlButton() = default;
  AdsControlButton(const AdsControlButton&) = default;

  void Act() override;
};
