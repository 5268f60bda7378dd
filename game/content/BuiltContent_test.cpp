// Checks the built resources of every language (LORVANE_RESOURCES) through the game's own loaders:
// the word list loads as the game's dictionary, a sample of crossword-pack levels loads through
// LevelLoader and is solved word by word as a puzzle, a sample of slot levels is built by the puzzle
// repository and finished by the single-play slot rule with the dictionary, and the mini levels and
// grammar questions hold what their modes read.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <unordered_set>

#include <nlohmann/json.hpp>

#include "engine/core/Resources.h"
#include "engine/testing/HeadlessApp.h"
#include "game/content/CharsLookup.h"
#include "game/content/CrosswordPuzzle.h"
#include "game/content/CrosswordPuzzleRepository.h"
#include "game/content/LetterText.h"
#include "game/content/LevelCodec.h"
#include "game/content/LevelLoader.h"
#include "game/content/WordDictionary.h"
#include "game/storage/LS.h"
#include "game/storage/SKe.h"

namespace fs = std::filesystem;

namespace {

// Without the variable, or with a folder that has no AllWordsData, there is no root, and the tests
// are skipped instead of failing.
std::optional<fs::path> ResourceRoot() {
  const char* root = std::getenv("LORVANE_RESOURCES");
  if (!root || !fs::exists(fs::path(root) / "AllWordsData")) return std::nullopt;
  return fs::path(root);
}

std::optional<std::string> Load(const std::string& resource) { return engine::Resources::LoadText(resource); }

// Holds one language's dictionary and a headless app for the checks below. SetUp validates the
// word list first, because the pack, slot and mini level checks all use it to judge words; a fatal
// failure there keeps the test body from running.
class BuiltContent : public ::testing::TestWithParam<Language> {
 protected:
  void SetUp() override {
    auto root = ResourceRoot();
    if (!root) GTEST_SKIP() << "no built resources (LORVANE_RESOURCES)";
    root_ = *root;
    language_ = GetParam();
    name_ = std::string(EnumName(language_));
    app_.emplace();
    // The root is read after the app exists and before it is replaced, so TearDown can put it
    // back. After a skip this stays empty and TearDown leaves the root alone.
    previousRoot_ = engine::Resources::Root();
    engine::Resources::SetRoot(root_);
    LS::Set(SKe::Language, language_);
    LevelLoader::Clear();
    const auto text = Load("AllWordsData/" + name_);
    ASSERT_TRUE(text) << "no word list";
    words_ = WordDictionary(*text);
    // The list as written: table letters, upper case, no duplicates.
    std::unordered_set<std::string> seen;
    std::istringstream lines(*text);
    for (std::string line; std::getline(lines, line);) {
      // Lists with Windows line ends are accepted: the carriage return is dropped before the
      // letters and duplicates are checked.
      if (!line.empty() && line.back() == '\r') line.pop_back();
      const std::u32string letters = LetterText::ToCodePoints(line);
      // A blank line in the list fails here, as does a one-letter word. The newline at the end of
      // the file does not produce an extra line.
      ASSERT_GE(letters.size(), 2u) << line;
      for (char32_t c : letters) ASSERT_TRUE(CharsLookup::Contains(language_, c)) << line;
      // Upper-casing with the language's own rules must change nothing, so a Turkish word with a
      // dotted small i would fail while one with İ passes.
      ASSERT_EQ(LetterText::ToUpper(letters, language_), letters) << line;
      // The insertion reports false when the same line was seen before, which is how a duplicate
      // is found.
      ASSERT_TRUE(seen.insert(line).second) << "twice: " << line;
    }
    ASSERT_FALSE(words_.Empty());
  }

  void TearDown() override {
    if (previousRoot_) engine::Resources::SetRoot(*previousRoot_);
    LevelLoader::Clear();
  }

  // Words must be dictionary words made from the letters; placed words inside one connected board
  // whose shared cells agree.
  void ExpectSolvable(const Level& level, int n) {
    SCOPED_TRACE("pack level " + std::to_string(n));
    std::map<char32_t, int> available;
    // Counts how often the level offers a letter. Words are checked against these counts one at a
    // time, since the letters can be used again for the next word.
    for (char32_t c : level.letters) ++available[c];
    std::map<std::pair<int, int>, char32_t> cells;
    std::map<std::pair<int, int>, int> owner;
    std::vector<int> parent;
    // Union-find over the placed words: parent holds a word index and a root is its own parent.
    // Each lookup also shortens the chain it followed. Two words belong to the same part of the
    // board when they have the same root.
    std::function<int(int)> find = [&](int i) { return parent[i] == i ? i : parent[i] = find(parent[i]); };
    for (const Word& word : level.words) {
      EXPECT_TRUE(words_.IsWord(word.Value)) << word.Value;
      std::map<char32_t, int> need;
      const auto letters = LetterText::ToCodePoints(word.Value);
      for (char32_t c : letters) ++need[c];
      // A letter the level lacks is looked up as 0 and so fails. With the letters A, B, B the word
      // ABBA needs two A but one is available, which fails as well.
      for (const auto& [c, k] : need) EXPECT_LE(k, available[c]) << word.Value;
      // Words without a place are bonus words; the dictionary and letter checks apply to them, the
      // board checks do not.
      if (!word.IsPlaced()) continue;
      const int id = static_cast<int>(parent.size());
      parent.push_back(id);
      for (std::size_t i = 0; i < letters.size(); ++i) {
        // The cell moves right for a horizontal word and down for a vertical one: the third letter
        // of a horizontal word at (2, 5) lies at (4, 5).
        const std::pair cell{word.X + (word.Direction == Direction::Horizontal ? static_cast<int>(i) : 0),
                             word.Y + (word.Direction == Direction::Vertical ? static_cast<int>(i) : 0)};
        // The first word to reach a cell sets its letter, since emplace leaves an existing entry
        // alone. A crossing word is compared with that stored letter.
        const auto [it, fresh] = cells.emplace(cell, letters[i]);
        EXPECT_EQ(it->second, letters[i]) << word.Value << " disagrees with a crossing word";
        const auto [o, first] = owner.emplace(cell, id);
        // A cell that already has an owner joins this word to it. Keeping the first owner is
        // enough, because later words through the cell are joined to the same one. Words that
        // merely lie side by side are not joined.
        if (!first) parent[find(id)] = find(o->second);
      }
    }
    // Has to be fatal: find(0) below needs at least one word. With exactly one placed word the
    // loop does not run and the board counts as connected.
    ASSERT_FALSE(parent.empty()) << "no placed word";
    for (int i = 1; i < static_cast<int>(parent.size()); ++i) EXPECT_EQ(find(i), find(0)) << "board not connected";
  }

  void CheckPack();
  void PlaySlotLevel(int n);
  void CheckSlotLevels();
  void CheckMiniLevels();
  void CheckQuestions();

  std::optional<engine::testing::HeadlessApp> app_;
  WordDictionary words_;
  fs::path root_;
  std::optional<fs::path> previousRoot_;
  Language language_{};
  std::string name_;
};

void BuiltContent::CheckPack() {
  const int count = LevelLoader::NumberOfLevels(language_);
  // The fixed sample numbers go up to 1999, so this minimum guarantees that they exist before they
  // are loaded.
  ASSERT_GE(count, 2000);
  std::vector<int> sample = {1, 2, 100, 700, 999, 1000, 1399, 1999, count};
  // Steps of 97 give 3, 100, 197 and so on below the last level. Level 100 is also in the fixed
  // list and is simply checked twice.
  for (int n = 3; n < count; n += 97) sample.push_back(n);
  for (int n : sample) {
    const Level level = LevelLoader::LoadLevel(language_, n);
    ASSERT_EQ(level.ByteArray.at(0), LevelCodec::kVersion2Mark) << "level " << n;
    ExpectSolvable(level, n);
    // Played as a puzzle: every placed word fills its cells (or finds them filled by crossings),
    // every other word is a bonus word, and the board is then complete.
    const auto puzzle = CrosswordPuzzleRepository::CreateCrosswordPuzzle(level, std::nullopt);
    for (const Word& word : level.words) {
      const SolveWordResult result = puzzle->Solve(word.Value);
      if (word.IsPlaced())
        EXPECT_TRUE(result == SolveWordResult::Added || result == SolveWordResult::Duplicate) << word.Value;
      else
        EXPECT_EQ(result, SolveWordResult::Bonusword) << word.Value;
    }
    EXPECT_TRUE(puzzle->IsPuzzleCompleted()) << "level " << n;
  }
}

void BuiltContent::CheckSlotLevels() {
  std::vector<int> sample = {1, 2, 50, 1000, 1500, 1990, 1999};
  // Steps of 89 give 3, 92, 181 and so on, spreading the sample over the levels below 1999.
  for (int n = 3; n < 1999; n += 89) sample.push_back(n);
  for (int n : sample) {
    const auto json = Load("LevelData/" + name_ + "/" + std::to_string(n));
    ASSERT_TRUE(json) << "no slot level " << n;
    // A level in the resources must start with no word solved. A missing field or malformed text
    // throws, which fails the test.
    EXPECT_TRUE(nlohmann::json::parse(*json).at("SolvedWords").empty()) << n;
    PlaySlotLevel(n);
  }
}

void BuiltContent::PlaySlotLevel(int n) {
  SCOPED_TRACE("playing slot level " + std::to_string(n));
  // Emptied so that the search for "unusable" sees messages from creating this level and not from
  // one played before.
  app_->log().Clear();
  const auto puzzle = CrosswordPuzzleRepository::CreateUltraLevel(language_, n, false, true);
  ASSERT_TRUE(puzzle && puzzle->UltraLevel);
  EXPECT_FALSE(app_->log().Contains("unusable")) << "the built-in level was replaced by a fall-back";
  std::vector<std::string> roots = puzzle->UltraLevel->RootWords;
  // The wheel shows the root word as long as the next slot; any unused dictionary word of its
  // letters fills the slot.
  for (int step = 0; const auto key = puzzle->NextUnsolvedWordKeyUltra(); ++step) {
    // Stops the loop if solving a word does not move the puzzle on to another slot; without a
    // bound such a level would never end.
    ASSERT_LT(step, 64);
    // The size of the key is the number of letters in the slot. Roots are measured in letters too
    // and not in bytes, since ÄÖÜ is 3 letters but 6 bytes in UTF-8.
    const std::size_t length = key->size();
    const auto root = std::find_if(roots.begin(), roots.end(),
                                   [&](const auto& w) { return LetterText::Length(w) == length; });
    ASSERT_NE(root, roots.end()) << "no root for slot " << *key;
    const auto candidates = words_.GetWords(*root);
    ASSERT_TRUE(candidates) << *root;
    // A reference taken anew in each step, so it shows the words solved in earlier steps. The
    // search below picks the first candidate not among them.
    const auto& used = puzzle->UltraLevel->SolvedWords;
    const auto word = std::find_if(candidates->begin(), candidates->end(), [&](const std::string& w) {
      return std::find(used.begin(), used.end(), w) == used.end();
    });
    ASSERT_NE(word, candidates->end()) << "slot " << *key << " cannot be filled from " << *root;
    ASSERT_TRUE(words_.IsWord(*word));
    const auto lock = puzzle->NextWordLock();
    // No lock and an empty lock both pass. A lock that names a word must name the candidate just
    // picked.
    ASSERT_TRUE(!lock || lock->empty() || *lock == *word);
    puzzle->SetAndSolvePositionsForWordUltra(*word);
  }
  // The loop ends when there is no unsolved slot left, and the puzzle's own completion test has to
  // agree.
  EXPECT_TRUE(puzzle->IsPuzzleCompleted());
}

void BuiltContent::CheckMiniLevels() {
  const auto text = Load("MiniLevels/" + name_);
  ASSERT_TRUE(text);
  std::map<std::size_t, int> counts;
  std::istringstream lines(*text);
  for (std::string line; std::getline(lines, line);) {
    EXPECT_TRUE(words_.IsWord(line)) << line;
    // Grouped by number of letters, not bytes. A length that never occurs is read as 0 below and
    // fails the minimum.
    ++counts[LetterText::Length(line)];
  }
  EXPECT_GE(counts[5], 300);
  EXPECT_GE(counts[6], 300);
}

void BuiltContent::CheckQuestions() {
  const auto text = Load("LanguageData/" + name_ + "/questions");
  // Questions are optional except for English: any other language without the resource passes here
  // with nothing more to check.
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
    // Two questions for the same level number fail, since the second insertion reports false.
    EXPECT_TRUE(levels.insert(q.at("LevelNo").get<int>()).second);
    // The value is not compared with anything. Reading it is the check: a missing field or one
    // that is not a number throws and fails the test.
    q.at("QuestionNo").get<int>();
  }
}

// One test per language, so its dictionary is read once.
TEST_P(BuiltContent, DecodesAndSolvesWithTheDictionary) {
  {
    // The trace names the part in which a failure happened. A fatal failure inside one check
    // leaves that function alone, so the following parts still run.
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

// The language's enum name becomes part of the test name, so a single language can be chosen with
// a test filter.
INSTANTIATE_TEST_SUITE_P(EveryLanguage, BuiltContent, ::testing::ValuesIn(AllLanguages()),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

}  // namespace
