#pragma once
// The scene: owns the root objects (and through them every object and component), the list of
// active behaviours the frame stages call, the objects waiting to be destroyed and the routines.
// There is one current scene; GameObject::Create without a parent makes a root of it.
//
// Searches see objects active in the hierarchy unless they say they include inactive ones; objects
// being destroyed have left every search.
//
// Main thread only.
#include "engine/scene/Behaviour.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RoutineScheduler.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Scene {
 public:
  // Becomes the current scene when there is none.
  explicit Scene(std::string name = "Scene");
  // Destroys every object (OnDisable and OnDestroy run) and stops every routine.
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  static Scene* Current();
  static void SetCurrent(Scene* scene);

  const std::string& name() const { return name_; }
  std::vector<GameObject*> roots() const;
  RoutineScheduler& routines() { return routines_; }

  template <typename T>
  T* FindObjectOfType(bool includeInactive = false);
  template <typename T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false);
  // The first active object with the tag, or none.
  GameObject* FindWithTag(std::string_view tag);
  std::vector<GameObject*> FindGameObjectsWithTag(std::string_view tag);
  // The first active object with that name, or, for a path "a/b", the object at that path from a root.
  GameObject* Find(std::string_view nameOrPath);

  // Calls visit(object) for every object, depth first from the roots in order (see GameObject::Walk).
  template <typename F>
  void Walk(bool includeInactive, F&& visit);

  // Frame stages, called by the engine in its frame order.
  void RunStarts();
  void RunUpdates();
  void RunLateUpdates();
  // Tears down and frees what Destroy marked (OnDisable, then OnDestroy), until nothing is left.
  void FlushDestroyed();
  void SendApplicationPause(bool paused);

 private:
  friend class GameObject;
  friend class Lifecycle;
  friend void Destroy(GameObject*);
  friend void Destroy(Component*);
  void Register(Behaviour& b);
  void Unregister(Behaviour& b);
  void Compact();
  void Teardown(GameObject& object);
  void Free(GameObject& object);

  std::string name_;
  std::vector<std::unique_ptr<GameObject>> roots_;
  std::vector<Behaviour*> active_;  // behaviours whose OnEnable ran, in enable order; holes are null
  std::size_t holes_ = 0;
  std::vector<Ref<GameObject>> pendingObjects_;
  std::vector<Ref<Component>> pendingComponents_;
  RoutineScheduler routines_;
};

// Shortcuts on the current scene (none when there is no current scene).
template <typename T>
T* FindObjectOfType(bool includeInactive = false) {
  Scene* s = Scene::Current();
  return s ? s->FindObjectOfType<T>(includeInactive) : nullptr;
}
template <typename T>
std::vector<T*> FindObjectsOfType(bool includeInactive = false) {
  Scene* s = Scene::Current();
  return s ? s->FindObjectsOfType<T>(includeInactive) : std::vector<T*>{};
}

template <typename F>
void Scene::Walk(bool includeInactive, F&& visit) {
  for (std::size_t i = 0; i < roots_.size(); ++i) {
    if (roots_[i]->Walk(includeInactive, visit)) return;
  }
}

template <typename T>
T* Scene::FindObjectOfType(bool includeInactive) {
  T* found = nullptr;
  Walk(includeInactive, [&](GameObject& o) {
    found = o.GetComponent<T>();
    return found != nullptr;
  });
  return found;
}

template <typename T>
std::vector<T*> Scene::FindObjectsOfType(bool includeInactive) {
  std::vector<T*> out;
  Walk(includeInactive, [&](GameObject& o) {
    for (T* t : o.GetComponents<T>()) out.push_back(t);
    return false;
  });
  return out;
}

}  // namespace engine
