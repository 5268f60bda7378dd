#pragma once
// Builds the lucky-wheel popup under the popup layer: the backdrop, the ribbon, the wheel of twelve
// slices with its lamps, hub and pointer, and the spin panel with its video mark, spin marks and
// renewal countdown. The popup starts switched off.
#include "engine/scene/GameObject.h"

class LuckyWheelPopupView;

class LuckyWheelPopupBuilder {
 public:
  static LuckyWheelPopupView* Build(engine::GameObject* popupLayer);
};
