#pragma once
// A level word's direction on the board; None marks a word without a cell (a bonus word).
#include <cstdint>

enum class Direction : std::uint8_t {
  Horizontal = 0,
  Vertical = 1,
  None = 2,
};
