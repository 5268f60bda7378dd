#pragma once
// Lays a label out: rich-text runs shaped and measured with SDL_ttf, wrapped at spaces (a word wider
// than the line is broken between characters), aligned, cut to the rectangle when asked, and
// described by a line table. Units are the label's own (canvas units); measuring happens at that size
// in every backend, so layout never depends on the window.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/FontAsset.h"
#include "engine/render/Geometry.h"

namespace engine {

enum class TextAnchor { UpperLeft, UpperCenter, UpperRight, MiddleLeft, MiddleCenter, MiddleRight, LowerLeft, LowerCenter, LowerRight };
enum class HorizontalWrapMode { Wrap, Overflow };
enum class VerticalWrapMode { Truncate, Overflow };
enum class FontStyle { Normal, Bold, Italic, BoldAndItalic };

struct TextSettings {
  std::shared_ptr<FontAsset> font;  // the default font when null
  float fontSize = 36.f;
  FontStyle fontStyle = FontStyle::Normal;
  Color color = Color::black;
  TextAnchor alignment = TextAnchor::UpperLeft;
  HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
  VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
  float lineSpacing = 1.f;
  bool richText = true;
};

// A piece of one line drawn in one style. Positions from the rectangle's top-left corner, y down.
struct TextRun {
  std::string text;
  FontAsset* font = nullptr;
  float x = 0.f, top = 0.f, width = 0.f, height = 0.f;
  float baseline = 0.f;  // from the line's top
  float size = 0.f;
  int style = 0;
  Color color;
  bool colorTagged = false;
  int link = -1;
  int line = 0;
};

// One rendered line: characters [startCharIdx, endCharIdx) of the visible text (code points, tags
// not counted), its top below the rectangle's top edge, its height and width.
struct TextLineInfo {
  int startCharIdx = 0;
  int endCharIdx = 0;
  float top = 0.f;
  float height = 0.f;
  float width = 0.f;
  float x = 0.f;
};

struct TextLinkInfo {
  std::string id;
  std::vector<RectF> boxes;  // from the rectangle's top-left corner, y down
};

struct TextLayoutResult {
  std::vector<TextRun> runs;
  std::vector<TextLineInfo> lines;  // the lines shown (after truncation)
  std::vector<TextLinkInfo> links;
  int characterCount = 0;       // visible characters of the whole text
  float contentWidth = 0.f;     // widest shown line
  float contentHeight = 0.f;    // height of the shown lines
  bool truncated = false;
};

// `width`/`height`: the label's rectangle.
TextLayoutResult LayoutText(std::string_view text, const TextSettings& settings, float width, float height);
// The width the text needs without wrapping (widest line).
float PreferredTextWidth(std::string_view text, const TextSettings& settings);
// The height the text needs when wrapped at `width`.
float PreferredTextHeight(std::string_view text, const TextSettings& settings, float width);

}  // namespace engine
