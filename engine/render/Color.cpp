/*
 * Turns text into colours, blends them and converts them to bytes. Parse builds its hex colours
 * from bytes 0 to 255, and ToColor32 rounds to the nearest byte, so such a colour comes back with
 * the same bytes.
 */
#include "engine/render/Color.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

namespace engine {
namespace {

// Clamping first keeps the cast in range; 0.5 x 255 = 127.5 rounds up to 128.
std::uint8_t ToByte(float v) { return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.f, 1.f) * 255.f)); }

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
  if (text.empty()) return std::nullopt;
  if (text.front() == '#') {
    std::string_view hex = text.substr(1);
    std::array<int, 8> d{};
    // Checked before the loop, so the eight slots cannot overrun.
    if (hex.size() != 3 && hex.size() != 4 && hex.size() != 6 && hex.size() != 8) return std::nullopt;
    for (std::size_t i = 0; i < hex.size(); ++i) {
      d[i] = HexDigit(hex[i]);
      if (d[i] < 0) return std::nullopt;
    }
    if (hex.size() <= 4) {
      // Times 17 doubles a digit, as 16d + d: "8" becomes 0x88 = 136 and "F" becomes 255.
      int alpha = hex.size() == 4 ? d[3] * 17 : 255;
      return FromBytes(d[0] * 17, d[1] * 17, d[2] * 17, alpha);
    }
    int alpha = hex.size() == 8 ? d[6] * 16 + d[7] : 255;
    return FromBytes(d[0] * 16 + d[1], d[2] * 16 + d[3], d[4] * 16 + d[5], alpha);
  }
  static const std::pair<std::string_view, Color> kNames[] = {
      {"white", white}, {"black", black}, {"clear", clear}, {"red", red}, {"green", green},
      {"blue", blue},   {"yellow", yellow}, {"gray", gray}, {"grey", grey}, {"cyan", cyan},
      {"magenta", magenta}, {"orange", FromBytes(255, 128, 0)}, {"purple", FromBytes(160, 32, 240)}};
  for (const auto& [name, color] : kNames) {
    // Names must match exactly, in lower case; "Red" gives none, while hex digits may be in either
    // case.
    if (name == text) return color;
  }
  return std::nullopt;
}

Color Color::Lerp(const Color& from, const Color& to, float t) { return LerpUnclamped(from, to, std::clamp(t, 0.f, 1.f)); }

// A t outside 0..1 extrapolates: from 0 to 1 at t = 1.5 a channel becomes 1.5.
Color Color::LerpUnclamped(const Color& from, const Color& to, float t) {
  return Color(from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
               from.a + (to.a - from.a) * t);
}

Color32 Color::ToColor32() const { return Color32{ToByte(r), ToByte(g), ToByte(b), ToByte(a)}; }

}  // namespace engine
