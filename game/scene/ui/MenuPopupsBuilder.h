#pragma once
// Builds the menu's small popups (settings, rating request and feedback, terms, tutorial complete)
// and the internet screen, and, in a developer build, the admin popup and the screenshot tool. The
// internet screen goes under the top root (the second popup layer, which the navigator reads like
// the others) so that, as a full screen, it covers the menu chrome too.
#include "engine/scene/GameObject.h"

class MenuPopupsBuilder {
 public:
  static void Build(engine::GameObject& popupsRoot, engine::GameObject& topRoot);
};
