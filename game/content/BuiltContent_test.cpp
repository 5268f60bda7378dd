// Checks the built resources of every language (LORVANE_RESOURCES): word lists, crossword packs,
// slot levels, mini levels and grammar questions decode with the game's own format code, and a
// sample of the levels can be finished with the language's dictionary.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <numeric>
#include <set>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

#include <nlohmann/json.hpp>

#include "engine/core/Resources.h"
#include "game/content/CharsLookup.h"
#include "game/content/LetterText.h"
#include "game/content/LevelCodec.h"

namespace fs = std::filesystem;

namespace {

std::optional<fs::path> ResourceRoot() {
  const char* root = std::getenv("LORVANE_RESOURCES");
  if (!root || !fs::exists(fs::path(root) / "AllWordsData")) return std::nullopt;
  return fs::path(root);
}

std::optional<std::string> Load(const fs::path& root, const std::string& resource) {
  engine::Resources::SetRoot(root);
  return engine::Resources::LoadText(resource);
}

std::u32string Sorted(std::u32string w) {
  std::sort(w.begin(), w.end());
  return w;
}

struct Dictionary {
  std::unordered_set<std::string> words;
  std::unordered_map<std::u32string, std::vector<std::string>> anagrams;
  std::map<std::size_t, std::size_t> countByLength;
};

class BuiltContent : public ::testing::TestWithParam<Language> {
 protected:
  void SetUp() override {
    auto root = ResourceRoot();
    if (!root) GTEST_SKIP() << "no built resources (LORVANE_RESOURCES)";
    root_ = *root;
    language_ = GetParam();
    name_ = std::string(EnumName(language_));
    const auto text = Load(root_, "AllWordsData/" + name_);
    ASSERT_TRUE(text) << "no word list";
    std::istringstream lines(*text);
    for (std::string line; std::getline(lines, line);) {
      if (!line.empty() && line.back() == '\r') line.pop_back();
      const std::u32string letters = LetterText::ToCodePoints(line);
      ASSERT_GE(letters.size(), 2u) << line;
      for (char32_t c : letters) ASSERT_TRUE(CharsLookup::Contains(language_, c)) << line;
      ASSERT_EQ(LetterText::ToUpper(letters, language_), letters) << line;
      ASSERT_TRUE(dictionary_.words.insert(line).second) << "twice: " << line;
      dictionary_.anagrams[Sorted(letters)].push_back(line);
      ++dictionary_.countByLength[letters.size()];
    }
    ASSERT_FALSE(dictionary_.words.empty());
  }

  // Words must be dictionary words made from the letters; placed words inside one connected board
  // whose shared cells agree.
  void ExpectSolvable(const Level& level, int n) {
    SCOPED_TRACE("pack level " + std::to_string(n));
    std::map<char32_t, int> available;
    for (char32_t c : level.letters) ++available[c];
    std::map<std::pair<int, int>, char32_t> cells;
    std::map<std::pair<int, int>, int> owner;
    std::vector<int> parent;
    std::function<int(int)> find = [&](int i) { return parent[i] == i ? i : parent[i] = find(parent[i]); };
    for (const Word& word : level.words) {
      EXPECT_TRUE(dictionary_.words.contains(word.Value)) << word.Value;
      std::map<char32_t, int> need;
      const auto letters = LetterText::ToCodePoints(word.Value);
      for (char32_t c : letters) ++need[c];
      for (const auto& [c, k] : need) EXPECT_LE(k, available[c]) << word.Value;
      if (!word.IsPlaced()) continue;
      const int id = static_cast<int>(parent.size());
      parent.push_back(id);
      for (std::size_t i = 0; i < letters.size(); ++i) {
        const std::pair cell{word.X + (word.Direction == Direction::Horizontal ? static_cast<int>(i) : 0),
                             word.Y + (word.Direction == Direction::Vertical ? static_cast<int>(i) : 0)};
        const auto [it, fresh] = cells.emplace(cell, letters[i]);
        EXPECT_EQ(it->second, letters[i]) << word.Value << " disagrees with a crossing word";
        const auto [o, first] = owner.emplace(cell, id);
        if (!first) parent[find(id)] = find(o->second);
      }
    }
    ASSERT_FALSE(parent.empty()) << "no placed word";
    for (int i = 1; i < static_cast<int>(parent.size()); ++i) EXPECT_EQ(find(i), find(0)) << "board not connected";
  }

  // Plays a slot level by the game's rule: slots in ascending key order, each filled with an unused
  // dictionary word made of all the letters of the root word of its length.
  void ExpectFinishable(const std::string& json, int n) {
    SCOPED_TRACE("slot level " + std::to_string(n));
    const auto j = nlohmann::json::parse(json);
    ASSERT_TRUE(j.at("SolvedWords").empty());
    std::vector<std::string> roots = j.at("RootWords").get<std::vector<std::string>>();
    std::stable_sort(roots.begin(), roots.end(),
                     [](const auto& a, const auto& b) { return LetterText::Length(a) < LetterText::Length(b); });
    std::vector<std::vector<int>> lines;
    for (const auto& line : j.at("Structure").at("Lines")) lines.push_back(line.at("WordLengths").get<std::vector<int>>());
    ASSERT_FALSE(lines.empty());
    std::stable_sort(lines.begin(), lines.end(), [](const auto& a, const auto& b) { return a.front() < b.front(); });
    std::vector<std::pair<long, int>> slots;
    std::set<long> keys;
    for (std::size_t r = 0; r < lines.size(); ++r) {
      int c = 0;
      for (int length : lines[r]) {
        ASSERT_GE(length, 2);
        ASSERT_LE(length, 9);
        long key = 1;
        for (int i = 1; i < length; ++i) key *= 10;
        key += 10 * static_cast<long>(r) + c;
        ASSERT_EQ(std::to_string(key).size(), static_cast<std::size_t>(length)) << key;
        ASSERT_TRUE(keys.insert(key).second) << "key twice: " << key;
        slots.emplace_back(key, length);
        c += length + 1;
      }
    }
    std::sort(slots.begin(), slots.end());
    std::set<std::string> used;
    for (const auto& [key, length] : slots) {
      const auto root = std::find_if(roots.begin(), roots.end(),
                                     [&](const auto& w) { return LetterText::Length(w) == static_cast<std::size_t>(length); });
      ASSERT_NE(root, roots.end()) << "no root word of length " << length;
      ASSERT_TRUE(dictionary_.words.contains(*root)) << *root;
      const auto& words = dictionary_.anagrams[Sorted(LetterText::ToCodePoints(*root))];
      const auto word = std::find_if(words.begin(), words.end(), [&](const auto& w) { return !used.contains(w); });
      ASSERT_NE(word, words.end()) << "slot " << key << " cannot be filled from " << *root;
      used.insert(*word);
    }
  }

  void CheckPack();
  void CheckSlotLevels();
  void CheckMiniLevels();
  void CheckQuestions();

  fs::path root_;
  Language language_{};
  std::string name_;
  Dictionary dictionary_;
};

void BuiltContent::CheckPack() {
  const auto blob = Load(root_, "LanguageData/" + name_ + "/" + name_);
  const auto offsetBytes = Load(root_, "LanguageData/" + name_ + "/" + name_ + "_offsets");
  ASSERT_TRUE(blob && offsetBytes);
  std::vector<std::int32_t> offsets(offsetBytes->size() / 4);
  for (std::size_t i = 0; i < offsets.size(); ++i) {
    std::uint32_t v = 0;
    for (int b = 0; b < 4; ++b) v |= static_cast<std::uint32_t>(static_cast<unsigned char>((*offsetBytes)[4 * i + b])) << (8 * b);
    offsets[i] = static_cast<std::int32_t>(v);
  }
  const int count = static_cast<int>(offsets.size());
  ASSERT_GE(count, 2000);
  std::vector<int> sample = {1, 2, 100, 700, 999, 1000, 1399, 1999, count};
  for (int n = 3; n < count; n += 97) sample.push_back(n);
  for (int n : sample) {
    // Level n runs from offset[n - 1] to offset[n], the last one to the end of the blob.
    const std::size_t begin = static_cast<std::size_t>(offsets[n - 1]);
    const std::size_t end = n < count ? static_cast<std::size_t>(offsets[n]) : blob->size();
    ASSERT_LT(begin, end);
    const auto* data = reinterpret_cast<const std::uint8_t*>(blob->data());
    const std::span<const std::uint8_t> bytes(data + begin, end - begin);
    ASSERT_EQ(bytes[0], LevelCodec::kVersion2Mark);
    const auto decoded = LevelCodec::Decode(language_, bytes);
    ASSERT_TRUE(decoded) << "level " << n << ": " << decoded.error;
    ExpectSolvable(*decoded.level, n);
  }
}

void BuiltContent::CheckSlotLevels() {
  std::vector<int> sample = {1, 2, 50, 1000, 1500, 1990, 1999};
  for (int n = 3; n < 1999; n += 89) sample.push_back(n);
  for (int n : sample) {
    const auto json = Load(root_, "LevelData/" + name_ + "/" + std::to_string(n));
    ASSERT_TRUE(json) << "no slot level " << n;
    ExpectFinishable(*json, n);
  }
}

void BuiltContent::CheckMiniLevels() {
  const auto text = Load(root_, "MiniLevels/" + name_);
  ASSERT_TRUE(text);
  std::map<std::size_t, int> counts;
  std::istringstream lines(*text);
  for (std::string line; std::getline(lines, line);) {
    EXPECT_TRUE(dictionary_.words.contains(line)) << line;
    ++counts[LetterText::Length(line)];
  }
  EXPECT_GE(counts[5], 300);
  EXPECT_GE(counts[6], 300);
}

void BuiltContent::CheckQuestions() {
  const auto text = Load(root_, "LanguageData/" + name_ + "/questions");
  if (!text) {
    EXPECT_NE(language_, Language::EN) << "English has questions";
    return;
  }
  const auto list = nlohmann::json::parse(*text);
  if (language_ == Language::EN) {
    EXPECT_GE(list.size(), 220u);
  }
  std::set<int> levels;
  for (const auto& q : list) {
    EXPECT_FALSE(q.at("Question").get<std::string>().empty());
    EXPECT_NE(q.at("CorrectAnswer").get<std::string>(), q.at("WrongAnswer").get<std::string>());
    EXPECT_EQ(q.at("Language").get<int>(), static_cast<int>(language_));
    EXPECT_TRUE(levels.insert(q.at("LevelNo").get<int>()).second);
    q.at("QuestionNo").get<int>();
  }
}

// One test per language, so its dictionary is read once.
TEST_P(BuiltContent, DecodesAndSolvesWithTheDictionary) {
  {
    SCOPED_TRACE("crossword pack");
    CheckPack();
  }
  {
    SCOPED_TRACE("slot levels");
    CheckSlotLevels();
  }
  {
    SCOPED_TRACE("mini levels");
    CheckMiniLevels();
  }
  {
    SCOPED_TRACE("grammar questions");
    CheckQuestions();
  }
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, BuiltContent, ::testing::ValuesIn(AllLanguages()),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

}  // namespace
