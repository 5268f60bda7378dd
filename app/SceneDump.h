#pragma once
// The scene tree as JSON for tools and tests: per object its name, active flags, world rectangle,
// whether a player sees it and whether a tap reaches it, component type names, the text of a label
// and whether a control is interactable. The README's driver section lists the fields.
#include <nlohmann/json.hpp>

#include "engine/scene/Rect.h"

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace lorvane {

// What the player sees of an object and whether a tap there reaches it.
struct Visibility {
  // Active in the hierarchy, the canvas groups above it (and on it) multiply to an alpha above 0,
  // and its world rectangle lies at least partly on the screen.
  bool visible = false;
  // Active in the hierarchy, on the screen, it carries an enabled graphic that is a raycast target,
  // and no canvas group above it (or on it) stops raycasts. Alpha does not matter: a faded-out group
  // still takes taps unless it stops raycasts.
  bool raycastable = false;
};

// `screen`: the visible part of the world (canvas units, origin lower-left).
Visibility VisibilityOf(const engine::GameObject& object, const engine::Rect& screen);
// The screen in world units, as the main camera shows it.
engine::Rect ScreenWorldRect();

nlohmann::ordered_json DumpObject(engine::GameObject& object);
nlohmann::ordered_json DumpScene(engine::Scene& scene);

}  // namespace lorvane
