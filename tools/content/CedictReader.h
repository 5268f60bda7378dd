#pragma once
// Reads the Chinese dictionary's entries (a JavaScript module exporting {"all": [[traditional,
// simplified, pinyin, definitions, ...], ...]}) into words of toneless pinyin: "ni3 hao3" gives
// "nihao", "lu:4" gives "lü". Only the entries a player may know are kept: words of two to four
// syllables in lower case (a capital marks a name), and not only a variant, a surname, an
// abbreviation or a word marked archaic, literary, classical or dialectal.
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace CedictReader {

// The toneless pinyin of every kept entry, in the dictionary's order, as UTF-8 (duplicates kept).
// Throws std::runtime_error when the text is not such a module.
std::vector<std::string> Words(std::string_view module);

// One entry's pinyin and definitions through the rules above: the word, or "" when it is not kept.
std::string Pinyin(std::string_view pinyin, const std::vector<std::string>& definitions);

}  // namespace CedictReader
