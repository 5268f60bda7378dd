#pragma once
// Builds the settings popup under the popups root: a card of rows (sound, music and reminder
// switches, the language button), the sign-in and profile buttons, the privacy and contact links
// and the hidden restore button; binds the close, privacy and contact buttons.
#include "engine/scene/GameObject.h"

class SettingsPopupView;

class SettingsPopupBuilder {
 public:
  static SettingsPopupView* Build(engine::GameObject& popupsRoot);
};
