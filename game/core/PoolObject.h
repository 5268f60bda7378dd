#pragma once
// Marks a copy made by an object pool: whether it is idle and which pool it belongs to.
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"

class ObjectPool;

class PoolObject : public engine::Component {
 public:
  bool isInPool = false;
  // None once the pool is gone or its objects were released.
  ObjectPool* pool = nullptr;
  engine::Ref<engine::CanvasGroup> canvasGroup;  // GroupAlpha pools only

  void VisitRefs(engine::RefVisitor& visitor) override {
    engine::Component::VisitRefs(visitor);
    visitor(canvasGroup);
  }
};
