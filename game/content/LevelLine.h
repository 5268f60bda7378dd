#pragma once
// One row of a slot level: the lengths of its word slots, left to right (absent when the stored
// row has none).
#include <cstdint>
#include <optional>
#include <vector>

class LevelLine {
 public:
  LevelLine() = default;
  explicit LevelLine(std::vector<std::int32_t> wordLengths) : WordLengths(std::move(wordLengths)) {}

  std::optional<std::vector<std::int32_t>> WordLengths;

  bool operator==(const LevelLine&) const = default;
};
