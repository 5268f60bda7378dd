/*
 * Copies or builds object trees under an inactive holder, then moves them to their real parent and
 * activates them. Cloning runs in two passes: the tree is copied while a map records each original
 * and its twin, then the copies' references are redirected through that map. The holder lives only
 * for the duration of the call, so results must leave it before the function returns.
 */
#include "engine/scene/Cloner.h"

#include "engine/core/Log.h"
#include "engine/scene/MainThreadGuard.h"
#include "engine/scene/Scene.h"
#include "engine/scene/ReadableTypeName.h"


namespace engine {

namespace {

// Redirects only references whose target was copied. Empty references and those pointing outside
// the tree stay as they are.
class RemapVisitor : public RefVisitor {
 public:
  explicit RemapVisitor(const std::unordered_map<const Object*, Object*>& map) : map_(map) {}
  void Visit(RefBase& ref) override {
    if (Object* target = ref.object()) {
      auto it = map_.find(target);
      if (it != map_.end()) ref.Retarget(it->second);
    }
  }

 private:
  const std::unordered_map<const Object*, Object*>& map_;
};

}  // namespace

// The object is inactive in the hierarchy as well as by its own switch, so whatever is created
// beneath it stays inactive too.
std::unique_ptr<GameObject> Cloner::MakeHolder(Scene& scene) {
  std::unique_ptr<GameObject> holder(new GameObject("(building)", scene));
  holder->activeSelf_ = false;
  holder->activeInHierarchy_ = false;
  return holder;
}

GameObject* Cloner::CopyTree(const GameObject& source, GameObject& parent, Map& map) {
  GameObject* copy = GameObject::CreateIn(*parent.scene_, source.name_, &parent);
  copy->tag_ = source.tag_;
  copy->layer_ = source.layer_;
  copy->activeSelf_ = source.activeSelf_;
  map[&source] = copy;
  copy->transform_->CopyValuesFrom(*source.transform_);
  // The new object already has its transform, so values are copied into it rather than a second
  // one attached. It is still mapped, so references to the transform follow the clone.
  map[source.transform_] = copy->transform_;
  for (const auto& slot : source.slots_) {
    const Component* c = slot.component.get();
    if (c == source.transform_ || c->destroying_) continue;
    std::unique_ptr<Component> twin = slot.clone(*c);
    if (!twin) {
      Log::Error("A {} on \"{}\" cannot be copied; the clone goes without it", detail::ReadableTypeName(*c), source.name_);
      continue;
    }
    // Recorded before the move empties the pointer; the component's address itself does not
    // change.
    map[c] = twin.get();
    copy->Attach(std::move(twin), slot.clone);
  }
  for (const auto& child : source.children_) {
    if (!child->destroyRequested_) CopyTree(*child, *copy, map);
  }
  return copy;
}

GameObject* Cloner::Clone(const GameObject& original, GameObject* parent, bool worldPositionStays,
                          const Object* find, Object** found) {
  detail::RequireMainThread("Instantiate");
  Scene& scene = parent ? *parent->scene_ : *original.scene_;
  auto holder = MakeHolder(scene);
  Map map;
  GameObject* copy = CopyTree(original, *holder, map);
  copy->name_ += "(Clone)";
  RemapVisitor remap(map);
  // Must wait for the whole tree, since a component may refer to an object that is copied after
  // it.
  for (auto& [from, to] : map) {
    if (auto* c = dynamic_cast<Component*>(to)) c->VisitRefs(remap);
  }
  // Lets a caller who cloned through one component get that component's twin, or null if it was
  // not copied.
  if (found) {
    auto it = map.find(find);
    *found = it == map.end() ? nullptr : it->second;
  }
  auto placement = original.transform_->CaptureWorld();
  // If the requested parent is refused, the copy becomes a root instead of being destroyed with
  // the holder.
  if (!copy->Reparent(parent)) copy->Reparent(nullptr);
  if (worldPositionStays) copy->transform_->RestoreWorld(placement);
  // Comes last so that Awake sees remapped references and the final position.
  copy->RefreshActive();
  return copy;
}

GameObject* Cloner::Build(Scene& scene, GameObject* parent, const std::function<GameObject*(GameObject&)>& build) {
  detail::RequireMainThread("Prefab::Instantiate");
  auto holder = MakeHolder(scene);
  GameObject* made = build(*holder);
  // A separate list is needed because reparenting changes the holder's children. Activation has
  // its own loop, so every built object is placed before any hook runs.
  std::vector<GameObject*> built = holder->GetChildren();
  for (GameObject* o : built) o->Reparent(parent);
  for (GameObject* o : built) o->RefreshActive();
  return made;
}

namespace detail {
GameObject* CloneHierarchy(const GameObject& original, GameObject* parent, bool worldPositionStays,
                           const Object* find, Object** found) {
  return Cloner::Clone(original, parent, worldPositionStays, find, found);
}
}  // namespace detail

GameObject* Instantiate(const GameObject& original, GameObject* parent, bool worldPositionStays) {
  return Cloner::Clone(original, parent, worldPositionStays, nullptr, nullptr);
}

}  // namespace engine
