/*
 * Keeps a scene's objects and active behaviours consistent while their own callbacks change them.
 * Behaviours leave the active list by turning into null holes, so the frame stages can loop by
 * index, and Compact closes the holes once a flush is over. Destruction has two steps: Teardown
 * runs the hooks over a whole hierarchy, then Free releases its memory. Work marked during hooks
 * is picked up by another round.
 */
#include "engine/scene/Scene.h"

#include "engine/scene/Lifecycle.h"

#include <algorithm>

namespace engine {

namespace {
Scene* current = nullptr;
}

Scene::Scene(std::string name) : name_(std::move(name)) {
  if (!current) current = this;
}

Scene::~Scene() {
  // Pending destroys first (their hooks may mark more), then everything that is left.
  FlushDestroyed();
  // Hooks may create new roots, hence the passes, three at most; roots_.clear() below frees what
  // is still left, without hooks. Each pass works on a copy of the list because hooks and Free
  // change roots_.
  for (int pass = 0; pass < 3 && !roots_.empty(); ++pass) {
    std::vector<GameObject*> roots;
    for (auto& r : roots_) roots.push_back(r.get());
    for (GameObject* r : roots) {
      r->destroyRequested_ = true;
      Teardown(*r);
    }
    // Freed only after all roots of the pass are torn down, so a hook can still reach the other
    // roots.
    for (GameObject* r : roots) Free(*r);
  }
  Compact();
  routines_.StopAll();
  roots_.clear();
  if (current == this) current = nullptr;
}

Scene* Scene::Current() { return current; }

void Scene::SetCurrent(Scene* scene) { current = scene; }

std::vector<GameObject*> Scene::roots() const {
  std::vector<GameObject*> out;
  for (auto& r : roots_) {
    if (!r->destroyRequested_) out.push_back(r.get());
  }
  return out;
}

GameObject* Scene::FindWithTag(std::string_view tag) {
  GameObject* found = nullptr;
  Walk(false, [&](GameObject& o) {
    if (o.CompareTag(tag)) found = &o;
    return found != nullptr;
  });
  return found;
}

std::vector<GameObject*> Scene::FindGameObjectsWithTag(std::string_view tag) {
  std::vector<GameObject*> out;
  Walk(false, [&](GameObject& o) {
    if (o.CompareTag(tag)) out.push_back(&o);
    return false;
  });
  return out;
}

GameObject* Scene::Find(std::string_view nameOrPath) {
  std::size_t slash = nameOrPath.find('/');
  if (slash != std::string_view::npos) {
    std::string_view rootName = nameOrPath.substr(0, slash);
    for (auto& r : roots_) {
      // Roots may share a name, so a root without the rest of the path does not end the search.
      // For "a/b/c" each active root "a" is asked for "b/c".
      if (r->destroyRequested_ || !r->activeInHierarchy_ || r->name_ != rootName) continue;
      GameObject* o = r->Find(nameOrPath.substr(slash + 1));
      if (o && o->activeInHierarchy_) return o;
    }
    return nullptr;
  }
  GameObject* found = nullptr;
  Walk(false, [&](GameObject& o) {
    if (o.name_ == nameOrPath) found = &o;
    return found != nullptr;
  });
  return found;
}

void Scene::Register(Behaviour& b) {
  b.listIndex_ = static_cast<int>(active_.size());
  active_.push_back(&b);
}

void Scene::Unregister(Behaviour& b) {
  if (b.listIndex_ < 0) return;
  // Nulled, not erased: erasing would shift later entries under a running stage and make their
  // listIndex_ wrong.
  active_[static_cast<std::size_t>(b.listIndex_)] = nullptr;
  b.listIndex_ = -1;
  ++holes_;
}

void Scene::Compact() {
  if (holes_ == 0) return;
  std::erase(active_, nullptr);
  // Entries have moved, so their indices are rewritten: in [A, null, B], B goes from 2 to 1.
  for (std::size_t i = 0; i < active_.size(); ++i) active_[i]->listIndex_ = static_cast<int>(i);
  holes_ = 0;
}

void Scene::RunStarts() {
  // Behaviours enabled by a Start start in this same stage.
  for (std::size_t i = 0; i < active_.size(); ++i) {
    Behaviour* b = active_[i];
    if (b && !b->started_ && !b->destroying_ && !b->gameObject().IsDestroying()) Lifecycle::Start(*b);
  }
}

void Scene::RunUpdates() {
  // The count is fixed first, so behaviours enabled during the loop are not visited in this pass.
  // Compact must not run inside the loop, as it would shorten the list below n.
  std::size_t n = active_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Behaviour* b = active_[i];
    if (b && b->started_ && !b->destroying_ && !b->gameObject().IsDestroying()) Lifecycle::Update(*b);
  }
}

void Scene::RunLateUpdates() {
  std::size_t n = active_.size();
  for (std::size_t i = 0; i < n; ++i) {
    Behaviour* b = active_[i];
    if (b && b->started_ && !b->destroying_ && !b->gameObject().IsDestroying()) Lifecycle::LateUpdate(*b);
  }
}

void Scene::SendApplicationPause(bool paused) {
  std::size_t n = active_.size();
  for (std::size_t i = 0; i < n; ++i) {
    // Unlike the update stages, this also reaches behaviours that have not started yet.
    if (Behaviour* b = active_[i]) Lifecycle::Pause(*b, paused);
  }
}

void Scene::Teardown(GameObject& object) {
  object.tearingDown_ = true;
  object.RefreshActive();  // OnDisable across the hierarchy
  for (std::size_t i = 0; i < object.slots_.size(); ++i) Lifecycle::Destroyed(*object.slots_[i].component);
  for (GameObject* child : object.GetChildren()) {
    child->tearingDown_ = true;
    Teardown(*child);
  }
}

void Scene::Free(GameObject& object) {
  auto& list = object.Siblings();
  auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &object; });
  if (it == list.end()) return;
  // Taken out of its list before it is destroyed, so its destructor runs with the list already in
  // order.
  std::unique_ptr<GameObject> doomed = std::move(*it);
  list.erase(it);
  doomed.reset();
}

void Scene::FlushDestroyed() {
  while (!pendingObjects_.empty() || !pendingComponents_.empty()) {
    // The list is moved out so that hooks calling Destroy add to a new one, not to the one being
    // looped over; the outer loop then handles those.
    auto components = std::move(pendingComponents_);
    pendingComponents_.clear();
    for (auto& ref : components) {
      Component* c = ref.Get();
      if (!c) continue;
      GameObject& owner = c->gameObject();
      Lifecycle::Deactivate(*c);
      Lifecycle::Destroyed(*c);
      owner.RemoveComponent(c);
    }
    auto objects = std::move(pendingObjects_);
    pendingObjects_.clear();
    for (auto& ref : objects) {
      if (GameObject* o = ref.Get()) Teardown(*o);
    }
    // Looked up again because an earlier Free may have taken this object along: with a parent and
    // its child both marked, freeing the parent frees the child.
    for (auto& ref : objects) {
      if (GameObject* o = ref.Get()) Free(*o);
    }
  }
  Compact();
}

}  // namespace engine
