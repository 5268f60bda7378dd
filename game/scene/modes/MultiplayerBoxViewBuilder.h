#pragma once
// Scene data of the versus header of challenge games: a rounded bar above the board with
// the player (avatar, name, score) on the left, the opponent (morning sun, evening moon or
// expedition peak) on the right, and the badge with the opponent's progress bar between them.
#include "engine/scene/GameObject.h"
#include "engine/scene/Vector2.h"

class DragManager;
class HypeMessageView;
class MultiplayerBoxView;
class SelectedWordView;

class MultiplayerBoxViewBuilder {
 public:
  static constexpr float kWidth = 980.f;
  static constexpr float kHeight = 160.f;

  // Centred `fromTop` units below the top of `parent`; built hidden (the gameplay screen shows it
  // in challenge games).
  static MultiplayerBoxView* Build(engine::GameObject* parent, float fromTop, DragManager* drag,
                                   SelectedWordView* preview, HypeMessageView* hype);
};
