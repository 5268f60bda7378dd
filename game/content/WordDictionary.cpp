/*
 * Turns a word list into one text buffer plus two open-addressing hash tables, one from exact text
 * to word, the other from sorted letters to a group of anagrams. The constructor runs twice over
 * the data: it first validates, sorts and hashes each line, then fills the tables and lays out the
 * groups. Lookups hash their input the same way and walk from slot to slot until a match or a free
 * slot. Slots hold index + 1, so zero can mean free. Hash, the sorted-letters form and the table
 * mask must therefore stay identical between building and lookup.
 */
#include "game/content/WordDictionary.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <stdexcept>

namespace {

std::uint64_t Mix(std::uint64_t h) {
  h ^= h >> 33;
  h *= 0xff51afd7ed558ccdull;
  h ^= h >> 33;
  h *= 0xc4ceb9fe1a85ec53ull;
  h ^= h >> 33;
  return h;
}

// Eight bytes at a time, then a final mix so the low bits (the table index) depend on every byte.
std::uint64_t Hash(std::string_view bytes) {
  // The length goes into the seed because the tail is padded with zeros: without it, "A" and "A"
  // followed by a zero byte would feed the same value into the hash.
  std::uint64_t h = 0x9E3779B97F4A7C15ull ^ (bytes.size() * 0x100000001b3ull);
  const char* p = bytes.data();
  std::size_t n = bytes.size();
  for (; n >= 8; p += 8, n -= 8) {
    std::uint64_t v;
    // memcpy reads the bytes without needing an aligned pointer. The value depends on the
    // machine's byte order, so a hash is meaningful only within the running process.
    std::memcpy(&v, p, 8);
    h = (h ^ v) * 0x87c37b91114253d5ull;
    h ^= h >> 31;
  }
  // The remaining 0 to 7 bytes, zero-filled.
  std::uint64_t v = 0;
  std::memcpy(&v, p, n);
  h = (h ^ v) * 0x87c37b91114253d5ull;
  return Mix(h);
}

// Decodes UTF-8 into out (which must have room for text.size() code points); the number of code
// points, or none for a malformed sequence, an overlong form, a surrogate or a value beyond U+10FFFF.
std::optional<std::size_t> Decode(std::string_view text, char32_t* out) {
  std::size_t count = 0;
  for (std::size_t i = 0; i < text.size();) {
    const auto b0 = static_cast<unsigned char>(text[i]);
    if (b0 < 0x80) {
      out[count++] = b0;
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
      return std::nullopt;
    }
    // A sequence cut off by the end of the text is refused before its continuation bytes are read.
    if (i + static_cast<std::size_t>(extra) >= text.size()) return std::nullopt;
    for (int k = 1; k <= extra; ++k) {
      const auto b = static_cast<unsigned char>(text[i + k]);
      if ((b & 0xC0) != 0x80) return std::nullopt;
      // Each continuation byte adds six bits: C3 A9 starts with cp = 3 and gives (3 << 6) | 0x29 =
      // 0xE9.
      cp = (cp << 6) | (b & 0x3F);
    }
    // The smallest value that needs 1, 2 or 3 continuation bytes. Refusing smaller ones leaves one
    // spelling per code point, so encoding the decoded letters gives back exactly as many bytes as
    // were read; keys_ relies on that.
    static constexpr char32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    if (cp < kMin[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return std::nullopt;
    out[count++] = cp;
    i += static_cast<std::size_t>(extra) + 1;
  }
  return count;
}

// UTF-8 of the code points into out (room for 4 bytes each); the number of bytes.
std::size_t Encode(const char32_t* codePoints, std::size_t count, char* out) {
  std::size_t n = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const char32_t c = codePoints[i];
    if (c < 0x80) {
      out[n++] = static_cast<char>(c);
    } else if (c < 0x800) {
      out[n++] = static_cast<char>(0xC0 | (c >> 6));
      out[n++] = static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
      out[n++] = static_cast<char>(0xE0 | (c >> 12));
      out[n++] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out[n++] = static_cast<char>(0x80 | (c & 0x3F));
    } else {
      out[n++] = static_cast<char>(0xF0 | (c >> 18));
      out[n++] = static_cast<char>(0x80 | ((c >> 12) & 0x3F));
      out[n++] = static_cast<char>(0x80 | ((c >> 6) & 0x3F));
      out[n++] = static_cast<char>(0x80 | (c & 0x3F));
    }
  }
  return n;
}

// Insertion sort for up to 16 letters, which covers ordinary words with little overhead; longer
// input goes to std::sort.
void SortLetters(char32_t* letters, std::size_t count) {
  if (count > 16) return std::sort(letters, letters + count);
  for (std::size_t i = 1; i < count; ++i) {
    const char32_t v = letters[i];
    std::size_t j = i;
    for (; j > 0 && letters[j - 1] > v; --j) letters[j] = letters[j - 1];
    letters[j] = v;
  }
}

// Reusable buffers for decoding a word and writing its sorted letters.
struct Scratch {
  // Both buffers only grow, so their sizes say nothing about the current word: the count returned
  // by DecodeWord does. Sorting happens in place, and the returned key is a view into the buffer
  // that the next call overwrites.
  std::u32string letters;
  std::string key;
  // The sorted letters of code points already decoded into letters.
  std::string_view SortedKeyOfDecoded(std::size_t count) {
    SortLetters(letters.data(), count);
    if (key.size() < count * 4) key.resize(count * 4);
    return {key.data(), Encode(letters.data(), count, key.data())};
  }
  std::optional<std::size_t> DecodeWord(std::string_view word) {
    if (letters.size() < word.size()) letters.resize(word.size());
    return Decode(word, letters.data());
  }
};

// A power of two, so that `& mask` can replace a modulo, and at least twice the count, so that a
// free slot always ends a probe. 100 words give 256 slots, no words give 16.
std::size_t TableSize(std::size_t count) { return std::bit_ceil(std::max<std::size_t>(16, count * 2)); }

}  // namespace

WordDictionary::WordDictionary(std::string_view listText) : text_(listText) {
  // Must come before any offset is taken, since the entries point into the stripped text.
  if (text_.find('\r') != std::string::npos) std::erase(text_, '\r');
  // The sorted letters of a word take as many bytes as the word: each word's key is kept at the
  // word's own offset in keys_.
  keys_.assign(text_.size(), '\0');

  // Pass 1, in list order: the words, their keys and both hashes.
  Scratch scratch;
  // Kept from pass 1 so that pass 2 need not hash again. 32 bits are enough, as only the low bits
  // pick a slot.
  std::vector<std::uint32_t> wordHash;
  std::vector<std::uint32_t> keyHash;
  // An upper bound on the number of words, so the vectors do not reallocate in the loop; skipped
  // lines leave spare capacity.
  const std::size_t lines = static_cast<std::size_t>(std::count(text_.begin(), text_.end(), '\n')) + 1;
  words_.reserve(lines);
  wordHash.reserve(lines);
  keyHash.reserve(lines);
  for (std::size_t start = 0; start < text_.size();) {
    const void* found = std::memchr(text_.data() + start, '\n', text_.size() - start);
    const std::size_t end = found ? static_cast<std::size_t>(static_cast<const char*>(found) - text_.data()) : text_.size();
    const std::string_view line(text_.data() + start, end - start);
    // A cheap test on bytes that spares decoding. The test on code points below is the real one:
    // "é" has two bytes but one letter and is dropped there.
    if (line.size() >= 2) {
      const auto letters = scratch.DecodeWord(line);
      if (letters && *letters >= 2) {
        const std::string_view key = scratch.SortedKeyOfDecoded(*letters);
        // The key has the line's byte length, so it stays within the line's own range of keys_.
        std::memcpy(keys_.data() + start, key.data(), key.size());
        words_.push_back({static_cast<std::uint32_t>(start), static_cast<std::uint32_t>(line.size())});
        wordHash.push_back(static_cast<std::uint32_t>(Hash(line)));
        keyHash.push_back(static_cast<std::uint32_t>(Hash(key)));
      }
    }
    start = end + 1;
  }

  // Pass 2: the two hash tables, each slot fetched a few words ahead of its use.
  constexpr std::size_t kAhead = 16;
  const std::size_t mask = TableSize(words_.size()) - 1;
  const auto count = static_cast<std::uint32_t>(words_.size());
  wordSlots_.assign(mask + 1, 0);
  for (std::uint32_t i = 0; i < count; ++i) {
    if (i + kAhead < count) __builtin_prefetch(&wordSlots_[wordHash[i + kAhead] & mask], 1);
    // Linear probing without comparing words: a repeated word simply takes another slot, and
    // IsWord stops at the first one.
    std::size_t s = wordHash[i] & mask;
    while (wordSlots_[s] != 0) s = (s + 1) & mask;
    wordSlots_[s] = i + 1;
  }
  std::vector<std::uint32_t> groupOf(count);
  groupSlots_.assign(mask + 1, 0);
  for (std::uint32_t i = 0; i < count; ++i) {
    if (i + kAhead < count) __builtin_prefetch(&groupSlots_[keyHash[i + kAhead] & mask], 1);
    const std::string_view key(keys_.data() + words_[i].offset, words_[i].length);
    // Finds the word's group or opens one. For TEA, EAT, TEN: TEA opens group 0 under the key AET,
    // EAT matches that key and joins it, TEN opens group 1. Keys are compared in full, so two keys
    // that share a slot move apart instead of merging.
    for (std::size_t s = keyHash[i] & mask;; s = (s + 1) & mask) {
      const std::uint32_t slot = groupSlots_[s];
      if (slot == 0) {
        groupSlots_[s] = static_cast<std::uint32_t>(groups_.size()) + 1;
        groupOf[i] = static_cast<std::uint32_t>(groups_.size());
        groups_.push_back(i);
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
  // Counts are stored one place to the right, so that the running sum turns them into start
  // offsets. Groups of 2 and 1 words give {0, 2, 1}, then {0, 2, 3}; the last element closes the
  // last group.
  for (std::uint32_t g : groupOf) ++groupStart_[g + 1];
  for (std::size_t g = 0; g < groups_.size(); ++g) groupStart_[g + 1] += groupStart_[g];
  groupWords_.resize(count);
  // The next free position of each group. Filling in word order is what keeps list order within a
  // group.
  std::vector<std::uint32_t> next(groupStart_.begin(), groupStart_.end() - 1);
  for (std::uint32_t i = 0; i < count; ++i) groupWords_[next[groupOf[i]]++] = i;
}

bool WordDictionary::IsWord(std::string_view word) const {
  // A default-constructed dictionary has no slots at all, so the mask below would be meaningless.
  if (words_.empty()) return false;
  const std::size_t mask = wordSlots_.size() - 1;
  for (std::size_t s = Hash(word) & mask;; s = (s + 1) & mask) {
    const std::uint32_t slot = wordSlots_[s];
    if (slot == 0) return false;
    const Entry& e = words_[slot - 1];
    // The comparison is byte for byte, without case folding: callers must pass the word in the
    // case of the list.
    if (e.length == word.size() && std::equal(word.begin(), word.end(), text_.begin() + e.offset)) return true;
  }
}

// The hash must be Hash(key), as in the constructor; its low bits choose the first slot.
std::optional<std::uint32_t> WordDictionary::FindGroup(std::string_view key, std::uint64_t hash) const {
  if (groups_.empty()) return std::nullopt;
  const std::size_t mask = groupSlots_.size() - 1;
  for (std::size_t s = hash & mask;; s = (s + 1) & mask) {
    const std::uint32_t slot = groupSlots_[s];
    if (slot == 0) return std::nullopt;
    if (KeyOf(slot - 1) == key) return slot - 1;
  }
}

// The word itself need not be listed; if it is, it appears in the result too. The strings are
// copies, independent of the dictionary.
std::optional<std::vector<std::string>> WordDictionary::GetWords(std::string_view word) const {
  Scratch scratch;
  const auto count = scratch.DecodeWord(word);
  if (!count) return std::nullopt;
  const std::string_view key = scratch.SortedKeyOfDecoded(*count);
  const auto group = FindGroup(key, Hash(key));
  if (!group) return std::nullopt;
  std::vector<std::string> result;
  for (std::uint32_t i = groupStart_[*group]; i < groupStart_[*group + 1]; ++i) result.emplace_back(WordAt(groupWords_[i]));
  return result;
}

std::string WordDictionary::SortChars(std::string_view word) {
  Scratch scratch;
  const auto count = scratch.DecodeWord(word);
  if (!count) throw std::invalid_argument("a word that is not UTF-8 text");
  // Copied out, because the view points into the local scratch buffer.
  return std::string(scratch.SortedKeyOfDecoded(*count));
}

std::size_t WordDictionary::MemoryBytes() const {
  // Uses capacity rather than size, so the room reserved for skipped lines is counted.
  return sizeof(*this) + text_.capacity() + keys_.capacity() + words_.capacity() * sizeof(Entry) +
         groups_.capacity() * sizeof(std::uint32_t) +
         (wordSlots_.capacity() + groupSlots_.capacity() + groupStart_.capacity() + groupWords_.capacity()) *
             sizeof(std::uint32_t);
}
