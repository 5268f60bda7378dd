/*
 * Hands the stored builder to Cloner::Build in the parent's scene, or in the current one without a
 * parent.
 */
#include "engine/scene/Prefab.h"

#include "engine/core/Log.h"
#include "engine/scene/Cloner.h"
#include "engine/scene/Scene.h"

namespace engine {

GameObject* Prefab::Instantiate(GameObject* parent) const {
  Scene* scene = parent ? &parent->scene() : Scene::Current();
  if (!build_ || !scene) return nullptr;
  return Cloner::Build(*scene, parent, build_);
}

}  // namespace engine
