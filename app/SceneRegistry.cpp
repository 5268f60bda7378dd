/*
 * Maps scene names to builder functions and runs the one asked for. All calls share a single
 * registry, which starts with no builders, so registration has to come before building. The
 * default name is stored on its own and is not checked against the registered names.
 */
#include "app/SceneRegistry.h"

#include <map>

#include "app/DemoScene.h"
#include "app/GameplayScene.h"
#include "app/NavigationDemoScene.h"
#include "app/TextsDemoScene.h"
#include "app/WidgetsDemoScene.h"
#include "game/scene/GameSceneBuilder.h"

namespace lorvane {
namespace {

struct Registry {
  std::map<std::string, SceneRegistry::Builder> builders;
  std::string defaultName = "game";
};

// Created on first use, so it exists even if a static initialiser elsewhere registers a scene.
Registry& R() {
  static Registry r;
  return r;
}

}  // namespace

// Registering a name again replaces its earlier builder.
void SceneRegistry::Register(const std::string& name, Builder builder) { R().builders[name] = std::move(builder); }
void SceneRegistry::SetDefault(const std::string& name) { R().defaultName = name; }
std::string SceneRegistry::defaultName() { return R().defaultName; }

bool SceneRegistry::Build(const std::string& name) {
  // Uses find because operator[] would insert an empty builder for an unknown name.
  auto it = R().builders.find(name);
  if (it == R().builders.end()) return false;
  it->second();
  return true;
}

std::vector<std::string> SceneRegistry::names() {
  std::vector<std::string> out;
  // The map keeps its keys sorted, so names come out alphabetically, not in registration order.
  for (const auto& [name, builder] : R().builders) out.push_back(name);
  return out;
}

void SceneRegistry::RegisterBuiltIns() {
  // The game itself; the demos of the UI toolkit and the texts stay for the engine's own checks.
  Register("game", [] { GameSceneBuilder::Build(); });
  Register("demo", [] { BuildDemoScene(); });
  Register("texts", [] { BuildTextsDemoScene(); });
  Register("gameplay", [] { BuildGameplayScene(); });
  Register("navigation", [] { BuildNavigationDemoScene(); });
  Register("widgets", [] { BuildWidgetsDemoScene(); });
}

}  // namespace lorvane
