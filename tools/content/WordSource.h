#pragma once
// Where a language's word list comes from, and how its spelling is brought to the letter table.
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/Language.h"

enum class WordSourceKind {
  WordList,    // a Debian word list: one word a line
  Hunspell,    // a hunspell .dic: a count line, then stem/FLAGS (and morphology after white space)
  Mecab,       // the Japanese readings of a set of dictionary CSV files (katakana, column 12)
  Authored,    // a list written for the game under assets/words/: one word a line, '#' comments
  // The kinds below are files of the pinned npm packages (paths relative to their node_modules).
  CspellTrie,  // a gzip-compressed spelling-dictionary trie ("TrieXv3")
  Cedict,      // the Chinese dictionary's entries as a JavaScript module: toneless pinyin of its words
  CommonWords, // a JavaScript module holding a frequency-ordered list of common words
};

// The kinds whose paths are relative to the assets folder, and to the npm packages' folder.
bool IsAssetKind(WordSourceKind kind);
bool IsNpmKind(WordSourceKind kind);

struct WordFile {
  WordSourceKind kind;
  std::string path;  // absolute, or relative to the folder of its kind
  std::size_t maxLetters = 0;  // words longer than this are left out (0: the game's longest)
};

struct WordSource {
  Language language;
  WordSourceKind kind;
  // Absolute paths; relative to the assets or npm folder for the kinds kept there.
  std::vector<std::string> paths;
  std::string encoding;       // ICU converter name of the files
  bool capitalisedNouns = false;  // the language capitalises common nouns (German)
  bool katakana = false;      // Japanese: keep the readings in katakana, else hiragana
  // Letters a language's word games fold away (accents), after upper-casing: "ÀA ÉE ..." pairs of
  // one letter and its replacement text, separated by spaces.
  std::string_view folding;
  // Lists of the language's more common words, if any is packaged: levels prefer them for the words
  // the player must find. Only their words that the word list holds count.
  std::vector<WordFile> common;
  // Further word lists of other kinds, read into the same word list (UTF-8).
  std::vector<WordFile> extra;
};

// The source of every language, in enum order.
const std::vector<WordSource>& WordSources();
