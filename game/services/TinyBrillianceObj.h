#pragma once
// One sparkle of the level-end effect: made at a spawn point by BrillianceManager, it waits until
// the reward is collected and then flies into the large brilliance and vanishes.
#include "engine/scene/Routine.h"
#include "game/core/BrindleBehaviour.h"

class TinyBrillianceObj : public BrindleBehaviour {
 public:
  static constexpr float kMinFlightSeconds = 0.5f;
  static constexpr float kMaxFlightSeconds = 1.f;
  static constexpr float kVanishSeconds = 0.2f;

  TinyBrillianceObj() = default;
  TinyBrillianceObj(const TinyBrillianceObj&) = default;

  // One frame later, when a large brilliance is in the scene: a chime, the flight to it over 0.5 to
  // 1 s (back-in-out), a shrink to nothing over 0.2 s, and the sparkle is destroyed.
  void AbsorbedBySun();

 private:
  engine::Routine Absorb();
  bool absorbing = false;
};
