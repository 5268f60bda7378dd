#pragma once
// Builds the gift popups (the butterfly's gift and the two plain ones), which share one look: a dim
// backdrop, a ribbon, and a gift box whose gem pops out. Each popup starts switched off.
#include <string>

#include "engine/scene/GameObject.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

class GiftPopupBuilder {
 public:
  // The popup `View` under a new root named `name`, wired to its objects.
  template <class View>
  static View* Build(engine::GameObject* popupLayer, const std::string& name) {
    Parts parts = BuildParts(popupLayer, name);
    auto* view = parts.root->AddComponent<View>();
    view->giftTemplate = parts.giftTemplate;
    view->giftSpawnLocation = parts.spawn;
    view->shade = parts.shade;
    view->text = parts.text;
    return view;
  }

 private:
  struct Parts {
    engine::GameObject* root = nullptr;
    engine::GameObject* giftTemplate = nullptr;
    engine::GameObject* spawn = nullptr;
    engine::Graphic* shade = nullptr;
    engine::Text* text = nullptr;
  };
  static Parts BuildParts(engine::GameObject* popupLayer, const std::string& name);
};
