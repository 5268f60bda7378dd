#pragma once
// The three gameplay colours of a location (found box, word preview, selected wheel letter), given
// in HTML notation and parsed on first read.
#include <memory>
#include <string>

#include "engine/render/Color.h"

class GameplayColorMap {
 public:
  static std::shared_ptr<GameplayColorMap> Create(std::string foundBoxColorHex, std::string wordPreviewColorHex,
                                                  std::string selectedWheelColorHex);

  std::string FoundBoxColorHex;
  std::string WordPreviewColorHex;
  std::string SelectedWheelLetterColorHex;

  engine::Color FoundBoxColor();
  engine::Color WordPreviewColor();
  engine::Color SelectedWheelLetterColor();

 private:
  // All zero until parsed; a colour that parses to all zero is parsed again on every read.
  engine::Color foundBoxColor{0, 0, 0, 0};
  engine::Color wordPreviewColor{0, 0, 0, 0};
  engine::Color selectedWheelLetterColor{0, 0, 0, 0};
};
