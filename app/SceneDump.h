#pragma once
// The scene tree as JSON for tools and tests: per object its name, active flags, world rectangle,
// component type names, the text of a label and whether a control is interactable.
#include <nlohmann/json.hpp>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace lorvane {

nlohmann::ordered_json DumpObject(engine::GameObject& object);
nlohmann::ordered_json DumpScene(engine::Scene& scene);

}  // namespace lorvane
