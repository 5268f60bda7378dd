#pragma once
// A node of the scene: name, tag, layer, active flag, ordered children, one RectTransform and any
// number of components. Objects are owned by their parent (or by the scene as roots); everything
// else holds engine::Ref. Activation and destruction run the component lifecycle (see Behaviour.h).
#include "engine/core/Log.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/ReadableTypeName.h"

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace engine {

class Scene;
class GameObject;
void Destroy(GameObject* object);
void Destroy(Component* component);

class GameObject final : public Object {
 public:
  // Makes an active object under `parent`, or a root of the current scene when parent is none.
  // Throws std::logic_error when there is no current scene.
  static GameObject* Create(std::string name = "GameObject", GameObject* parent = nullptr);
  ~GameObject() override;

  const std::string& name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Runs Awake/OnEnable (activation) or OnDisable (deactivation, which also stops routines) of every
  // component in the hierarchy below that changes state, before returning.
  void SetActive(bool active);

  RectTransform& transform() const { return *transform_; }
  Scene& scene() const { return *scene_; }

  // Hierarchy.
  GameObject* parent() const { return parent_; }
  std::size_t childCount() const { return children_.size(); }
  GameObject* GetChild(std::size_t index) const;
  std::vector<GameObject*> GetChildren() const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  // Moves the object under `parent` (none: a root), as its last child (its own parent: no change). With worldPositionStays the
  // world position, rotation, scale and rectangle size are kept; without, the local values are.
  // Making an object its own descendant is refused with an error in the log.
  void SetParent(GameObject* parent, bool worldPositionStays = true);
  bool IsChildOf(const GameObject& ancestor) const;
  // A direct child by name, or a path of names separated by '/' ("Content/Title"); inactive
  // children count, destroyed ones do not.
  GameObject* Find(std::string_view path) const;

  // Components. AddComponent on an active object runs Awake and OnEnable before it returns.
  template <typename T, typename... Args>
  T* AddComponent(Args&&... args);
  // The first component that is (or derives from, or implements) T; components being destroyed are
  // skipped.
  template <typename T>
  T* GetComponent() const;
  template <typename T>
  std::vector<T*> GetComponents() const;
  // This object and its descendants, depth first; inactive objects only with includeInactive.
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  // This object and its ancestors.
  template <typename T>
  T* GetComponentInParent() const;

  // Destroyed (or inside a destroyed object) and waiting for the end of the frame. Such objects have
  // left scene searches and get no more Start/Update calls.
  bool IsDestroying() const;

  // Calls `visit(object)` for this object and its descendants, depth first, skipping destroyed ones
  // (and inactive ones unless includeInactive); `visit` returns true to stop. Returns true if stopped.
  template <typename F>
  bool Walk(bool includeInactive, F&& visit);

 private:
  friend class Scene;
  friend class Lifecycle;
  friend class Cloner;
  friend void Destroy(GameObject*);
  friend void Destroy(Component*);
  using Cloner_ = std::unique_ptr<Component> (*)(const Component&);
  struct Slot {
    std::unique_ptr<Component> component;
    Cloner_ clone;
  };

  GameObject(std::string name, Scene& scene);
  static GameObject* CreateIn(Scene& scene, std::string name, GameObject* parent);
  template <typename T>
  static std::unique_ptr<Component> CloneAs(const Component& original);
  Component* Attach(std::unique_ptr<Component> component, Cloner_ clone);
  std::vector<std::unique_ptr<GameObject>>& Siblings() const;
  // Moves the object without running lifecycle hooks; RefreshActive does that afterwards.
  bool Reparent(GameObject* parent);
  // Brings activeInHierarchy in line with the flags and runs the hooks of what changed.
  void RefreshActive();
  void StopRoutinesInTree();
  void RemoveComponent(Component* component);

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool destroyRequested_ = false;
  bool tearingDown_ = false;
  Scene* scene_;
  GameObject* parent_ = nullptr;
  RectTransform* transform_ = nullptr;
  std::vector<Slot> slots_;
  std::vector<std::unique_ptr<GameObject>> children_;
};

// Destroys the object (with its children) or the component at the end of the frame; it leaves scene
// searches at once. None, or an object already being destroyed, does nothing.
void Destroy(GameObject* object);
void Destroy(Component* component);

namespace detail {
// Instantiate, also giving the copy of `find` (an object or component inside the original).
GameObject* CloneHierarchy(const GameObject& original, GameObject* parent, bool worldPositionStays,
                           const Object* find, Object** found);
}  // namespace detail

// Clones a live object with its hierarchy: every component is copied with its field values, and
// Ref fields that point inside the copied hierarchy point to the copies. The copy's root is named
// "<name>(Clone)" and is placed under `parent` keeping the original's local values (or its world
// placement with worldPositionStays). Awake/OnEnable of the copy run once every reference is wired.
GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr, bool worldPositionStays = false);
// Clones the component's object and returns the copy's matching component.
template <typename T>
T* Instantiate(const T& component, GameObject* parent = nullptr, bool worldPositionStays = false);

// ---- templates -----------------------------------------------------------------------------------

template <typename T>
std::unique_ptr<Component> GameObject::CloneAs(const Component& original) {
  if constexpr (std::is_copy_constructible_v<T>) {
    return std::make_unique<T>(static_cast<const T&>(original));
  } else if constexpr (std::is_default_constructible_v<T>) {
    // Not copyable: the copy starts from its defaults, and the author hears of it.
    Log::Warning("{} cannot be copied; the clone on \"{}\" starts from its defaults", detail::ReadableTypeName(original),
                 original.name());
    return std::make_unique<T>();
  } else {
    return nullptr;
  }
}

template <typename T, typename... Args>
T* GameObject::AddComponent(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>, "components derive from engine::Component");
  static_assert(!std::is_same_v<T, RectTransform>, "every object has its RectTransform already");
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  T* raw = component.get();
  Attach(std::move(component), &CloneAs<T>);
  return raw;
}

template <typename T>
T* GameObject::GetComponent() const {
  for (const Slot& s : slots_) {
    if (s.component->destroying_) continue;
    if (auto* t = dynamic_cast<T*>(s.component.get())) return t;
  }
  return nullptr;
}

template <typename T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (const Slot& s : slots_) {
    if (s.component->destroying_) continue;
    if (auto* t = dynamic_cast<T*>(s.component.get())) out.push_back(t);
  }
  return out;
}

template <typename F>
bool GameObject::Walk(bool includeInactive, F&& visit) {
  if (destroyRequested_ || (!includeInactive && !activeInHierarchy_)) return false;
  if (visit(*this)) return true;
  for (std::size_t i = 0; i < children_.size(); ++i) {
    if (children_[i]->Walk(includeInactive, visit)) return true;
  }
  return false;
}

template <typename T>
T* GameObject::GetComponentInChildren(bool includeInactive) const {
  T* found = nullptr;
  const_cast<GameObject*>(this)->Walk(includeInactive, [&](GameObject& o) {
    found = o.GetComponent<T>();
    return found != nullptr;
  });
  return found;
}

template <typename T>
std::vector<T*> GameObject::GetComponentsInChildren(bool includeInactive) const {
  std::vector<T*> out;
  const_cast<GameObject*>(this)->Walk(includeInactive, [&](GameObject& o) {
    for (T* t : o.GetComponents<T>()) out.push_back(t);
    return false;
  });
  return out;
}

template <typename T>
T* GameObject::GetComponentInParent() const {
  for (const GameObject* o = this; o; o = o->parent_) {
    if (T* t = o->GetComponent<T>()) return t;
  }
  return nullptr;
}

template <typename T>
T* Instantiate(const T& component, GameObject* parent, bool worldPositionStays) {
  Object* copy = nullptr;
  detail::CloneHierarchy(component.gameObject(), parent, worldPositionStays, &component, &copy);
  return dynamic_cast<T*>(copy);
}

// Component's lookups forward to its object.
template <typename T>
T* Component::GetComponent() const {
  return gameObject_->GetComponent<T>();
}
template <typename T>
std::vector<T*> Component::GetComponents() const {
  return gameObject_->GetComponents<T>();
}
template <typename T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject_->GetComponentInChildren<T>(includeInactive);
}
template <typename T>
std::vector<T*> Component::GetComponentsInChildren(bool includeInactive) const {
  return gameObject_->GetComponentsInChildren<T>(includeInactive);
}
template <typename T>
T* Component::GetComponentInParent() const {
  return gameObject_->GetComponentInParent<T>();
}

}  // namespace engine
