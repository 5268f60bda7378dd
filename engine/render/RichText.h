#pragma once
// Reads the rich-text tags of a label into runs of one style each: <color=#RRGGBB[AA]|name>,
// <size=N|N%>, <b>, <i>, <u>, <link=id> (or <link="id">), each closed by its </tag>. A tag that is not
// one of these, or a closing tag with nothing open, stays in the text as it was written.
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Color.h"

namespace engine {

struct RichTextRun {
  std::string text;  // UTF-8, tags removed
  Color color;
  bool colorTagged = false;  // colour set by a tag (else the label's own colour)
  float size = 0.f;
  int style = 0;  // FontStyleBits
  int link = -1;  // index into the parsed links, -1 outside a link
};

struct RichTextParse {
  std::vector<RichTextRun> runs;
  std::vector<std::string> links;  // link ids in order of appearance
};

// With `richText` false the whole text is one run.
RichTextParse ParseRichText(std::string_view text, Color baseColor, float baseSize, int baseStyle, bool richText);

}  // namespace engine
