#pragma once
// The parts of a text that holds several lines of one popup separated by "|".
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class TextParts {
 public:
  TextParts() = delete;

  // Exactly `count` parts: the text split at "|", missing parts empty, extra "|" kept in the last.
  static std::vector<std::string> Split(std::string_view text, std::size_t count);
};
