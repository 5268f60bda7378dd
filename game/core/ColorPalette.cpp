/*
 * Reads named colours from JSON and serves them by name. FromJson fills the list and indexes it;
 * SetColors alone leaves the index as it was, so GetColor sees new entries only after OnValidate.
 * One malformed entry rejects the whole palette, because an exception ends the parse.
 */
#include "game/core/ColorPalette.h"

#include "engine/core/SafeJson.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "game/core/ColorSetter.h"

namespace {

engine::Color ReadColor(const nlohmann::json& j) {
  // Fewer than three channels make at() throw; a missing fourth means opaque, so [0.1, 0.7, 0.3]
  // gets alpha 1.
  return engine::Color(j.at(0).get<float>(), j.at(1).get<float>(), j.at(2).get<float>(),
                       j.size() > 3 ? j.at(3).get<float>() : 1.0f);
}

}  // namespace

// The result points into the index and is no longer valid after the next Index().
const ColorConfig* ColorPalette::GetColor(std::string_view colorName) const {
  auto it = _colors.find(colorName);
  return it == _colors.end() ? nullptr : &it->second;
}

void ColorPalette::Index() {
  _colors.clear();
  for (const ColorConfig& c : colors_) _colors.emplace(c.Name, c);  // emplace keeps the first of a name
}

void ColorPalette::OnValidate() {
  // Setters look their names up while being updated, so the index must be rebuilt first. They ask
  // the palette held by ColorSetterHelper, so changes reach them only when this object is that
  // one.
  Index();
  _colorSetters.clear();
  for (ColorSetter* setter : engine::FindObjectsOfType<ColorSetter>()) {
    _colorSetters.emplace_back(setter);
    setter->UpdateColor();
  }
}

std::optional<ColorPalette> ColorPalette::FromJson(std::string_view text) {
  try {
    const auto doc = engine::SafeJson::Parse(text);
    std::vector<ColorConfig> colors;
    for (const auto& entry : doc.at("Colors")) {
      ColorConfig c;
      c.Name = entry.at("Name").get<std::string>();
      c.Color = ReadColor(entry.at("Color"));
      if (auto g = entry.find("Gradient"); g != entry.end()) {
        c.Gradient = engine::ShapeFill::Linear(ReadColor(g->at("From")), ReadColor(g->at("To")), g->value("Angle", 90.0f));
        // Set after Linear, whose result replaces the whole fill; a disabled gradient keeps its
        // colours and angle.
        c.Gradient.gradient = g->value("Enabled", true);
      }
      colors.push_back(std::move(c));
    }
    ColorPalette palette;
    palette.SetColors(std::move(colors));
    palette.Index();
    return palette;
  } catch (const std::exception& e) {
    engine::Log::Error("[ColorPalette] Cannot read the palette: {}", e.what());
    return std::nullopt;
  }
}
