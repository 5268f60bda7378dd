/*
 * Builds the demo's canvas, screens and popup, then wires the screens' buttons to one shared
 * navigator and opens the first screen. Both screens go through the same wiring and differ only in
 * where the next button leads, so the two point at each other. Handlers run long after the build
 * function has returned; they therefore hold the navigator through a Ref and look it up again when
 * they fire.
 */
#include "app/NavigationDemoScene.h"

#include <functional>

#include "engine/render/RenderContext.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/core/UINavigation.h"
#include "game/scene/NavigationSceneBuilder.h"
#include "game/scene/TestPopupBuilder.h"
#include "game/scene/TestScreenBuilder.h"

using engine::GameObject;

namespace lorvane {
namespace {

void OnClick(GameObject& screen, const char* button, UINavigation* navigation,
             std::function<void(UINavigation&)> action) {
  GameObject* object = screen.Find(std::string("SafeArea/") + button);
  // A screen that lacks the named button is left unwired without an error.
  if (!object) return;
  const engine::Ref<UINavigation> ref(navigation);
  object->GetComponent<engine::Button>()->onClick().Add([ref, action] {
    if (UINavigation* n = ref.Get()) action(*n);
  });
}

void WireScreen(GameObject& screen, UINavigation* navigation, std::function<void(UINavigation&)> next) {
  OnClick(screen, "ButtonNext", navigation, std::move(next));
  OnClick(screen, "ButtonPopup", navigation, [](UINavigation& n) { n.OpenPopup<TestPopupView>(); });
  OnClick(screen, "ButtonLoading", navigation, [](UINavigation& n) {
    n.ShowProgressBar();
    // The delayed callback runs 1.5 seconds after the click handler ends, so it takes its own Ref
    // and does nothing if that no longer resolves.
    const engine::Ref<UINavigation> ref(&n);
    n.DoAfterWait(1.5f, [ref] {
      if (UINavigation* later = ref.Get()) later->HideProgressBar();
    });
  });
}

}  // namespace

GameObject* BuildNavigationDemoScene() {
  engine::RenderContext::SetClearColor(engine::Color::FromRgb(0xF6EFE6));
  GameObject* canvas = NavigationSceneBuilder::BuildCanvas();
  const NavigationSceneBuilder::Built built = NavigationSceneBuilder::Build(*canvas);
  const TestScreenBuilder::Pair screens = TestScreenBuilder::BuildPair(built.screensContainer->gameObject());
  TestPopupBuilder::Build(built.popupsContainer->gameObject());

  UINavigation* navigation = built.navigation;
  WireScreen(screens.first->gameObject(), navigation, [](UINavigation& n) { n.ToScreen<TestSecondScreenView>(); });
  WireScreen(screens.second->gameObject(), navigation, [](UINavigation& n) { n.ToScreen<TestScreenView>(); });

  // The navigator receives its roots before the first screen is requested.
  navigation->Initialize(built.Roots());
  navigation->ToScreen<TestScreenView>();
  return canvas;
}

}  // namespace lorvane
