/*
 * Counts down frame time and, when due, shows a pooled copy and tells it that it was spawned.
 */
#include "game/core/ObjectSpawner.h"

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"

void ObjectSpawner::Start() {
  UIRectBehaviour::Start();
  if (::SpawnObject* t = spawnObjectTemplate.Get()) {
    spawnObjectPool = std::make_unique<ObjectPool>(t->gameObject(), 0, &gameObject(), PoolBehaviour::GroupAlpha);
  }
}

void ObjectSpawner::Update() {
  timer -= engine::Time::deltaTime();
  if (timer <= 0.0f) {
    SpawnObject();
    // Restarts from the full interval: with a rate of 1, a timer at -0.2 goes to 1.0, not 0.8.
    timer = spawnRate;
  }
}

void ObjectSpawner::SpawnObject() {
  if (!spawnObjectPool) return;
  if (auto* item = spawnObjectPool->GetObject<::SpawnObject>()) item->Spawned();
}

void ObjectSpawner::VisitRefs(engine::RefVisitor& visitor) {
  UIRectBehaviour::VisitRefs(visitor);
  visitor(spawnObjectTemplate);
}
