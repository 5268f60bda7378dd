/*
 * Collects the spawn points' positions on enabling, places a sparkle at each and starts the
 * routine that adds the jewel after its delay. Sparkles and jewel are recorded in one list, which
 * disabling uses to destroy them.
 */
#include "game/services/BrillianceManager.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Waits.h"
#include "game/services/TinyBrillinaceSpawnPoint.h"

void BrillianceManager::OnEnable() {
  BrindleBehaviour::OnEnable();
  tinyBrilliancePositions.clear();
  for (TinyBrillinaceSpawnPoint* point : engine::FindObjectsOfType<TinyBrillinaceSpawnPoint>()) {
    tinyBrilliancePositions.push_back(point->transform().position());
  }
  if (tinyBrillianceTemplate) {
    for (const engine::Vector2& at : tinyBrilliancePositions) {
      engine::GameObject* sparkle = tinyBrillianceTemplate.Instantiate(&gameObject());
      if (!sparkle) continue;
      sparkle->transform().SetLocalRotation(0.f);
      // The sparkle's parent is this object, but the point was read as a world position, so it is
      // set as one.
      sparkle->transform().SetPosition(at);
      made.emplace_back(sparkle);
    }
  }
  StartRoutine(MakeBrilliance());
}

void BrillianceManager::Start() {
  BrindleBehaviour::Start();
  tinyBrilliancePositions.clear();
}

void BrillianceManager::OnDisable() {
  for (engine::Ref<engine::GameObject>& object : made) {
    // An object that is already gone resolves to null and is skipped.
    if (engine::GameObject* o = object.Get()) engine::Destroy(o);
  }
  made.clear();
  BrindleBehaviour::OnDisable();
}

engine::Routine BrillianceManager::MakeBrilliance() {
  co_await engine::WaitForSeconds(kBrillianceDelaySeconds);
  if (!brillianceTemplate) co_return;
  // Recorded like the sparkles, so OnDisable removes the jewel too.
  if (engine::GameObject* jewel = brillianceTemplate.Instantiate(&gameObject())) made.emplace_back(jewel);
}
