#pragma once
// Builds hierarchies away from the live scene and then places them: clones of live objects (with
// their Ref fields remapped to the copies) and prefab builds. The copy is made under an inactive
// holder that is in no search, so Awake/OnEnable run only once it is complete and placed.
#include "engine/scene/GameObject.h"

#include <functional>
#include <unordered_map>

namespace engine {

class Cloner {
 public:
  static GameObject* Clone(const GameObject& original, GameObject* parent, bool worldPositionStays,
                           const Object* find, Object** found);
  // Runs `build` under an inactive holder, then moves what it made under `parent` (local values
  // kept) and activates it. Returns what `build` returned.
  static GameObject* Build(Scene& scene, GameObject* parent, const std::function<GameObject*(GameObject&)>& build);

 private:
  using Map = std::unordered_map<const Object*, Object*>;
  static std::unique_ptr<GameObject> MakeHolder(Scene& scene);
  static GameObject* CopyTree(const GameObject& source, GameObject& parent, Map& map);
};

}  // namespace engine
