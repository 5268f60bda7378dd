#pragma once
// Builds the economy's parts of the menu chrome: the daily quest's bar on the menu's quest button
// (its fill and the glow of a waiting reward) and the butterfly gift's holder with its countdown,
// whose tap collects the gift. Both are handed to their services.
#include "engine/scene/GameObject.h"

class ButterflyGiftService;
class MenuActionUtility;
class QuestService;

class EconomyMenuPartsBuilder {
 public:
  static void Build(MenuActionUtility& actions, QuestService& quest, ButterflyGiftService& gift);
};
