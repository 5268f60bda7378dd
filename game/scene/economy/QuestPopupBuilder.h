#pragma once
// Builds the daily quest's screen under the popup layer and hands the quest service its bar: the
// day's progress with its label and fill, the finished mark, the glow of a waiting reward, the
// reward's amount and the countdown to the next day's quest. The popup starts switched off.
#include "engine/scene/GameObject.h"

class QuestPopupView;
class QuestService;

class QuestPopupBuilder {
 public:
  static QuestPopupView* Build(engine::GameObject* popupLayer, QuestService& quest);
};
