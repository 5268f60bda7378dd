#pragma once
// The shared palette of named colours and gradients, an authoring aid: every image whose setter names
// a colour takes it from here, so editing the palette recolours them together. Stored among the
// built-in resources as "ColorPalette" (JSON: {"Colors": [{"Name", "Color": [r, g, b, a],
// "Gradient": {"From", "To", "Angle", "Enabled"}}]}, channels 0..1).
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/core/ColorConfig.h"

class ColorSetter;

class ColorPalette {
 public:
  // The entries in authoring order.
  const std::vector<ColorConfig>& Colors() const { return colors_; }
  void SetColors(std::vector<ColorConfig> colors) { colors_ = std::move(colors); }

  // The entry registered under the name by the last validation, or none.
  const ColorConfig* GetColor(std::string_view colorName) const;

  // The authoring tool's validation: indexes the entries by name (the first of two alike wins), then
  // recolours every active setter of the open scene.
  void OnValidate();

  // Reads the palette's JSON form and indexes it; none (logged) when the text is not a palette.
  static std::optional<ColorPalette> FromJson(std::string_view text);

 private:
  void Index();

  std::vector<ColorConfig> colors_;
  std::map<std::string, ColorConfig, std::less<>> _colors;
  std::vector<engine::Ref<ColorSetter>> _colorSetters;
};
