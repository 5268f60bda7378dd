/*
 * Turns a scene's object tree into JSON by walking it from the roots down, depth first. The screen
 * rectangle is worked out once per dump and handed down the recursion, so every object is judged
 * against the same bounds. Each node asks VisibilityOf for its two flags, which combine the
 * object's activity, its place on the screen and the canvas groups acting on it.
 */
#include "app/SceneDump.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"

namespace lorvane {
namespace {

// Gives the component's runtime type, not its declared one. If demangling fails, the raw mangled
// name is used instead.
std::string TypeName(const engine::Component& c) {
  const char* mangled = typeid(c).name();
  int status = 0;
  // __cxa_demangle returns a malloc'd buffer that the caller owns, hence free as the deleter.
  std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && demangled ? demangled.get() : mangled;
  // Engine types by their short name; the game's own types have no namespace.
  if (name.starts_with("engine::")) name = name.substr(8);
  return name;
}

// Whether [a0, a1] lies at least partly inside [b0, b1); an empty span counts where its point is.
bool Overlaps(float a0, float a1, float b0, float b1) {
  // Merely touching an edge does not count: against 0 to 1080, a span of 1080 to 1180 fails the
  // first test and -100 to 0 fails the second. An empty span at 0 counts, one at 1080 does not.
  if (a1 > a0) return a0 < b1 && a1 > b0;
  return a0 >= b0 && a0 < b1;
}

nlohmann::ordered_json DumpObject(engine::GameObject& object, const engine::Rect& screen) {
  nlohmann::ordered_json j;
  j["name"] = object.name();
  j["activeSelf"] = object.activeSelf();
  j["activeInHierarchy"] = object.activeInHierarchy();
  const engine::Rect r = object.transform().worldRect();
  j["rect"] = {{"x", r.x}, {"y", r.y}, {"width", r.width}, {"height", r.height}};
  const Visibility seen = VisibilityOf(object, screen);
  j["visible"] = seen.visible;
  j["raycastable"] = seen.raycastable;
  nlohmann::ordered_json components = nlohmann::ordered_json::array();
  for (engine::Component* c : object.GetComponents<engine::Component>()) components.push_back(TypeName(*c));
  j["components"] = components;
  // An input field takes precedence over a label on the same object, so "text" appears once;
  // objects with neither have no such key.
  if (auto* field = object.GetComponent<engine::InputField>()) j["text"] = field->text();
  else if (auto* text = object.GetComponent<engine::Text>()) j["text"] = text->text();
  if (auto* s = object.GetComponent<engine::Selectable>()) j["interactable"] = s->IsInteractable();
  nlohmann::ordered_json children = nlohmann::ordered_json::array();
  for (engine::GameObject* child : object.GetChildren()) {
    // Objects already marked for destruction may still hang in the tree; they are left out
    // together with their subtrees.
    if (!child->IsDestroying()) children.push_back(DumpObject(*child, screen));
  }
  j["children"] = children;
  return j;
}

}  // namespace

engine::Rect ScreenWorldRect() {
  const engine::Camera& camera = engine::Camera::main();
  const engine::Vector2 a = camera.ScreenToWorldPoint({0.f, 0.f});
  const engine::Vector2 b = camera.ScreenToWorldPoint(
      {static_cast<float>(camera.pixelWidth()), static_cast<float>(camera.pixelHeight())});
  // Sorting the two corners per axis keeps width and height non-negative whichever way the camera
  // maps the axes.
  return engine::Rect::MinMax({std::min(a.x, b.x), std::min(a.y, b.y)}, {std::max(a.x, b.x), std::max(a.y, b.y)});
}

Visibility VisibilityOf(const engine::GameObject& object, const engine::Rect& screen) {
  Visibility v;
  // Both flags start as false, so each early return reports the object as neither seen nor
  // tappable.
  if (!object.activeInHierarchy() || object.IsDestroying()) return v;
  const engine::Rect r = object.transform().worldRect();
  const bool onScreen = Overlaps(r.x, r.xMax(), screen.x, screen.xMax()) && Overlaps(r.y, r.yMax(), screen.y, screen.yMax());
  if (!onScreen) return v;
  const engine::CanvasGroup::Effect groups = engine::CanvasGroup::EffectOn(object);
  // Zero alpha does not end the function, because taps are decided separately below.
  v.visible = groups.alpha > 0.f;
  if (groups.blocksRaycasts) {
    for (const engine::Graphic* g : object.GetComponents<engine::Graphic>()) {
      if (g->raycastTarget() && g->isActiveAndEnabled()) v.raycastable = true;
    }
  }
  return v;
}

// The given object is dumped even while it is being destroyed; only its children are filtered.
nlohmann::ordered_json DumpObject(engine::GameObject& object) { return DumpObject(object, ScreenWorldRect()); }

nlohmann::ordered_json DumpScene(engine::Scene& scene) {
  const engine::Rect screen = ScreenWorldRect();
  nlohmann::ordered_json roots = nlohmann::ordered_json::array();
  for (engine::GameObject* root : scene.roots()) {
    if (!root->IsDestroying()) roots.push_back(DumpObject(*root, screen));
  }
  return nlohmann::ordered_json{{"scene", scene.name()}, {"roots", roots}};
}

}  // namespace lorvane
