#pragma once
// Builds the profile popup under the popups root: the name field, the scrolling avatar grid (with
// its hidden avatar template) and the confirm button.
#include "engine/scene/GameObject.h"

class EditProfilePopupView;

class EditProfilePopupBuilder {
 public:
  static EditProfilePopupView* Build(engine::GameObject& popupsRoot);
};
