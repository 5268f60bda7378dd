/*
 * Walks the text left to right, dropping each piece with its separator, until no separator is
 * left.
 */
#include "game/config/ConfigPieces.h"

std::vector<std::string> ConfigPieces::Split(std::string_view text, char separator) {
  std::vector<std::string> pieces;
  while (true) {
    const std::size_t at = text.find(separator);
    pieces.emplace_back(text.substr(0, at));
    // The test follows the store, so the piece behind the last separator is kept too.
    if (at == std::string_view::npos) break;
    text.remove_prefix(at + 1);
  }
  return pieces;
}
