#pragma once
// A prefab is a builder function that makes a hierarchy under the parent it is given and returns its
// root. Instantiate runs the builder away from the live scene and then places the result under the
// real parent, so the hierarchy's Awake/OnEnable run after the builder has wired every field, as
// they would for a loaded asset. Copyable, so components can hold prefabs as fields.
// (A builder called directly under an active parent runs each Awake inside its AddComponent, before
// the builder has set the fields; build through a Prefab, or under an inactive parent, to avoid that.)
#include "engine/scene/GameObject.h"

#include <functional>
#include <utility>

namespace engine {

class Prefab {
 public:
  using Builder = std::function<GameObject*(GameObject& parent)>;

  Prefab() = default;
  Prefab(Builder build) : build_(std::move(build)) {}

  explicit operator bool() const { return static_cast<bool>(build_); }
  // The root the builder made, now under `parent` (none: a root of the current scene); none for an
  // empty prefab or without a current scene.
  GameObject* Instantiate(GameObject* parent = nullptr) const;

 private:
  Builder build_;
};

}  // namespace engine
