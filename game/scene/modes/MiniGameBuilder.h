#pragma once
// Scene data of the mini game: the clock above the board, the start button over the wheel, the
// broker with the scene's services and the mini game's panel of the level-complete popup.
#include "engine/scene/GameObject.h"
#include "game/gameplay/GameplayView.h"
#include "game/gameplay/ui/LevelCompleteView.h"
#include "game/modes/MiniGameBroker.h"
#include "game/modes/MiniGameCompleteView.h"

class MiniGameBuilder {
 public:
  static MiniGameBroker* Build(GameplayView& view, engine::GameObject* safeArea, engine::GameObject* services);
  static MiniGameCompleteView* BuildPanel(LevelCompleteView& popup);
};
