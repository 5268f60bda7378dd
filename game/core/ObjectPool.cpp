/*
 * Creates copies of a template and lends them out, tracking each through a PoolObject marker that
 * records its pool and whether it is idle. New copies pass through the same return path as used
 * ones, so both start out parented, hidden and idle. GetObject then shows a copy and clears its
 * idle mark. The static return finds the owning pool through the marker, so that pointer has to be
 * cleared when the pool goes away.
 */
#include "game/core/ObjectPool.h"

#include "engine/core/Log.h"

ObjectPool::ObjectPool(engine::GameObject& objectTemplate_, int initialSize, engine::GameObject* parent,
                       PoolBehaviour behaviour)
    : objectTemplate(&objectTemplate_), parentObject(parent), poolBehaviour(behaviour) {
  for (int i = 0; i < initialSize; ++i) CreateObject();
}

ObjectPool::~ObjectPool() {
  // Copies that outlive the pool belong to none; returning them later only warns.
  for (auto& ref : objects) {
    // A marker already released or owned by another pool is left as it is.
    if (PoolObject* p = ref.Get(); p && p->pool == this) p->pool = nullptr;
  }
}

PoolObject* ObjectPool::CreateObject() {
  engine::GameObject* source = objectTemplate.Get();
  if (!source) {
    engine::Log::Error("[ObjectPool.CreateObject] the template object is gone");
    return nullptr;
  }
  engine::GameObject* copy = engine::Instantiate(*source, nullptr, false);
  auto* marker = copy->AddComponent<PoolObject>();
  marker->pool = this;
  // The group is looked up once and kept in the marker, so showing and hiding need no search. A
  // group copied from the template is reused.
  if (poolBehaviour == PoolBehaviour::GroupAlpha) {
    engine::CanvasGroup* group = copy->GetComponent<engine::CanvasGroup>();
    marker->canvasGroup = group ? group : copy->AddComponent<engine::CanvasGroup>();
  }
  objects.emplace_back(marker);
  // Leaves the copy idle; a caller that wants it in use must show it and clear isInPool, as
  // GetObject does.
  ReturnObjectToPool(*marker);
  return marker;
}

engine::GameObject* ObjectPool::GetObject(bool* instantiated) { return GetObject(nullptr, instantiated); }

engine::GameObject* ObjectPool::GetObject(engine::GameObject* parent, bool* instantiated) {
  if (instantiated) *instantiated = false;
  PoolObject* found = nullptr;
  // A linear scan in creation order; entries whose copy is gone are skipped but keep their slot.
  for (auto& ref : objects) {
    if (PoolObject* p = ref.Get(); p && p->isInPool) {
      found = p;
      break;
    }
  }
  if (!found) {
    found = CreateObject();
    if (!found) return nullptr;
    if (instantiated) *instantiated = true;
  }
  // Without a parent the copy stays where its return put it, under the pool's parent.
  if (parent) found->gameObject().SetParent(parent, false);
  ShowObject(*found);
  found->isInPool = false;
  return &found->gameObject();
}

void ObjectPool::ShowObject(PoolObject& p) {
  if (poolBehaviour == PoolBehaviour::ObjectActive) {
    p.gameObject().SetActive(true);
  } else if (engine::CanvasGroup* g = p.canvasGroup.Get()) {
    g->SetAlpha(1.0f);
    g->SetInteractable(true);
    g->SetBlocksRaycasts(true);
  }
}

void ObjectPool::Hide(PoolObject& p) {
  if (poolBehaviour == PoolBehaviour::ObjectActive) {
    p.gameObject().SetActive(false);
  } else if (engine::CanvasGroup* g = p.canvasGroup.Get()) {
    g->SetAlpha(0.0f);
    g->SetInteractable(false);
    g->SetBlocksRaycasts(false);
  }
}

void ObjectPool::ReturnObjectToPool(PoolObject& p) {
  p.gameObject().SetParent(parentObject.Get(), false);
  Hide(p);
  p.isInPool = true;
}

void ObjectPool::ReturnObjectToPool(engine::GameObject& object) {
  PoolObject* p = object.GetComponent<PoolObject>();
  if (!p || !p->pool) {
    engine::Log::Warning("[ObjectPool.ReturnObjectToPool] {} does not belong to any pool.", object.name());
    return;
  }
  // Uses the pool in the marker, so callers need not know which pool made the object.
  p->pool->ReturnObjectToPool(*p);
}

void ObjectPool::ReturnAllObjectsToPool() {
  // Idle copies go through the return as well, which sets the same hidden and idle state again.
  for (auto& ref : objects) {
    if (PoolObject* p = ref.Get()) ReturnObjectToPool(*p);
  }
}

void ObjectPool::DestroyAllObjects() {
  for (auto& ref : objects) {
    if (PoolObject* p = ref.Get()) {
      // Cleared before the marker is destroyed, so nothing that still reaches it finds this pool.
      p->pool = nullptr;
      engine::Destroy(p);
    }
  }
  objects.clear();
}

engine::GameObject* ObjectPool::CreatePoolContainer(engine::GameObject& containerParent, const std::string& name) {
  engine::GameObject* container = engine::GameObject::Create(name, &containerParent);
  container->SetActive(false);
  return container;
}
