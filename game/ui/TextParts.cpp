/*
 * Cuts a text at its bars from the left, so "a|b|c|d" with a count of 3 gives "a", "b" and "c|d".
 */
#include "game/ui/TextParts.h"

std::vector<std::string> TextParts::Split(std::string_view text, std::size_t count) {
  std::vector<std::string> parts;
  if (count == 0) return parts;
  while (parts.size() + 1 < count) {
    const std::size_t bar = text.find('|');
    if (bar == std::string_view::npos) break;
    parts.emplace_back(text.substr(0, bar));
    text.remove_prefix(bar + 1);
  }
  parts.emplace_back(text);
  // Pads short texts: "a" with a count of 3 becomes "a" and two empty parts.
  parts.resize(count);
  return parts;
}
