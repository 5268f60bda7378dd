#pragma once
// Scene data of the level-start tutorials: the first-word tutorial (a hand and two guide lines over
// the wheel, a text box above it), the boxes of the shuffle and hint tutorials in both versions and
// the incense tutorial, all on the popup layer; and the manager that chooses among them.
#include "engine/scene/GameObject.h"
#include "game/gameplay/GameplayView.h"

class TutorialsBuilder {
 public:
  // `services` holds the start manager; the tutorials go under `popupLayer` and copy the buttons of
  // the gameplay screen's action row.
  static void Build(engine::GameObject& services, engine::GameObject& popupLayer, GameplayView& gameplay);
};
