/*
 * Holds three colours as text and converts each one when its getter is called, caching the result
 * in the map so later reads skip the parsing.
 */
#include "game/content/GameplayColorMap.h"

namespace {
// Sums squares, so components of opposite sign cannot cancel out to zero.
bool IsZero(const engine::Color& c) { return c.r * c.r + c.g * c.g + c.b * c.b + c.a * c.a < 1e-10f; }

// Once a non-zero colour is stored, later changes to the hex text have no effect on it.
engine::Color& Resolve(engine::Color& stored, const std::string& hex) {
  if (IsZero(stored)) {
    // Text that does not parse leaves the all-zero colour in place, which is then returned.
    if (const auto parsed = engine::Color::Parse(hex)) stored = *parsed;
  }
  return stored;
}
}  // namespace

std::shared_ptr<GameplayColorMap> GameplayColorMap::Create(std::string foundBoxColorHex,
                                                           std::string wordPreviewColorHex,
                                                           std::string selectedWheelColorHex) {
  auto map = std::make_shared<GameplayColorMap>();
  map->FoundBoxColorHex = std::move(foundBoxColorHex);
  map->WordPreviewColorHex = std::move(wordPreviewColorHex);
  map->SelectedWheelLetterColorHex = std::move(selectedWheelColorHex);
  return map;
}

engine::Color GameplayColorMap::FoundBoxColor() { return Resolve(foundBoxColor, FoundBoxColorHex); }
engine::Color GameplayColorMap::WordPreviewColor() { return Resolve(wordPreviewColor, WordPreviewColorHex); }
engine::Color GameplayColorMap::SelectedWheelLetterColor() {
  return Resolve(selectedWheelLetterColor, SelectedWheelLetterColorHex);
}
