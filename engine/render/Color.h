/*
 * Holds the two colour forms and the arithmetic between float colours. The operators work on each
 * channel, alpha included, and do not clamp, so results may leave 0..1 until ToColor32 brings them
 * back into range.
 */
#pragma once
// RGBA colours: `Color` with float channels in 0..1 (what graphics, tweens and palettes use) and
// `Color32`, the byte form pixels and vertices are stored in.
#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

// Defaults to transparent black, unlike Color, which defaults to opaque black.
struct Color32 {
  std::uint8_t r = 0, g = 0, b = 0, a = 0;
  bool operator==(const Color32&) const = default;
};

struct Color {
  float r = 0.f, g = 0.f, b = 0.f, a = 1.f;

  constexpr Color() = default;
  constexpr Color(float red, float green, float blue, float alpha = 1.f) : r(red), g(green), b(blue), a(alpha) {}

  // Only declared here because Color is still incomplete inside its own body; the definitions
  // follow the class.
  static const Color white, black, clear, red, green, blue, yellow, gray, grey, cyan, magenta;

  // From bytes 0..255.
  static constexpr Color FromBytes(int red, int green, int blue, int alpha = 255) {
    // The float divisor avoids integer division. Inputs are not clamped: 510 would give 2.
    return Color(red / 255.f, green / 255.f, blue / 255.f, alpha / 255.f);
  }
  // 0xRRGGBB (opaque).
  static constexpr Color FromRgb(std::uint32_t rgb) {
    // For 0xFF8000 the shifts and masks give 255, 128 and 0.
    return FromBytes((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
  }
  // "#RRGGBB", "#RRGGBBAA", "#RGB", or a colour name ("red", "white", ...); none when unreadable.
  static std::optional<Color> Parse(std::string_view text);

  static Color Lerp(const Color& from, const Color& to, float t);
  static Color LerpUnclamped(const Color& from, const Color& to, float t);

  Color32 ToColor32() const;
  static Color FromColor32(Color32 c) { return FromBytes(c.r, c.g, c.b, c.a); }

  constexpr Color WithAlpha(float alpha) const { return Color(r, g, b, alpha); }
  // Alpha multiplies too: two colours at alpha 0.5 give 0.25.
  constexpr Color operator*(const Color& o) const { return Color(r * o.r, g * o.g, b * o.b, a * o.a); }
  // Scales alpha as well, so halving an opaque colour makes it half transparent; WithAlpha changes
  // alpha alone.
  constexpr Color operator*(float f) const { return Color(r * f, g * f, b * f, a * f); }
  constexpr Color operator+(const Color& o) const { return Color(r + o.r, g + o.g, b + o.b, a + o.a); }
  // Subtracting two opaque colours leaves an alpha of 0.
  constexpr Color operator-(const Color& o) const { return Color(r - o.r, g - o.g, b - o.b, a - o.a); }
  // Compares floats exactly, so a computed colour can differ from a constant by a rounding error.
  bool operator==(const Color&) const = default;
};

inline constexpr Color Color::white{1, 1, 1, 1};
inline constexpr Color Color::black{0, 0, 0, 1};
inline constexpr Color Color::clear{0, 0, 0, 0};
inline constexpr Color Color::red{1, 0, 0, 1};
inline constexpr Color Color::green{0, 1, 0, 1};
inline constexpr Color Color::blue{0, 0, 1, 1};
// As bytes this is 255, 235, 4, not the pure 255, 255, 0.
inline constexpr Color Color::yellow{1, 0.92156863f, 0.015686275f, 1};
inline constexpr Color Color::gray{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Color::grey{0.5f, 0.5f, 0.5f, 1};
inline constexpr Color Color::cyan{0, 1, 1, 1};
inline constexpr Color Color::magenta{1, 0, 1, 1};

}  // namespace engine
