/*
 * Tests the hint against small hand-made boards with a real wallet, word service and puzzle, and a
 * stub broker in place of the game's. SlotLevel builds a single-play board and Crossword a
 * crossword one; both go through Use, which hands the puzzle to the broker and creates its boxes.
 * Presses go through Execute, and the tests then compare the revealed letters, the locks and what
 * was paid.
 */
#include "game/gameplay/powerups/Hint.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "game/content/AllWordsService.h"
#include "game/content/ContentTestFixture_test.h"
#include "game/content/CrosswordPuzzle.h"
#include "game/content/CrosswordPuzzleRepository.h"
#include "game/content/LetterText.h"
#include "game/economy/ShopPopupView.h"
#include "game/economy/Wallet.h"
#include "game/gameplay/Bootstrap.h"
#include "game/gameplay/GameBroker.h"
#include "game/gameplay/ui/CrosswordBoxView.h"
#include "game/gameplay/ui/CrosswordLetterView.h"
#include "game/storage/LS.h"
#include "game/storage/SKe.h"

namespace {

// A broker over a hand-made board: a reveal marks the cell solved and its view placed.
class BoardBroker : public GameBroker {
 public:
  BoardBroker() = default;
  BoardBroker(const BoardBroker&) = default;
  void Initialize() override {}
  void SolveWord(const std::string&) override {}
  CrosswordBoxView* SolvePosition(engine::Vector2Int position, bool, bool) override {
    CrosswordPuzzle& puzzle = *LevelInformation->Puzzle;
    const char32_t letter = puzzle.GetLetterAtPosition(position);
    // A blank letter reveals nothing, as in a slot without a lock, so a hint that skipped its lock
    // would show up as a missing entry in revealed.
    if (letter == U' ') return nullptr;
    puzzle.SolvePosition(position);
    revealed.push_back(LetterText::ToUtf8(letter));
    // Used without a null check: Use creates a box for each cell of its 4 by 2 grid, and both
    // boards lie inside it.
    CrosswordBoxView* box = GetBoxAtPosition(position);
    box->IsPlaced = true;
    return box;
  }
  void SolvePositions(const std::vector<engine::Vector2Int>&) override {}
  bool CheckCompleted() override { return LevelInformation->Puzzle->IsPuzzleCompleted(); }
  void CompleteTheGame(bool, bool) override {}
  void ExitTheGame() override {}

  std::vector<std::string> revealed;  // the letters shown, in order
};

// Each test gets its own word list, wallet, broker and hint button, with the broker set as the
// current one, because Hint finds it through Bootstrap.
class HintTest : public ContentTestFixture {
 protected:
  HintTest() {
    // CAT, ACT and TAC are the only three-letter words, so a lock drawn for a three-letter slot
    // must be one of them.
    WriteResource("AllWordsData/EN.txt", "CAT\nACT\nTAC\nTO\n");
    engine::GameObject::Create("AllWordsService")->AddComponent<AllWordsService>();
    AS::HasGameLoaded = true;
    wallet = engine::GameObject::Create("Wallet")->AddComponent<Wallet>();
    broker = engine::GameObject::Create("Broker")->AddComponent<BoardBroker>();
    hint = engine::GameObject::Create("Hint")->AddComponent<Hint>();
    // A few frames let the new components start before they are used.
    app.Step(3);
    // The button begins switched off, and Execute ignores presses until this call.
    hint->SetEnabled(true);
    Bootstrap::CurrentBroker = broker;
  }

  // Single play: two three-letter slots (keys "100" and "110") on rows 0 and 1, root word CAT.
  std::shared_ptr<CrosswordPuzzle> SlotLevel(std::vector<std::string> used = {}) {
    auto puzzle = std::make_shared<CrosswordPuzzle>();
    puzzle->Lookup.InsertOrAssign("100", CellList{{0, 0}, {1, 0}, {2, 0}});
    puzzle->Lookup.InsertOrAssign("110", CellList{{0, 1}, {1, 1}, {2, 1}});
    puzzle->PositionToLetter = CrosswordPuzzleRepository::GetPositionToLetter(puzzle->Lookup);
    puzzle->UltraLevel = std::make_shared<UltraLevel>();
    // TO comes first on purpose: the three-letter slots get CAT only if the root is chosen by
    // length and not by position.
    puzzle->UltraLevel->RootWords = {"TO", "CAT"};
    puzzle->UltraLevel->SolvedWords = std::move(used);
    Bootstrap::GameMode = GameMode::SinglePlayer;
    return Use(puzzle);
  }
  // A crossword: CAT across row 0, TO down from its T; words keyed by themselves.
  std::shared_ptr<CrosswordPuzzle> Crossword() {
    auto puzzle = std::make_shared<CrosswordPuzzle>();
    puzzle->Lookup.InsertOrAssign("CAT", CellList{{0, 0}, {1, 0}, {2, 0}});
    puzzle->Lookup.InsertOrAssign("TO", CellList{{2, 0}, {2, 1}});
    puzzle->PositionToLetter = CrosswordPuzzleRepository::GetPositionToLetter(puzzle->Lookup);
    Bootstrap::GameMode = GameMode::Challenge;
    return Use(puzzle);
  }
  std::shared_ptr<CrosswordPuzzle> Use(std::shared_ptr<CrosswordPuzzle> puzzle) {
    LevelInformation information;
    information.Puzzle = puzzle;
    broker->LevelInformation = information;
    // One test calls Use several times, and boxes left from an earlier board would stand at the
    // same positions with old flags.
    broker->CrosswordBoxViews.clear();
    for (int y = 0; y < 2; ++y)
      for (int x = 0; x < 4; ++x) {
        auto* box = engine::GameObject::Create("Box")->AddComponent<CrosswordBoxView>();
        box->Position = {x, y};
        // Cells without a letter entry are empty, such as the whole of column 3 on both boards,
        // and the hint must never draw them.
        box->IsEmpty = !puzzle->PositionToLetter.Contains(box->Position);
        broker->CrosswordBoxViews.emplace_back(box);
      }
    return puzzle;
  }
  static std::string LockOf(const CrosswordPuzzle& puzzle, const std::string& key) {
    for (const auto& [word, slot] : puzzle.LockedWordsUltra)
      if (slot == key) return word;
    return "";
  }

  Wallet* wallet = nullptr;
  BoardBroker* broker = nullptr;
  Hint* hint = nullptr;
};

TEST_F(HintTest, SinglePlayLocksAWordOnceAndRevealsItsLettersPaidByHintThenGold) {
  auto puzzle = SlotLevel();
  // A hint costs 100 gold, so 150 pays for one: the first press uses the owned hint, the second
  // leaves 50, the third falls short.
  LS::Set(SKe::GoldAmount, 150);
  LS::Set(SKe::HintAmount, 1);

  hint->Execute();  // the owned hint pays
  const std::string locked = LockOf(*puzzle, "100");
  EXPECT_TRUE(locked == "CAT" || locked == "ACT" || locked == "TAC") << locked;
  ASSERT_EQ(broker->revealed.size(), 1u);
  // Which of the three letters appears is random, so the test only asks that it belongs to the
  // locked word.
  EXPECT_NE(locked.find(broker->revealed[0]), std::string::npos);
  EXPECT_EQ(LS::Get(SKe::HintAmount), 0);
  EXPECT_EQ(LS::Get(SKe::GoldAmount), 150);

  hint->Execute();  // gold pays; the same lock serves
  EXPECT_EQ(LockOf(*puzzle, "100"), locked);
  EXPECT_EQ(puzzle->LockedWordsUltra.size(), 1u);
  EXPECT_EQ(broker->revealed.size(), 2u);
  EXPECT_EQ(LS::Get(SKe::GoldAmount), 50);
  int lockLines = 0;
  for (const auto& line : app.log().Lines()) lockLines += line.text.find("Word locked ") != std::string::npos;
  // Two presses with a single lock line show that the second one reused the word instead of
  // drawing again.
  EXPECT_EQ(lockLines, 1);

  hint->Execute();  // short of gold: the shop, nothing revealed
  EXPECT_EQ(broker->revealed.size(), 2u);
  EXPECT_EQ(LS::Get(SKe::GoldAmount), 50);
  EXPECT_TRUE(ShopPopupView::NoGoldContext);
}

TEST_F(HintTest, NothingIsChargedWhenThereIsNothingToRevealOrNoWordToLock) {
  // Each row sets up one way for a press to succeed or fail. The purse is the same in all of them,
  // 1 hint and 500 gold, so any charge comes from the press itself.
  struct Case {
    const char* name;
    std::vector<std::string> used;
    std::vector<std::string> roots;
    bool rootLockedElsewhere;
    bool solveAll;
    bool revealed;
    std::string lock;  // the lock of slot "100" afterwards
  };
  const std::vector<Case> cases = {
      // Every word of the root's letters is used: the root word itself still gives the slot letters.
      {"no word left", {"ACT", "TAC", "CAT"}, {"CAT"}, false, false, true, "CAT"},
      // ... unless the root word is another slot's word already: the draw fails.
      {"failed draw", {"ACT", "TAC", "CAT"}, {"CAT"}, true, false, false, ""},
      {"no root word of the length", {}, {"TO"}, false, false, false, ""},
      {"level complete", {}, {"CAT"}, false, true, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto puzzle = SlotLevel(c.used);
    puzzle->UltraLevel->RootWords = c.roots;
    // Takes away the last fallback: the dictionary words are used up, and the root already belongs
    // to "110".
    if (c.rootLockedElsewhere) puzzle->AddWordLock("110", "CAT");
    if (c.solveAll)
      for (const auto& [cell, letter] : puzzle->PositionToLetter) puzzle->SolvePosition(cell);
    // The broker is shared by all rows, so letters revealed in an earlier row must not count in
    // this one.
    broker->revealed.clear();
    LS::Set(SKe::HintAmount, 1);
    LS::Set(SKe::GoldAmount, 500);
    hint->Execute();
    EXPECT_EQ(!broker->revealed.empty(), c.revealed);
    // The owned hint is spent exactly when a letter was revealed; gold stays at 500 either way,
    // since the hint would pay first.
    EXPECT_EQ(LS::Get(SKe::HintAmount), c.revealed ? 0 : 1);
    EXPECT_EQ(LS::Get(SKe::GoldAmount), 500);
    EXPECT_EQ(LockOf(*puzzle, "100"), c.lock);
  }
}

TEST_F(HintTest, CrosswordRevealsTheFirstUnsolvedPlacedWordWithoutLocking) {
  auto puzzle = Crossword();
  // With no owned hints, gold pays for each press, which makes the number of charges visible: 3
  // presses take 1000 to 700.
  LS::Set(SKe::HintAmount, 0);
  LS::Set(SKe::GoldAmount, 1000);
  for (int press = 0; press < 3; ++press) hint->Execute();
  EXPECT_EQ(broker->revealed.size(), 3u);  // C, A and T in some order
  // Three presses solve CAT completely because a cell already shown is no longer a candidate, so
  // none is drawn twice.
  EXPECT_TRUE(puzzle->IsSolved("CAT"));
  EXPECT_TRUE(puzzle->LockedWordsUltra.empty());
  EXPECT_EQ(LS::Get(SKe::GoldAmount), 700);

  hint->Execute();  // TO's T is shown already: its O is the only hidden cell
  ASSERT_EQ(broker->revealed.size(), 4u);
  EXPECT_EQ(broker->revealed.back(), "O");
  EXPECT_EQ(LS::Get(SKe::GoldAmount), 600);

  hint->Execute();  // complete: free and silent
  EXPECT_EQ(broker->revealed.size(), 4u);
  EXPECT_EQ(LS::Get(SKe::GoldAmount), 600);
}

TEST_F(HintTest, ASwitchedOffButtonDoesNothing) {
  SlotLevel();
  // An owned hint is provided, so the unchanged count shows that the press was ignored and not
  // merely unaffordable.
  LS::Set(SKe::HintAmount, 1);
  hint->SetEnabled(false);
  hint->Execute();
  EXPECT_TRUE(broker->revealed.empty());
  EXPECT_EQ(LS::Get(SKe::HintAmount), 1);
  EXPECT_FALSE(hint->gameObject().activeSelf());
}

}  // namespace
