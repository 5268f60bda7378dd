#pragma once
// The level-end brilliance effect: each time it is switched on it makes one sparkle at every spawn
// point in the scene and, 2 s later, the large brilliance the sparkles fly into when the reward is
// collected. What it made goes when it is switched off, so the next level starts with a clean panel.
//
// Main thread only.
#include <vector>

#include "engine/scene/Prefab.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Vector2.h"
#include "game/core/BrindleBehaviour.h"

class BrillianceManager : public BrindleBehaviour {
 public:
  static constexpr float kBrillianceDelaySeconds = 2.f;

  BrillianceManager() = default;
  BrillianceManager(const BrillianceManager&) = default;

  // Scene data: each makes its object (with its TinyBrillianceObj / Brilliance) under the parent.
  engine::Prefab tinyBrillianceTemplate;
  engine::Prefab brillianceTemplate;
  // World positions of the spawn points found at the last switching on.
  std::vector<engine::Vector2> tinyBrilliancePositions;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Start() override;

 private:
  engine::Routine MakeBrilliance();
  std::vector<engine::Ref<engine::GameObject>> made;
};
