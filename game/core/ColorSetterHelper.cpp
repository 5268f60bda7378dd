/*
 * Keeps one lazily loaded palette for the process. Access goes through _palette(), whose static
 * holds the pointer and which registers, once, a hook that empties it on a process reset. After a
 * reset or a SetPalette with null, the next Palette() call loads the resource again, so references
 * from earlier calls must not be kept.
 */
#include "game/core/ColorSetterHelper.h"

#include <stdexcept>

#include "engine/core/ProcessState.h"
#include "engine/core/Resources.h"

std::shared_ptr<ColorPalette>& ColorSetterHelper::_palette() {
  static std::shared_ptr<ColorPalette> palette;
  static const bool hooked = engine::OnProcessReset([] { _palette().reset(); });
  (void)hooked;
  return palette;
}

ColorPalette& ColorSetterHelper::Palette() {
  auto& palette = _palette();
  if (!palette) {
    if (auto text = engine::Resources::LoadText("ColorPalette")) {
      if (auto loaded = ColorPalette::FromJson(*text)) palette = std::make_shared<ColorPalette>(std::move(*loaded));
    }
  }
  // A failed load caches nothing, so a later call tries again.
  if (!palette) throw std::runtime_error("There is not ColorPalette");
  return *palette;
}

std::vector<std::string> ColorSetterHelper::AllColors() {
  std::vector<std::string> names;
  for (const ColorConfig& c : Palette().Colors()) names.push_back(c.Name);
  return names;
}

void ColorSetterHelper::SetPalette(std::shared_ptr<ColorPalette> palette) { _palette() = std::move(palette); }
