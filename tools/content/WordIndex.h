#pragma once
// The dictionary as the level builders and the checker use it: membership, words by length, and
// anagram classes (words with the same letters), from which the words that can be made from a set of
// letters are found by walking the sub-multisets of those letters.
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "tools/content/Alphabet.h"

class WordIndex {
 public:
  // common: the words levels should prefer (a subset of words); none known when empty.
  explicit WordIndex(std::vector<Code> words, const std::vector<Code>& common = {});

  const std::vector<Code>& Words() const { return words_; }
  bool Contains(std::string_view word) const { return set_.contains(Code(word)); }
  // Indices into Words() of the words of that length.
  const std::vector<int>& OfLength(std::size_t length) const;
  // The common words of that length; all words of that length when the language has no common list.
  const std::vector<int>& CommonOfLength(std::size_t length) const;
  bool IsCommon(int word) const { return common_.empty() || common_[static_cast<std::size_t>(word)]; }
  // The words with exactly the letters of key (any order); empty when none.
  const std::vector<int>& Anagrams(std::string_view word) const;
  // Every word of at least minLength letters made from some of the given letters (each letter used at
  // most as often as it is given), longest first, in table order within a length.
  std::vector<int> WordsFrom(std::string_view letters, std::size_t minLength) const;
  // Anagram classes of a length, largest first (ties in table order of their first word).
  const std::vector<std::vector<int>>& ClassesOfLength(std::size_t length) const;

 private:
  std::vector<Code> words_;
  std::unordered_set<Code> set_;
  std::vector<std::vector<int>> byLength_;
  std::vector<std::vector<int>> commonByLength_;
  std::vector<bool> common_;
  std::unordered_map<Code, std::vector<int>> anagrams_;
  std::vector<std::vector<std::vector<int>>> classes_;
};
