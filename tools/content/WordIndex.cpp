/*
 * The constructor builds every lookup table once, and the const queries then read them, so a
 * returned reference lasts as long as the index. A word is passed around as its position in
 * words_, which must arrive sorted: the common words are found by binary search and "table order"
 * means ascending position. Anagram classes are keyed by a word's sorted letters, and WordsFrom
 * meets them by building such keys itself.
 */
#include "tools/content/WordIndex.h"

#include <algorithm>
#include <functional>

namespace {
const std::vector<int> kNone;
const std::vector<std::vector<int>> kNoClasses;
}  // namespace

WordIndex::WordIndex(std::vector<Code> words, const std::vector<Code>& common) : words_(std::move(words)) {
  set_.reserve(words_.size());
  anagrams_.reserve(words_.size());
  for (int i = 0; i < static_cast<int>(words_.size()); ++i) {
    const Code& w = words_[i];
    set_.insert(w);
    if (byLength_.size() <= w.size()) byLength_.resize(w.size() + 1);
    byLength_[w.size()].push_back(i);
    anagrams_[SortedKey(w)].push_back(i);
  }
  if (!common.empty()) {
    common_.assign(words_.size(), false);
    commonByLength_.resize(byLength_.size());
    for (const Code& w : common) {
      // A common word that is not in the table is skipped, so its length below always has a slot
      // in commonByLength_.
      const auto it = std::lower_bound(words_.begin(), words_.end(), w);
      if (it == words_.end() || *it != w) continue;
      const int id = static_cast<int>(it - words_.begin());
      common_[static_cast<std::size_t>(id)] = true;
      commonByLength_[w.size()].push_back(id);
    }
    for (auto& list : commonByLength_) std::sort(list.begin(), list.end());
  }
  classes_.resize(byLength_.size());
  for (const auto& [key, members] : anagrams_) classes_[key.size()].push_back(members);
  // The hash map yields classes in no fixed order, so this sort makes the result repeatable.
  // Members were added by rising index, so front() is a class's first word and differs between
  // classes.
  for (auto& list : classes_)
    std::sort(list.begin(), list.end(), [](const std::vector<int>& a, const std::vector<int>& b) {
      if (a.size() != b.size()) return a.size() > b.size();
      return a.front() < b.front();
    });
}

const std::vector<int>& WordIndex::OfLength(std::size_t length) const {
  return length < byLength_.size() ? byLength_[length] : kNone;
}

const std::vector<int>& WordIndex::CommonOfLength(std::size_t length) const {
  if (common_.empty()) return OfLength(length);
  return length < commonByLength_.size() ? commonByLength_[length] : kNone;
}

const std::vector<int>& WordIndex::Anagrams(std::string_view word) const {
  const auto it = anagrams_.find(SortedKey(word));
  return it == anagrams_.end() ? kNone : it->second;
}

const std::vector<std::vector<int>>& WordIndex::ClassesOfLength(std::size_t length) const {
  return length < classes_.size() ? classes_[length] : kNoClasses;
}

std::vector<int> WordIndex::WordsFrom(std::string_view letters, std::size_t minLength) const {
  // Distinct letters with their counts; every choice of a count per letter is one sub-multiset.
  const Code sorted = SortedKey(letters);
  std::vector<std::pair<char, int>> groups;
  for (char c : sorted) {
    if (!groups.empty() && groups.back().first == c) ++groups.back().second;
    else groups.emplace_back(c, 1);
  }
  std::vector<int> found;
  Code key;
  std::function<void(std::size_t)> walk = [&](std::size_t g) {
    if (g == groups.size()) {
      if (key.size() >= minLength) {
        const auto it = anagrams_.find(key);
        if (it != anagrams_.end()) found.insert(found.end(), it->second.begin(), it->second.end());
      }
      return;
    }
    const std::size_t before = key.size();
    // Letters AAB give the groups A×2 and B×1, so 3 × 2 = 6 keys are tried, the empty one
    // included. Groups follow sorted order, so each key is already in SortedKey form. The loop
    // pushes one letter more than the count, which the resize removes.
    for (int n = 0; n <= groups[g].second; ++n) {
      walk(g + 1);
      key.push_back(groups[g].first);
    }
    key.resize(before);
  };
  walk(0);
  std::sort(found.begin(), found.end(), [&](int a, int b) {
    if (words_[a].size() != words_[b].size()) return words_[a].size() > words_[b].size();
    return a < b;
  });
  return found;
}
