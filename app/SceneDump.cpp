#include "app/SceneDump.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace lorvane {
namespace {

std::string TypeName(const engine::Component& c) {
  const char* mangled = typeid(c).name();
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && demangled ? demangled.get() : mangled;
  // Engine types by their short name; the game's own types have no namespace.
  if (name.starts_with("engine::")) name = name.substr(8);
  return name;
}

}  // namespace

nlohmann::ordered_json DumpObject(engine::GameObject& object) {
  nlohmann::ordered_json j;
  j["name"] = object.name();
  j["activeSelf"] = object.activeSelf();
  j["activeInHierarchy"] = object.activeInHierarchy();
  const engine::Rect r = object.transform().worldRect();
  j["rect"] = {{"x", r.x}, {"y", r.y}, {"width", r.width}, {"height", r.height}};
  nlohmann::ordered_json components = nlohmann::ordered_json::array();
  for (engine::Component* c : object.GetComponents<engine::Component>()) components.push_back(TypeName(*c));
  j["components"] = components;
  if (auto* field = object.GetComponent<engine::InputField>()) j["text"] = field->text();
  else if (auto* text = object.GetComponent<engine::Text>()) j["text"] = text->text();
  if (auto* s = object.GetComponent<engine::Selectable>()) j["interactable"] = s->IsInteractable();
  nlohmann::ordered_json children = nlohmann::ordered_json::array();
  for (engine::GameObject* child : object.GetChildren()) {
    if (!child->IsDestroying()) children.push_back(DumpObject(*child));
  }
  j["children"] = children;
  return j;
}

nlohmann::ordered_json DumpScene(engine::Scene& scene) {
  nlohmann::ordered_json roots = nlohmann::ordered_json::array();
  for (engine::GameObject* root : scene.roots()) {
    if (!root->IsDestroying()) roots.push_back(DumpObject(*root));
  }
  return nlohmann::ordered_json{{"scene", scene.name()}, {"roots", roots}};
}

}  // namespace lorvane
