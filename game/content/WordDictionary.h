#pragma once
// The words of one language's word list, indexed for the two questions the game asks: is a text a
// word (exact comparison), and which words have the same letters as a given word (their letters,
// code points, sorted ascending). Built in one pass from the list text (one word a line, "\r"
// ignored, words of fewer than two letters and lines that are not UTF-8 skipped); a word listed
// twice is held twice. Compact: the words stay in one text buffer, the indexes are flat tables of
// 32-bit numbers. Immutable once built, so any thread may read it.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class WordDictionary {
 public:
  WordDictionary() = default;
  explicit WordDictionary(std::string_view listText);

  bool IsWord(std::string_view word) const;
  // The words with the same letters, in list order; none when there are none. An empty result
  // also for text that is not UTF-8.
  std::optional<std::vector<std::string>> GetWords(std::string_view word) const;
  std::size_t Count() const { return words_.size(); }
  bool Empty() const { return words_.empty(); }
  // Bytes held by the dictionary's buffers.
  std::size_t MemoryBytes() const;

  // The word's code points sorted ascending, as UTF-8; throws std::invalid_argument for text that
  // is not UTF-8.
  static std::string SortChars(std::string_view word);

 private:
  struct Entry {
    std::uint32_t offset;
    std::uint32_t length;
  };

  std::string_view WordAt(std::uint32_t index) const { return {text_.data() + words_[index].offset, words_[index].length}; }
  // A group's key: the sorted letters of its first word.
  std::string_view KeyOf(std::uint32_t group) const {
    const Entry& first = words_[groups_[group]];
    return {keys_.data() + first.offset, first.length};
  }
  std::optional<std::uint32_t> FindGroup(std::string_view key, std::uint64_t hash) const;

  std::string text_;                   // the list with "\r" removed
  std::vector<Entry> words_;           // in list order
  std::vector<std::uint32_t> wordSlots_;   // open addressing: word index + 1, 0 = free
  std::string keys_;                   // each word's sorted letters, at the word's offset in text_
  std::vector<std::uint32_t> groups_;      // the first word of each group of anagrams
  std::vector<std::uint32_t> groupSlots_;  // open addressing: group index + 1, 0 = free
  std::vector<std::uint32_t> groupStart_;  // group g's words are groupWords_[groupStart_[g] .. groupStart_[g+1])
  std::vector<std::uint32_t> groupWords_;
};
