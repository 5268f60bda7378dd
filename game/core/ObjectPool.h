#pragma once
// Keeps copies of a template object for reuse: GetObject hands out an idle copy (or makes one),
// ReturnObjectToPool takes it back under the pool's parent and hides it. Main thread only.
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/core/PoolBehaviour.h"
#include "game/core/PoolObject.h"

class ObjectPool {
 public:
  ObjectPool(engine::GameObject& objectTemplate, int initialSize, engine::GameObject* parent,
             PoolBehaviour poolBehaviour);
  ~ObjectPool();
  ObjectPool(const ObjectPool&) = delete;
  ObjectPool& operator=(const ObjectPool&) = delete;

  // A new idle copy of the template.
  PoolObject* CreateObject();

  // The first idle copy (a new one when none is idle, then `instantiated` is set), shown; it stays
  // under the pool's parent, or is moved under `parent` keeping its local values.
  engine::GameObject* GetObject(bool* instantiated = nullptr);
  engine::GameObject* GetObject(engine::GameObject* parent, bool* instantiated = nullptr);
  template <class T>
  T* GetObject(engine::GameObject* parent = nullptr, bool* instantiated = nullptr) {
    engine::GameObject* o = GetObject(parent, instantiated);
    return o ? o->GetComponent<T>() : nullptr;
  }

  void ReturnObjectToPool(PoolObject& poolObject);
  // Returns the object to the pool that made it; an object of no pool is left alone with a warning.
  static void ReturnObjectToPool(engine::GameObject& object);
  void ReturnAllObjectsToPool();
  // The copies stay in the scene as they are but belong to no pool any more.
  void DestroyAllObjects();

  // A new inactive object under `containerParent` (world position kept), to hold idle copies.
  static engine::GameObject* CreatePoolContainer(engine::GameObject& containerParent, const std::string& name);

  const std::vector<engine::Ref<PoolObject>>& poolObjects() const { return objects; }
  engine::GameObject* parent() const { return parentObject.Get(); }

 private:
  void Hide(PoolObject& poolObject);
  void ShowObject(PoolObject& poolObject);

  engine::Ref<engine::GameObject> objectTemplate;
  std::vector<engine::Ref<PoolObject>> objects;
  engine::Ref<engine::GameObject> parentObject;
  PoolBehaviour poolBehaviour;
};
