#pragma once
// Hands out a SpawnObject from its pool every `spawnRate` seconds (the first in the first frame).
#include <memory>

#include "engine/scene/Ref.h"
#include "game/core/ObjectPool.h"
#include "game/core/SpawnObject.h"
#include "game/core/UIRectBehaviour.h"

class ObjectSpawner : public UIRectBehaviour {
 public:
  ObjectSpawner() = default;
  ObjectSpawner(const ObjectSpawner& other) : UIRectBehaviour(other), spawnObjectTemplate(other.spawnObjectTemplate), spawnRate(other.spawnRate) {}

  engine::Ref<::SpawnObject> spawnObjectTemplate;
  float spawnRate = 1.0f;

  virtual void SpawnObject();
  ObjectPool* pool() const { return spawnObjectPool.get(); }

  void VisitRefs(engine::RefVisitor& visitor) override;

 protected:
  void Start() override;
  void Update() override;

 private:
  std::unique_ptr<ObjectPool> spawnObjectPool;
  float timer = 0.0f;
};
