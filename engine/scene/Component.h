#pragma once
// Base of every component attached to a GameObject. A component knows its object and reaches its
// siblings through the object's lookups. Components that refer to other scene objects keep
// engine::Ref fields and list them in VisitRefs, so a clone's references are remapped to the copies.
//
// Copying a component (what cloning does) copies its fields but not its identity: the copy is
// detached and has not been awoken.
#include "engine/scene/Object.h"
#include "engine/scene/Ref.h"

#include <string>
#include <vector>

namespace engine {

class Behaviour;
class GameObject;
class RectTransform;
class Scene;
class Component;
void Destroy(Component* component);

class Component : public Object {
 public:
  ~Component() override;

  GameObject& gameObject() const { return *gameObject_; }
  // False only for a copy that is not attached yet.
  bool attached() const { return gameObject_ != nullptr; }
  RectTransform& transform() const;
  const std::string& name() const;
  const std::string& tag() const;
  bool CompareTag(std::string_view tag) const;

  // True from Destroy until the end of the frame, when the component goes away.
  bool IsDestroying() const { return destroying_; }

  // Lookups on this component's object (see GameObject).
  template <typename T>
  T* GetComponent() const;
  template <typename T>
  std::vector<T*> GetComponents() const;
  template <typename T>
  T* GetComponentInChildren(bool includeInactive = false) const;
  template <typename T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;
  template <typename T>
  T* GetComponentInParent() const;

  // Lists the Ref fields of this component (call the base first). Cloning remaps them.
  virtual void VisitRefs(RefVisitor&) {}

 protected:
  Component() = default;
  Component(const Component& other) : Object(other) {}
  Component& operator=(const Component&) = delete;

 private:
  friend class GameObject;
  friend class Scene;
  friend class Lifecycle;
  friend class Cloner;
  friend void Destroy(Component*);
  virtual Behaviour* AsBehaviour() { return nullptr; }

  GameObject* gameObject_ = nullptr;
  bool destroying_ = false;
};

}  // namespace engine

#include "engine/scene/GameObject.h"
