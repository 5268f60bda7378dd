#pragma once
// The order of a board's entries: more points first, then names in the culture's alphabetical order
// (an empty name first). Stable sorts with it keep equal entries as they came. Any thread.
#include <string_view>

#include "game/storage/Score.h"

namespace ScoreOrder {

// Below 0 when a sorts before b, 0 when equal, above 0 after; collation by the ICU root locale.
int CompareNames(std::string_view a, std::string_view b);
bool Before(const Score& a, const Score& b);

}  // namespace ScoreOrder
