#pragma once
// A pair of 32-bit signed integers: a cell of a board (x the column, y the row, both from 0) and
// any other whole-number 2D value. Hashable and ordered (by x, then y).
#include <compare>
#include <cstddef>
#include <cstdint>
#include <functional>

namespace engine {

struct Vector2Int {
  std::int32_t x = 0;
  std::int32_t y = 0;

  constexpr Vector2Int() = default;
  constexpr Vector2Int(std::int32_t x_, std::int32_t y_) : x(x_), y(y_) {}

  friend constexpr bool operator==(const Vector2Int&, const Vector2Int&) = default;
  friend constexpr auto operator<=>(const Vector2Int&, const Vector2Int&) = default;
};

}  // namespace engine

template <>
struct std::hash<engine::Vector2Int> {
  std::size_t operator()(const engine::Vector2Int& v) const noexcept {
    const auto bits = (static_cast<std::uint64_t>(static_cast<std::uint32_t>(v.x)) << 32) |
                      static_cast<std::uint32_t>(v.y);
    return std::hash<std::uint64_t>{}(bits * 0x9E3779B97F4A7C15ull);
  }
};
