#pragma once
// Builds a language's word list from its source: reads the files (any encoding), takes the word of
// every line, drops proper nouns and abbreviations, upper-cases per code point in the language's
// culture, folds the accents the language's word games ignore, keeps words whose letters are all
// in the letter table and whose length fits the game, and removes duplicates.
#include <filesystem>
#include <string>
#include <vector>

#include "tools/content/Alphabet.h"
#include "tools/content/WordSource.h"

struct WordList {
  std::vector<Code> words;  // sorted in table order, no duplicates
  std::vector<Code> common;  // the words of the source's common list that are in words, sorted
  std::vector<std::filesystem::path> inputs;  // every file read
};

class WordListBuilder {
 public:
  static constexpr std::size_t kMinLength = 2;
  // No mode of the game uses a longer word: slots and wheels hold at most nine letters.
  static constexpr std::size_t kMaxLength = 9;

  // npm: the node_modules folder of the pinned word-list packages (scripts/packages/npm).
  WordListBuilder(const WordSource& source, const Alphabet& alphabet, std::filesystem::path assets,
                  std::filesystem::path npm = {});

  // Throws std::runtime_error when a source file cannot be read, naming the npm package and how to
  // install it when a package's file is missing. Words listed in assets/words/{LANG}.exclude are
  // left out.
  WordList Build() const;

  // One raw word through the rules above (exposed for tests): none when it is dropped.
  std::optional<Code> Normalise(std::u32string_view raw) const;

 private:
  std::filesystem::path PathOf(WordSourceKind kind, const std::string& path) const;
  std::string ReadAsUtf8(const std::filesystem::path& path, const std::string& encoding) const;
  void TakeWords(WordSourceKind kind, const std::string& text, std::vector<Code>& out, std::size_t maxLetters = 0) const;
  void TakeFile(const WordFile& file, const std::string& encoding, WordList& list, std::vector<Code>& out) const;

  const WordSource& source_;
  const Alphabet& alphabet_;
  std::filesystem::path assets_;
  std::filesystem::path npm_;
  std::vector<std::pair<char32_t, std::u32string>> folding_;
};
