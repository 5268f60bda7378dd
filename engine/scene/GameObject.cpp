/*
 * Keeps the object tree and each object's cached active state in step. A node is owned by one
 * list, its parent's children or the scene's roots, and moving it moves that ownership. Changes to
 * flags or parent come first, then RefreshActive works out what changed and has Lifecycle run the
 * hooks, which may call back into this code. Destroy only marks, stops routines and queues on the
 * scene.
 */
#include "engine/scene/GameObject.h"

#include "engine/core/Log.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/MainThreadGuard.h"
#include "engine/scene/Scene.h"

#include <algorithm>
#include <stdexcept>

namespace engine {

// The transform goes straight into slot 0 without Attach, so no hook runs here; transform_ is a
// plain pointer into that slot.
GameObject::GameObject(std::string name, Scene& scene) : name_(std::move(name)), scene_(&scene) {
  auto t = std::make_unique<RectTransform>();
  transform_ = t.get();
  t->gameObject_ = this;
  slots_.push_back({std::move(t), &CloneAs<RectTransform>});
}

// A vector does not promise its destruction order, hence the popping one by one; the transform,
// added first, goes last.
GameObject::~GameObject() {
  // Children first, then components in reverse order of addition; the hooks ran in the teardown.
  children_.clear();
  while (!slots_.empty()) slots_.pop_back();
}

// A parent supplies its own scene, so the current scene matters only for a new root.
GameObject* GameObject::Create(std::string name, GameObject* parent) {
  detail::RequireMainThread("GameObject::Create");
  Scene* scene = parent ? parent->scene_ : Scene::Current();
  if (!scene) throw std::logic_error("GameObject::Create needs a current scene");
  return CreateIn(*scene, std::move(name), parent);
}

GameObject* GameObject::CreateIn(Scene& scene, std::string name, GameObject* parent) {
  std::unique_ptr<GameObject> object(new GameObject(std::move(name), scene));
  GameObject* raw = object.get();
  raw->parent_ = parent;
  // Set directly, as there are no behaviours to notify yet. Under an inactive parent the object
  // starts inactive although its activeSelf_ is true.
  raw->activeInHierarchy_ = parent ? parent->activeInHierarchy_ : true;
  (parent ? parent->children_ : scene.roots_).push_back(std::move(object));
  return raw;
}

GameObject* GameObject::GetChild(std::size_t index) const {
  return index < children_.size() ? children_[index].get() : nullptr;
}

std::vector<GameObject*> GameObject::GetChildren() const {
  std::vector<GameObject*> out;
  out.reserve(children_.size());
  for (auto& c : children_) out.push_back(c.get());
  return out;
}

// The list that owns this object. It depends on parent_, so Reparent must fetch it before changing
// parent_.
std::vector<std::unique_ptr<GameObject>>& GameObject::Siblings() const {
  return parent_ ? parent_->children_ : scene_->roots_;
}

int GameObject::GetSiblingIndex() const {
  auto& list = Siblings();
  for (std::size_t i = 0; i < list.size(); ++i) {
    if (list[i].get() == this) return static_cast<int>(i);
  }
  return -1;
}

void GameObject::SetSiblingIndex(int index) {
  auto& list = Siblings();
  int from = GetSiblingIndex();
  if (from < 0) return;
  // The list holds at least this object, so the upper bound is never below 0; with four siblings,
  // 99 becomes 3 and -5 becomes 0.
  int to = std::clamp(index, 0, static_cast<int>(list.size()) - 1);
  // Rotating keeps the others in order. In A B C D, moving A to 2 rotates the first three places
  // and gives B C A D; moving D to 1 gives A D B C.
  if (from < to) {
    std::rotate(list.begin() + from, list.begin() + from + 1, list.begin() + to + 1);
  } else if (from > to) {
    std::rotate(list.begin() + to, list.begin() + from, list.begin() + from + 1);
  }
}

void GameObject::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(Siblings().size()) - 1); }

// An object counts as its own child here, which is how Reparent also refuses a move under itself.
bool GameObject::IsChildOf(const GameObject& ancestor) const {
  for (const GameObject* o = this; o; o = o->parent_) {
    if (o == &ancestor) return true;
  }
  return false;
}

bool GameObject::Reparent(GameObject* parent) {
  if (parent == parent_) return true;
  if (parent && (parent->IsChildOf(*this) || parent->scene_ != scene_)) {
    Log::Error("\"{}\" cannot move under \"{}\"", name_, parent->name_);
    return false;
  }
  auto& from = Siblings();
  auto it = std::find_if(from.begin(), from.end(), [&](const auto& p) { return p.get() == this; });
  if (it == from.end()) return false;
  // Holds ownership while the object is in neither list; erasing the entry without this move would
  // destroy the object.
  std::unique_ptr<GameObject> self = std::move(*it);
  from.erase(it);
  parent_ = parent;
  (parent ? parent->children_ : scene_->roots_).push_back(std::move(self));
  return true;
}

void GameObject::SetParent(GameObject* parent, bool worldPositionStays) {
  detail::RequireMainThread("SetParent");
  if (parent == parent_) return;  // same parent: place and order stay
  // Must be read before the move, while the old parent still defines the world placement.
  auto placement = transform_->CaptureWorld();
  if (!Reparent(parent)) return;
  if (worldPositionStays) transform_->RestoreWorld(placement);
  transform_->Touch();
  // Runs last, so that hooks see the new parent and the final placement.
  RefreshActive();
}

// For "Content/Title" the first pass matches "Content" and cuts the path to "Title", and the
// second pass finds no slash and returns its match. Only the first child with a matching name is
// followed, with no return to a later namesake.
GameObject* GameObject::Find(std::string_view path) const {
  const GameObject* at = this;
  while (at) {
    std::size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const GameObject* next = nullptr;
    for (auto& c : at->children_) {
      if (!c->destroyRequested_ && c->name_ == part) {
        next = c.get();
        break;
      }
    }
    if (!next || slash == std::string_view::npos) return const_cast<GameObject*>(next);
    at = next;
    path.remove_prefix(slash + 1);
  }
  return nullptr;
}

// Climbs the parents because Destroy marks only the object it was given, not the descendants.
bool GameObject::IsDestroying() const {
  for (const GameObject* o = this; o; o = o->parent_) {
    if (o->destroyRequested_) return true;
  }
  return false;
}

Component* GameObject::Attach(std::unique_ptr<Component> component, Cloner_ clone) {
  detail::RequireMainThread("AddComponent");
  Component* raw = component.get();
  raw->gameObject_ = this;
  slots_.push_back({std::move(component), clone});
  // The slot and gameObject_ are set by now, so Awake can already find the component. On an
  // inactive object, Awake waits for RefreshActive.
  if (activeInHierarchy_) Lifecycle::Activate(*raw);
  return raw;
}

void GameObject::RemoveComponent(Component* component) {
  std::erase_if(slots_, [&](const Slot& s) { return s.component.get() == component; });
}

void GameObject::SetActive(bool active) {
  detail::RequireMainThread("SetActive");
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActive();
}

// Under an inactive parent the wanted state stays false whatever activeSelf_ says, so
// SetActive(true) there stores the flag and runs no hooks.
void GameObject::RefreshActive() {
  bool want = activeSelf_ && !tearingDown_ && (parent_ ? parent_->activeInHierarchy_ : true);
  if (want == activeInHierarchy_) return;
  // Stored before any hook runs, because Lifecycle::Activate, nested calls and the children all
  // read it.
  activeInHierarchy_ = want;
  // Hooks may change this object's state again; the nested call then did the work and we stop.
  if (!want) {
    for (auto& s : slots_) {
      if (Behaviour* b = s.component->AsBehaviour()) b->StopAllRoutines();
    }
  }
  // Goes by index and rereads the size, since a hook may add components and reallocate slots_. One
  // added that way was activated by Attach, and its flags make a second visit harmless.
  for (std::size_t i = 0; i < slots_.size(); ++i) {
    if (activeInHierarchy_ != want) return;
    Component* c = slots_[i].component.get();
    if (want) {
      Lifecycle::Activate(*c);
    } else {
      Lifecycle::Deactivate(*c);
    }
  }
  // Works on a copy, as hooks may change children_; a child moved away meanwhile was refreshed by
  // SetParent and is skipped.
  std::vector<GameObject*> children = GetChildren();
  for (GameObject* child : children) {
    if (activeInHierarchy_ != want) return;
    if (child->parent_ == this) child->RefreshActive();
  }
}

void GameObject::StopRoutinesInTree() {
  for (auto& s : slots_) {
    if (Behaviour* b = s.component->AsBehaviour()) b->StopAllRoutines();
  }
  for (auto& c : children_) c->StopRoutinesInTree();
}

void Destroy(GameObject* object) {
  detail::RequireMainThread("Destroy");
  if (!object || object->destroyRequested_) return;
  object->destroyRequested_ = true;
  object->StopRoutinesInTree();
  object->scene_->pendingObjects_.emplace_back(object);
}

void Destroy(Component* component) {
  detail::RequireMainThread("Destroy");
  if (!component || component->destroying_ || !component->gameObject_) return;
  // transform_ would dangle if this slot were removed.
  if (component == &component->gameObject().transform()) {
    Log::Error("The RectTransform of \"{}\" goes only with its object", component->name());
    return;
  }
  // Hides the component from GetComponent at once and turns a second Destroy into a no-op.
  component->destroying_ = true;
  if (Behaviour* b = component->AsBehaviour()) b->StopAllRoutines();
  component->gameObject().scene_->pendingComponents_.emplace_back(component);
}

}  // namespace engine
