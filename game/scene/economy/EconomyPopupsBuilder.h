#pragma once
// Builds the free-gold and reward parts of the economy: the quest and butterfly-gift services under
// the services object, and the lucky wheel, the rewarded-gold offer, the quest screen, the quest's
// sack and the three gift popups under the popup layer; with the menu chrome, the quest's bar and the
// butterfly gift's holder on it.
#include "engine/scene/GameObject.h"

class MenuActionUtility;

class EconomyPopupsBuilder {
 public:
  static void Build(engine::GameObject& services, engine::GameObject* popupLayer, MenuActionUtility* menu = nullptr);
};
