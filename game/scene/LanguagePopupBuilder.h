#pragma once
// Scene data of the language picker: a dimmed backdrop over the screen, a "Content" card with the
// "Select Language" header, the chosen language's name, a scrolling three-column grid that the popup
// fills with flag buttons from an inactive template, and the confirm and close buttons. Built
// inactive under the popups root; the navigator opens it.
#include "engine/scene/GameObject.h"
#include "game/localisation/LanguagePopupView.h"

class LanguagePopupBuilder {
 public:
  static LanguagePopupView* Build(engine::GameObject& popupsRoot);
  // The flag-button template (built inactive under `parent`).
  static engine::GameObject* BuildButtonTemplate(engine::GameObject& parent);
};
