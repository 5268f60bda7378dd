#pragma once
// Builds the sign-in popup under the popups root: the card with a line on why to sign in, one button
// per sign-in kind with the check mark of the stored kind, and the restore button.
#include "engine/scene/GameObject.h"

class RegisterPopupView;

class RegisterPopupBuilder {
 public:
  static RegisterPopupView* Build(engine::GameObject& popupsRoot);
};
