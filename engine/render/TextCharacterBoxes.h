#pragma once
// The box of every shown character of a laid-out text, in the order of the shown text (markup
// excluded), from the rectangle's top-left corner with y running down, as link boxes are.
#include <vector>

#include "engine/render/Geometry.h"
#include "engine/render/TextLayout.h"

namespace engine {

struct CharacterBox {
  char32_t character = 0;
  RectF box;
};

std::vector<CharacterBox> CharacterBoxes(const TextLayoutResult& layout);

}  // namespace engine
