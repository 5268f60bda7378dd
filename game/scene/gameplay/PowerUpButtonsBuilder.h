#pragma once
// Scene data of the gameplay screen's power-up buttons: the shuffle button beside the wheel and the
// hint button with its count badge and gold price, and the sparkle played over a letter a hint
// reveals; above them the targeted-hint and wand buttons with their badges, and the find-word,
// finish, lucky-wheel and no-ads buttons, all switched off at level starts.
#include "engine/scene/GameObject.h"
#include "engine/scene/Vector2.h"
#include "game/gameplay/managers/GameplayActionsManager.h"

class PowerUpButtonsBuilder {
 public:
  struct Built {
    Shuffle* shuffle = nullptr;
    Hint* hint = nullptr;
    // Switched off at every level start.
    TargetedHint* targetedHint = nullptr;
    Wand* wand = nullptr;
    FindWord* findWord = nullptr;
    Finish* finish = nullptr;
    LuckyWheelButton* luckyWheel = nullptr;
    AdsControlButton* adsControl = nullptr;
  };

  // Under the gameplay screen's safe area, centred on the given points from its bottom edge.
  static Built Build(engine::GameObject* safeArea, engine::Vector2 shuffleAt, engine::Vector2 hintAt);

  static constexpr float kButtonSize = 150.f;
};
