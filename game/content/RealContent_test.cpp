// The puzzle code against the built content (LORVANE_RESOURCES) of English and Russian: the word
// list loads into the dictionary, slot levels can be filled through the slot rule with words the
// dictionary offers, and pack levels decode and can be solved.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/core/Resources.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/HeadlessApp.h"
#include "game/content/AllWordsService.h"
#include "game/content/CrosswordPuzzleRepository.h"
#include "game/content/LetterText.h"
#include "game/content/LevelLoader.h"
#include "game/core/AS.h"
#include "game/storage/LS.h"
#include "game/storage/SKe.h"

namespace {

// Runs each test once per language. SetUp leaves service null when it skips; the test body does
// not run then, but TearDown still does.
class RealContent : public ::testing::TestWithParam<Language> {
 protected:
  void SetUp() override {
    const char* root = std::getenv("LORVANE_RESOURCES");
    if (!root || !std::filesystem::exists(std::filesystem::path(root) / "LevelData"))
      GTEST_SKIP() << "no built content (LORVANE_RESOURCES)";
    // The old root is kept before it is replaced, so TearDown can put it back. Root, language and
    // loaded flag are all set before the service is created and stepped.
    previousRoot = engine::Resources::Root();
    engine::Resources::SetRoot(root);
    language = GetParam();
    AS::Language = language;
    LS::Set(SKe::Language, language);
    AS::HasGameLoaded = true;
    service = engine::GameObject::Create("AllWords")->AddComponent<AllWordsService>();
    app.Step(2);
  }
  void TearDown() override {
    LevelLoader::Clear();
    // After a skipped SetUp previousRoot is still empty and the root was never changed, so there
    // is nothing to restore.
    if (!previousRoot.empty()) engine::Resources::SetRoot(previousRoot);
  }

  // Fills every slot with a dictionary word made of the root word of the slot's length.
  void FillSlots(CrosswordPuzzle& puzzle) {
    const auto isWord = [&](const std::string& w) { return service->IsWord(w); };
    // A slot's key has as many digits as the slot has letters, so key "100" asks for a
    // three-letter root word. The loop ends when no unsolved slot is left. A failed ASSERT leaves
    // only this helper, not the calling test.
    while (auto next = puzzle.NextUnsolvedWordKeyUltra()) {
      const auto& roots = puzzle.UltraLevel->RootWords;
      const auto root = std::find_if(roots.begin(), roots.end(),
                                     [&](const std::string& r) { return LetterText::Length(r) == next->size(); });
      ASSERT_NE(root, roots.end()) << "no root word for slot " << *next;
      EXPECT_TRUE(service->IsWord(*root)) << *root;
      // The words used so far are passed along because a word typed twice is answered with
      // Duplicate, while the next line demands Added.
      const std::string word = service->GetRandomWordFromLetters(*root, puzzle.UltraLevel->SolvedWords);
      ASSERT_EQ(puzzle.SolveSlotWord(word, isWord), SolveWordResult::Added) << word << " in slot " << *next;
    }
    EXPECT_TRUE(puzzle.IsPuzzleCompleted());
  }

  std::filesystem::path previousRoot;
  engine::testing::HeadlessApp app;
  Language language = Language::EN;
  AllWordsService* service = nullptr;
};

TEST_P(RealContent, DictionaryLoadsTheWordList) {
  const auto text = engine::Resources::LoadText("AllWordsData/" + std::string(EnumName(language)));
  ASSERT_TRUE(text);
  // Cuts at the first CR or LF, so both line endings work; a text without a line break is taken
  // whole.
  const std::string first = text->substr(0, text->find_first_of("\r\n"));
  EXPECT_TRUE(service->IsWord(first)) << first;
  EXPECT_GT(service->Dictionary().Count(), 1000u);
  EXPECT_FALSE(service->IsWord(first + first + first));
}

TEST_P(RealContent, SlotLevelsCanBeFilled) {
  for (int level : {1, 700, 1500, 2500}) {
    SCOPED_TRACE(level);
    auto puzzle = CrosswordPuzzleRepository::CreateUltraLevel(language, level, false, false);
    ASSERT_TRUE(puzzle->UltraLevel);
    EXPECT_FALSE(app.log().Contains("is unusable"));
    FillSlots(*puzzle);
  }
}

TEST_P(RealContent, PackLevelsDecodeAndSolve) {
  const int count = LevelLoader::NumberOfLevels(language);
  ASSERT_GT(count, 0);
  // Samples the first, middle and last level: a count of 500 gives 1, 250 and 500.
  for (int n : {1, count / 2, count}) {
    SCOPED_TRACE(n);
    auto puzzle = CrosswordPuzzleRepository::CreateCrosswordPuzzle(LevelLoader::LoadLevel(language, n), std::nullopt);
    ASSERT_GT(puzzle->PositionCount(), 0);
    // Only NotExist fails here. Duplicate is accepted, since a placed word may already be solved
    // when its turn comes; the completion check after the loop proves that every cell got filled.
    for (const std::string& word : puzzle->AllWords()) {
      EXPECT_NE(puzzle->Solve(word), SolveWordResult::NotExist) << word;
    }
    EXPECT_TRUE(puzzle->IsPuzzleCompleted());
  }
}

// The language's enumerator name becomes the suffix of the test name, so a failure shows which
// language it belongs to.
INSTANTIATE_TEST_SUITE_P(EnglishAndRussian, RealContent, ::testing::Values(Language::EN, Language::RU),
                         [](const auto& info) { return std::string(EnumName(info.param)); });

}  // namespace
