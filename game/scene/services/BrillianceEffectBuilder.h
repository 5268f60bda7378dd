#pragma once
// Scene data of the brilliance effects: the menu's sun (the view and its sun template) and the
// level-end effect (the manager with its sparkle and large-brilliance templates and the spawn points).
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Vector2.h"

class BrillianceManager;
class SunAnimationView;

class BrillianceEffectBuilder {
 public:
  // The sun view, centred at `position` (from the parent's lower-left corner), with no sun shown.
  static SunAnimationView* BuildSunView(engine::GameObject* parent, engine::Vector2 position);
  // The level-end effect under `parent`: spawn points at `spawnPoints` (from the parent's centre),
  // then the manager, switched on with the parent.
  static BrillianceManager* BuildManager(engine::GameObject* parent, const std::vector<engine::Vector2>& spawnPoints);

  // The templates.
  static engine::Prefab SunTemplate();
  static engine::Prefab TinyBrillianceTemplate();
  static engine::Prefab BrillianceTemplate();
};
