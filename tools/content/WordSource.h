#pragma once
// Where a language's word list comes from, and how its spelling is brought to the letter table.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/Language.h"

enum class WordSourceKind {
  WordList,  // a Debian word list: one word a line
  Hunspell,  // a hunspell .dic: a count line, then stem/FLAGS (and morphology after white space)
  Mecab,     // the Japanese readings of a set of dictionary CSV files (katakana, column 12)
  Authored,  // a list written for the game under assets/words/: one word a line, '#' comments
};

struct WordSource {
  Language language;
  WordSourceKind kind;
  // Absolute paths; for Authored a path relative to the assets folder.
  std::vector<std::string> paths;
  std::string encoding;       // ICU converter name of the files
  bool capitalisedNouns = false;  // the language capitalises common nouns (German)
  bool katakana = false;      // Japanese: keep the readings in katakana, else hiragana
  // Letters a language's word games fold away (accents), after upper-casing: "ÀA ÉE ..." pairs of
  // one letter and its replacement text, separated by spaces.
  std::string_view folding;
  // A smaller list of the same kind holding the language's more common words, if one is packaged:
  // levels prefer them for the words the player must find.
  std::vector<std::string> commonPaths;
};

// The source of every language, in enum order.
const std::vector<WordSource>& WordSources();
