/*
 * Gives each decoded character of a laid-out text its box, by measuring ever longer prefixes of
 * each run with the run's font.
 */
#include "engine/render/TextCharacterBoxes.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/FontAsset.h"
#include "engine/render/Utf8.h"

namespace engine {
namespace {

float Width(FontAsset* font, float size, int style, const std::string& text) {
  if (!font || text.empty()) return 0.f;
  TTF_Font* f = font->At(std::max(1, static_cast<int>(std::lround(size))), style);
  int w = 0, h = 0;
  if (!f || TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) return 0.f;
  return static_cast<float>(w);
}

}  // namespace

std::vector<CharacterBox> CharacterBoxes(const TextLayoutResult& layout) {
  std::vector<CharacterBox> boxes;
  for (const TextRun& run : layout.runs) {
    float before = 0.f;
    std::size_t i = 0;
    while (i < run.text.size()) {
      std::size_t length = 1;
      const char32_t c = utf8::Decode(run.text, i, length);
      // Measuring the whole prefix takes in kerning: if "A" is 10 wide and "AV" 18, V's box starts
      // at 10 and is 8 wide.
      const float after = Width(run.font, run.size, run.style, run.text.substr(0, i + length));
      boxes.push_back(CharacterBox{c, RectF{run.x + before, run.top, after - before, run.height}});
      before = after;
      // Moves at least one byte, so the loop ends even if decoding reports a length of zero.
      i += std::max<std::size_t>(1, length);
    }
  }
  return boxes;
}

}  // namespace engine
