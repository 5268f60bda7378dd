#pragma once
// Builds the menu's small popups (settings, rating request and feedback, terms, tutorial complete)
// and the internet screen, and, in a developer build, the admin popup.
#include "engine/scene/GameObject.h"

class MenuPopupsBuilder {
 public:
  static void Build(engine::GameObject& popupsRoot, engine::GameObject& screensRoot);
};
