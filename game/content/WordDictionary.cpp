#include "game/content/WordDictionary.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace {

std::uint64_t Hash(std::string_view bytes) {
  // FNV-1a, then a final mix so the low bits (the table index) depend on every byte.
  std::uint64_t h = 0xcbf29ce484222325ull;
  for (unsigned char c : bytes) h = (h ^ c) * 0x100000001b3ull;
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdull;
  h ^= h >> 33;
  return h;
}

// Decodes UTF-8; false for a malformed sequence, an overlong form, a surrogate or a value beyond
// U+10FFFF.
bool Decode(std::string_view text, std::u32string& out) {
  out.clear();
  for (std::size_t i = 0; i < text.size();) {
    const auto b0 = static_cast<unsigned char>(text[i]);
    if (b0 < 0x80) {
      out.push_back(b0);
      ++i;
      continue;
    }
    int extra;
    char32_t cp;
    if ((b0 & 0xE0) == 0xC0) {
      extra = 1;
      cp = b0 & 0x1F;
    } else if ((b0 & 0xF0) == 0xE0) {
      extra = 2;
      cp = b0 & 0x0F;
    } else if ((b0 & 0xF8) == 0xF0) {
      extra = 3;
      cp = b0 & 0x07;
    } else {
      return false;
    }
    if (i + static_cast<std::size_t>(extra) >= text.size()) return false;
    for (int k = 1; k <= extra; ++k) {
      const auto b = static_cast<unsigned char>(text[i + k]);
      if ((b & 0xC0) != 0x80) return false;
      cp = (cp << 6) | (b & 0x3F);
    }
    static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return false;
    out.push_back(cp);
    i += static_cast<std::size_t>(extra) + 1;
  }
  return true;
}

void Encode(std::u32string_view codePoints, std::string& out) {
  out.clear();
  for (char32_t c : codePoints) {
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (c >> 18)));
      out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
}

// Sorted letters of a word's code points, as UTF-8 into out; false for text that is not UTF-8.
bool SortedKey(std::string_view word, std::u32string& scratch, std::string& out) {
  if (!Decode(word, scratch)) return false;
  std::sort(scratch.begin(), scratch.end());
  Encode(scratch, out);
  return true;
}

std::size_t TableSize(std::size_t count) { return std::bit_ceil(std::max<std::size_t>(16, count * 2)); }

}  // namespace

WordDictionary::WordDictionary(std::string_view listText) {
  text_.reserve(listText.size());
  for (char c : listText)
    if (c != '\r') text_.push_back(c);

  std::u32string letters;
  letters.reserve(64);
  for (std::size_t start = 0; start < text_.size();) {
    std::size_t end = text_.find('\n', start);
    if (end == std::string::npos) end = text_.size();
    const std::string_view line(text_.data() + start, end - start);
    if (Decode(line, letters) && letters.size() >= 2)
      words_.push_back({static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(line.size())});
    start = end + 1;
  }

  const std::size_t mask = TableSize(words_.size()) - 1;
  wordSlots_.assign(mask + 1, 0);
  std::vector<std::uint32_t> groupOf(words_.size());
  groupSlots_.assign(mask + 1, 0);
  std::string key;
  key.reserve(64);
  for (std::uint32_t i = 0; i < words_.size(); ++i) {
    const std::string_view word = WordAt(i);
    for (std::size_t s = Hash(word) & mask;; s = (s + 1) & mask) {
      if (wordSlots_[s] == 0) {
        wordSlots_[s] = i + 1;
        break;
      }
    }
    SortedKey(word, letters, key);  // the word was decoded once already: never fails here
    for (std::size_t s = Hash(key) & mask;; s = (s + 1) & mask) {
      const std::uint32_t slot = groupSlots_[s];
      if (slot == 0) {
        groupSlots_[s] = static_cast<std::uint32_t>(groups_.size()) + 1;
        groupOf[i] = static_cast<std::uint32_t>(groups_.size());
        groups_.push_back({static_cast<std::uint32_t>(keys_.size()), static_cast<std::uint32_t>(key.size())});
        keys_ += key;
        break;
      }
      if (KeyOf(slot - 1) == key) {
        groupOf[i] = slot - 1;
        break;
      }
    }
  }

  // Each group's words, in list order (a counting sort by group).
  groupStart_.assign(groups_.size() + 1, 0);
  for (std::uint32_t g : groupOf) ++groupStart_[g + 1];
  for (std::size_t g = 0; g < groups_.size(); ++g) groupStart_[g + 1] += groupStart_[g];
  groupWords_.resize(words_.size());
  std::vector<std::uint32_t> next(groupStart_.begin(), groupStart_.end() - 1);
  for (std::uint32_t i = 0; i < words_.size(); ++i) groupWords_[next[groupOf[i]]++] = i;
}

bool WordDictionary::IsWord(std::string_view word) const {
  if (words_.empty()) return false;
  const std::size_t mask = wordSlots_.size() - 1;
  for (std::size_t s = Hash(word) & mask;; s = (s + 1) & mask) {
    const std::uint32_t slot = wordSlots_[s];
    if (slot == 0) return false;
    const Entry& e = words_[slot - 1];
    if (e.length == word.size() && std::equal(word.begin(), word.end(), text_.begin() + e.offset)) return true;
  }
}

std::optional<std::uint32_t> WordDictionary::FindGroup(std::string_view key, std::uint64_t hash) const {
  if (groups_.empty()) return std::nullopt;
  const std::size_t mask = groupSlots_.size() - 1;
  for (std::size_t s = hash & mask;; s = (s + 1) & mask) {
    const std::uint32_t slot = groupSlots_[s];
    if (slot == 0) return std::nullopt;
    if (KeyOf(slot - 1) == key) return slot - 1;
  }
}

std::optional<std::vector<std::string>> WordDictionary::GetWords(std::string_view word) const {
  std::u32string letters;
  std::string key;
  if (!SortedKey(word, letters, key)) return std::nullopt;
  const auto group = FindGroup(key, Hash(key));
  if (!group) return std::nullopt;
  std::vector<std::string> result;
  for (std::uint32_t i = groupStart_[*group]; i < groupStart_[*group + 1]; ++i) result.emplace_back(WordAt(groupWords_[i]));
  return result;
}

std::string WordDictionary::SortChars(std::string_view word) {
  std::u32string letters;
  std::string key;
  if (!SortedKey(word, letters, key)) throw std::invalid_argument("a word that is not UTF-8 text");
  return key;
}
