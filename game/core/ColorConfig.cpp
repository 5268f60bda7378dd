/*
 * Compares palette entries by value and writes them as one line of text.
 */
#include "game/core/ColorConfig.h"

#include <fmt/format.h>

namespace {

// Exact comparison without a tolerance: 0.5 and 0.5001 differ, and a NaN channel equals nothing,
// itself included.
bool SameColor(const engine::Color& a, const engine::Color& b) {
  return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

std::string Text(const engine::Color& c) { return fmt::format("RGBA({:.3f}, {:.3f}, {:.3f}, {:.3f})", c.r, c.g, c.b, c.a); }

}  // namespace

// The gradient's colours and angle count even while it is switched off.
bool operator==(const ColorConfig& a, const ColorConfig& b) {
  return a.Name == b.Name && SameColor(a.Color, b.Color) && SameColor(a.Gradient.from, b.Gradient.from) &&
         SameColor(a.Gradient.to, b.Gradient.to) && a.Gradient.angle == b.Gradient.angle &&
         a.Gradient.gradient == b.Gradient.gradient;
}

std::string ColorConfig::ToString() const {
  return fmt::format("ColorConfig {{ Name = {}, Color = {}, Gradient = {} -> {} at {} deg{} }}", Name, Text(Color),
                     Text(Gradient.from), Text(Gradient.to), Gradient.angle, Gradient.gradient ? "" : " (off)");
}
