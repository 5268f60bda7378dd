#pragma once
// Scene data of the word-report mode on the gameplay screen: the panel above the wheel with its two
// tabs (missing word, invalid word), the hint and confirmation texts, the report and cancel buttons,
// the list of found words of the invalid tab, and the broker of the mode with the scene's services.
#include "engine/scene/GameObject.h"
#include "game/gameplay/GameplayView.h"
#include "game/modes/ReportBroker.h"

class ReportsViewBuilder {
 public:
  // The panel into the gameplay screen's report container (made here), the broker under `services`.
  static ReportBroker* Build(GameplayView& view, engine::GameObject* safeArea, engine::GameObject* services);
};
