#pragma once
// Scene data of the challenge hub: the title, the daily card with its countdown, stars, reward and
// the month's wins, and the expedition area with its paging carousel of expedition cards.
#include <string>

#include "engine/scene/GameObject.h"

class ChallengePopupView;
class Expedition;

class ChallengePopupBuilder {
 public:
  // The hub filling `popupLayer`, switched off until it opens.
  static ChallengePopupView* Build(engine::GameObject& popupLayer);
  // An expedition card, switched off, under `parent`; without buttons it only shows the expedition.
  static Expedition* BuildCard(engine::GameObject& parent, const std::string& name, bool withButtons);
};
