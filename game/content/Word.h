#pragma once
// One word of a level: its text and, for a placed word, the cell of its first letter and its
// direction. A word without a cell (X or Y below 0) is a bonus word and has Direction::None.
#include <cstdint>
#include <optional>
#include <string>

#include "game/content/Direction.h"
#include "game/core/Language.h"

class Word {
 public:
  // The value is upper-cased, per code point, in the culture given (invariant when none).
  Word(std::string value, ::Direction direction, std::int32_t x, std::int32_t y,
       std::optional<::Language> culture = std::nullopt);

  std::string Value;
  ::Direction Direction;
  std::int32_t X;
  std::int32_t Y;

  bool IsPlaced() const { return Direction != ::Direction::None; }
  // The number of letters (code points) of Value.
  std::size_t Length() const;

  bool operator==(const Word&) const = default;
};
