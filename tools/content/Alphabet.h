#pragma once
// A language's letter table as the tool works with it: a word is a "code string", one byte per
// letter holding the letter's code, so words compare in table order and anagram keys are short.
#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "game/core/Language.h"

using Code = std::string;

class Alphabet {
 public:
  explicit Alphabet(Language language);

  Language language() const { return language_; }
  std::size_t size() const { return letters_.size(); }
  // The codes of the letters, or none when a letter is outside the table.
  std::optional<Code> Encode(std::u32string_view letters) const;
  std::u32string Letters(std::string_view code) const;
  std::string Utf8(std::string_view code) const;

 private:
  Language language_;
  std::u32string_view letters_;
  std::unordered_map<char32_t, unsigned char> codes_;
};

// The letters sorted by code: every anagram of a word has the same key.
Code SortedKey(std::string_view code);
