#pragma once
// Scene data of the navigation: the navigator, its four container roots and the loading overlay.
// The roots are drawn bottom to top as game views, screens, popups, second popup layer (popups over
// screens), with the loading overlay over everything; the navigator takes them in the order of
// `Roots()`: popups, game views, screens, second popup layer.
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "game/core/UINavigation.h"

class NavigationSceneBuilder {
 public:
  struct Built {
    UINavigation* navigation = nullptr;
    engine::RectTransform* popupsContainer = nullptr;
    engine::RectTransform* gameViewsContainer = nullptr;
    engine::RectTransform* screensContainer = nullptr;
    engine::RectTransform* popupsContainer2 = nullptr;
    engine::GameObject* loadingView = nullptr;

    // The roots in the order the navigator registers them.
    std::vector<engine::RectTransform*> Roots() const {
      return {popupsContainer, gameViewsContainer, screensContainer, popupsContainer2};
    }
  };

  // A root canvas of the portrait reference size with its scaler.
  static engine::GameObject* BuildCanvas();
  // Builds the roots and the overlay under `canvas` and the navigator object "UINavigation".
  static Built Build(engine::GameObject& canvas);
};
