#pragma once
// Scene data of the gameplay screen: "GameplayView" over the whole canvas with its "SafeArea"
// (header with the back button, the board area, the word preview, the wheel plate, the selection
// line, the wheel with its letter template, the shuffle and hint buttons, the dashed tutorial line)
// and the manager objects, built switched off as the screen switches them on.
#include "engine/scene/GameObject.h"
#include "game/gameplay/GameplayView.h"

class GameplayViewBuilder {
 public:
  // Wheel geometry in canvas units: the centre above the canvas's bottom edge, the letters' circle
  // and the drag circle.
  // The wheel and the action buttons stay clear of the bottom banner (150 units tall).
  static constexpr float kWheelCentreY = 510.f;
  static constexpr float kActionButtonsY = 245.f;
  static constexpr float kWheelRadius = 245.f;
  static constexpr float kDragRadius = 360.f;
  // The side of the wheel's plate (and of the wheel's own box), centred on the wheel.
  static constexpr float kWheelPlateSize = 720.f;

  // Under the navigator's screens container.
  static GameplayView* Build(engine::GameObject* screensRoot);
};
