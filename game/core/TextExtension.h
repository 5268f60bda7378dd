#pragma once
// Fit checks of a plain UI text against its rectangle.
namespace engine {
class Text;
}

class TextExtension {
 public:
  // True when the text's preferred height is greater than its rectangle's height.
  static bool IsOverflowingVerticle(const engine::Text& text);
  // The rectangle's height minus the text's preferred height (negative when it overflows).
  static float TextFreeArea(const engine::Text& text);
};
