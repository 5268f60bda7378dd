#pragma once
// Builds the admin popup of developer builds under the popups root: the build line, three number
// fields, the ad-free countdown, the seven tool buttons and the A/B summary. Its labels are the
// tester's own English, not texts of the game.
#include "engine/scene/GameObject.h"

class AdminPopupView;

class AdminPopupBuilder {
 public:
  static AdminPopupView* Build(engine::GameObject& popupsRoot);
};
