/*
 * Checks the text forms of the progress on their own first, then the way through storage with real
 * slot puzzles. The storage tests build a puzzle, set the game mode, save, and read back both the
 * raw entries and the parsed values. They depend on the order of their steps, since each one
 * builds on what the earlier ones stored.
 */
#include "game/content/SinglePlayerProgress.h"

#include <gtest/gtest.h>

#include "game/content/ContentTestFixture_test.h"
#include "game/content/CrosswordPuzzleRepository.h"
#include "game/gameplay/Bootstrap.h"
#include "game/storage/LS.h"
#include "game/storage/LSh.h"
#include "game/storage/SKe.h"

namespace {

class SinglePlayerProgressTest : public ContentTestFixture {
 protected:
  // Takes the rows as JSON objects separated by commas. Each call overwrites the same level 4
  // file, so a second call gives a new layout under the same level number. The root words have 2,
  // 3 and 4 letters, so only slots of these lengths are usable.
  std::shared_ptr<CrosswordPuzzle> SlotPuzzle(const std::string& lines) {
    WriteResource("LevelData/EN/4.json", R"({"RootWords":["AT","CAT","SCAT"],"Structure":{"Lines":[)" + lines + "]}}");
    return CrosswordPuzzleRepository::CreateUltraLevel(Language::EN, 4, false, false);
  }
};

TEST_F(SinglePlayerProgressTest, ParsingTheStoredCells) {
  struct Case {
    std::optional<std::string> text;
    CellList cells;
  };
  const std::vector<Case> cases = {
      {std::nullopt, {}},
      {"", {}},
      {"3,0;4,0", {{3, 0}, {4, 0}}},
      {"-1,12", {{-1, 12}}},
      {"3,0;", {}},     // an empty last piece spoils all
      {"3,0,1", {}},    // three parts
      {"3,0;a,1", {}},  // not a number
      {"3;4", {}},
      {"3,0;99999999999,1", {}},  // beyond 32 bits
  };
  for (const auto& c : cases) EXPECT_EQ(SinglePlayerProgress::ParseUncoveredLetters(c.text), c.cells) << c.text.value_or("(none)");
  EXPECT_EQ(SinglePlayerProgress::SerializeUncoveredLetters({{3, 0}, {4, 0}}), "3,0;4,0");
  EXPECT_EQ(SinglePlayerProgress::SerializeUncoveredLetters({}), "");
}

TEST_F(SinglePlayerProgressTest, BonusWordsAndSecretWordTexts) {
  struct Case {
    std::string stored;
    std::vector<std::string> words;
  };
  // The trailing separator yields an empty word here, whereas in the stored cells it makes the
  // whole text invalid.
  for (const Case& c : std::vector<Case>{{"", {}}, {"CAT|DOG", {"CAT", "DOG"}}, {"CAT|", {"CAT", ""}}}) {
    LS::Set(SKe::FoundBonusWords, c.stored);
    EXPECT_EQ(SinglePlayerProgress::FoundBonusWords(), c.words) << c.stored;
  }
  InsertionOrderedMap<std::string, InsertionOrderedMap<Cell, char32_t>> secrets;
  // Cyrillic letters take two bytes each in UTF-8, so this shows that a cell holds a whole letter
  // and not a byte.
  secrets["ДА"].InsertOrAssign(Cell(1, 0), U'Д');
  secrets["ДА"].InsertOrAssign(Cell(1, 1), U'А');
  const std::string text = SinglePlayerProgress::SerializeSecretWords(secrets);
  EXPECT_EQ(text, "ДА;1;0;Д|ДА;1;1;А|");
  // The text ends in "|"; the empty piece behind it must not become a word, or the maps would
  // differ.
  EXPECT_EQ(SinglePlayerProgress::ParseSecretWords(text), secrets);
  EXPECT_EQ(SinglePlayerProgress::SerializeSecretWords(std::nullopt), "");
  EXPECT_TRUE(SinglePlayerProgress::ParseSecretWords("||nosemicolon|").empty());
}

TEST_F(SinglePlayerProgressTest, SaveRestoreAndClear) {
  auto puzzle = SlotPuzzle(R"({"WordLengths":[3]},{"WordLengths":[4]})");
  // CAT fits the first row, whose slot has the key 10^2 + 10*0 + 0 = 100. That explains the three
  // cells in row 0 and the lock "100" expected below.
  puzzle->SetAndSolvePositionsForWordUltra("CAT");
  puzzle->SolvedBonusWords = {"TA", "AT"};

  // Mini-game mode comes first, while nothing is stored yet; after a single-play save the empty
  // result would prove nothing.
  Bootstrap::GameMode = GameMode::MiniGame;
  SinglePlayerProgress::SaveLevelProgress(*puzzle);
  EXPECT_TRUE(SinglePlayerProgress::FoundPositions().empty());  // only single play saves

  Bootstrap::GameMode = GameMode::SinglePlayer;
  SinglePlayerProgress::SaveLevelProgress(*puzzle);
  EXPECT_EQ(LS::Get(SKe::FoundPositions), "0,0;1,0;2,0");
  EXPECT_EQ(LS::Get(SKe::FoundBonusWords), "TA|AT");
  EXPECT_EQ(SinglePlayerProgress::FoundPositions(), (CellList{{0, 0}, {1, 0}, {2, 0}}));
  const auto locks = SinglePlayerProgress::LockedWords();
  ASSERT_TRUE(locks);
  EXPECT_EQ(locks->At("CAT"), "100");

  // Restored onto a level whose layout differs: the lock's slot is not there, nothing breaks.
  auto other = SlotPuzzle(R"({"WordLengths":[2]})");
  other->SetLockedWords(*locks);
  // The only slot now has the key 10^1 + 0 + 0 = 10. Its first cell still shows the key's digit 1,
  // so the lock for slot 100 filled in no letter.
  EXPECT_EQ(other->GetLetterAtPosition(Cell(0, 0)), U'1');
  EXPECT_EQ(other->NextWordLock(), std::nullopt);

  // Another language has its own level and progress.
  LSh::SetLanguage(Language::DE);
  EXPECT_TRUE(SinglePlayerProgress::FoundPositions().empty());
  EXPECT_EQ(LS::Get(SKe::Level), 1);
  // SetLevel also clears progress, but only that of the current language: the three English cells
  // are still there after switching back.
  SinglePlayerProgress::SetLevel(9);
  LSh::SetLanguage(Language::EN);
  EXPECT_EQ(SinglePlayerProgress::FoundPositions().size(), 3u);

  LS::Set(SKe::Level, 41);
  SinglePlayerProgress::LevelCompleted();
  EXPECT_EQ(LS::Get(SKe::Level), 42);
  EXPECT_EQ(LS::Get(SKe::FoundPositions), "");
  EXPECT_EQ(LS::Get(SKe::FoundBonusWords), "");
  EXPECT_FALSE(SinglePlayerProgress::LockedWords());
  // Completing the English level must leave the German level number alone.
  EXPECT_EQ(LS::GetByLanguage(SKe::Level, Language::DE), 9);
}

// Locks come back in the order they were set, not sorted: the slot a word is locked to last wins.
TEST_F(SinglePlayerProgressTest, WordLocksComeBackInTheOrderTheyWereSet) {
  Bootstrap::GameMode = GameMode::SinglePlayer;
  auto locked = SlotPuzzle(R"({"WordLengths":[3]},{"WordLengths":[3]},{"WordLengths":[4]})");
  // The order is chosen to match no sorting: by word it would be ACT, CAT, TAC, and by slot key
  // CAT, TAC, ACT.
  locked->AddWordLock("101", "TAC");
  locked->AddWordLock("100", "CAT");
  locked->AddWordLock("102", "ACT");
  SinglePlayerProgress::SaveLevelProgress(*locked);
  const auto order = SinglePlayerProgress::LockedWords();
  ASSERT_TRUE(order);
  EXPECT_EQ(order->Keys(), (std::vector<std::string>{"TAC", "CAT", "ACT"}));
  EXPECT_EQ(*order, locked->LockedWordsUltra);
}

}  // namespace
