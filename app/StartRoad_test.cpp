// End-to-end roads of a level's start: the tutorials a new player meets, the incense used at the
// start of a big level, and the targeted hint on a cell the player picks.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <sstream>
#include <string>

#include "app/GameRun.h"
#include "engine/core/Clock.h"
#include "game/core/AS.h"
#include "game/economy/FreeGoldConfig.h"
#include "game/economy/Wallet.h"
#include "game/gameplay/IncenseManager.h"
#include "game/gameplay/managers/GameplayActionsManager.h"
#include "game/gameplay/tutorials/GameplayTutorialView.h"
#include "game/gameplay/tutorials/IncenseTutorialView.h"
#include "game/gameplay/tutorials/ShuffleTutorialView.h"
#include "game/storage/LSh.h"

namespace lorvane {
namespace {

// Returns an empty folder. Each test passes its own name, so tests in one process do not share a
// preferences file, and the process id separates processes.
std::filesystem::path Folder(const std::string& name) {
  const auto folder = std::filesystem::temp_directory_path() / ("lorvane-" + name + "-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

// Turns a position into a driver command: (540, 420) becomes "tap 540 420". It has no line break
// at the end, so the caller adds one before appending another command.
std::string TapAt(engine::Vector2 at) {
  std::ostringstream tap;
  tap << "tap " << at.x << " " << at.y;
  return tap.str();
}

// No lucky wheel at these levels' starts: the wheel showed a moment ago.
void WheelShownBefore() {
  // Used in the setup callbacks, so that no wheel popup stands where a road expects a tutorial or
  // an empty popup stack.
  FreeGoldConfig::isFirstOpen = false;
  LS::Set(SKe::LuckyWheelShowTime, engine::Clock::Now());
}

TEST(StartRoad, ANewPlayerIsTaughtTheFirstWordThenTheShuffle) {
  const auto folder = Folder("start-road");
  GameRun game(folder / "preferences.sqlite");
  // This tap on the main screen starts the current level; the other roads use the same point.
  ASSERT_EQ(game.Run("tap 540 420\nwait 2"), 0);
  ASSERT_EQ(game.Screen(), "GameplayView");
  ASSERT_EQ(GameRun::TopPopup(), "GameplayTutorialView");
  EXPECT_FALSE(Bootstrap::IsGameplayLocked);  // the player drags under the tutorial
  auto* tutorial = engine::FindObjectOfType<GameplayTutorialView>();
  ASSERT_TRUE(tutorial);
  // Copied while the tutorial is open, since the popup is gone once the word has been spelled.
  const std::string taught = tutorial->word;
  ASSERT_FALSE(taught.empty());
  game.Screenshot("start-level1-tutorial.png");
  ASSERT_TRUE(game.Spell(taught)) << taught;
  game.Run("wait 1");
  EXPECT_EQ(GameRun::TopPopup(), "");
  // Plays the rest of the level one slot at a time. The guard stops after 20 words, so a level
  // that does not finish fails the next assertion instead of looping forever.
  for (int guard = 0; guard < 20 && !Bootstrap::IsLevelFinished; ++guard) ASSERT_TRUE(game.Spell(game.WordForNextSlot()));
  ASSERT_TRUE(Bootstrap::IsLevelFinished);
  // Leaves time for the finished level to end and for the main screen to return.
  game.Run("wait 8");
  ASSERT_EQ(game.Screen(), "MainView");

  ASSERT_EQ(LSh::CurrentLevel(), 2);
  ASSERT_EQ(game.Run("tap 540 420\nwait 2"), 0);
  ASSERT_EQ(GameRun::TopPopup(), "ShuffleTutorialView");
  // Unlike the first tutorial, this one locks the gameplay while it is open; pressing its button
  // must release the lock.
  EXPECT_TRUE(Bootstrap::IsGameplayLocked);
  game.Screenshot("start-level2-shuffle-tutorial.png");
  auto* shuffle = engine::FindObjectOfType<ShuffleTutorialView>();
  ASSERT_TRUE(shuffle && shuffle->gotItButton);
  ASSERT_EQ(game.Press(shuffle->gotItButton.Get()), 0);
  EXPECT_EQ(GameRun::TopPopup(), "");
  EXPECT_FALSE(Bootstrap::IsGameplayLocked);
  EXPECT_TRUE(LS::HasMilestoneReached(Milestone::ShuffleTutorialCompleted));
}

TEST(StartRoad, ABigFreshLevelUsesTheIncenseAfterItsTutorial) {
  const auto folder = Folder("incense-road");
  // Static, so the setup lambda can use it without a capture.
  static constexpr int kLevel = 40;
  GameRun game(folder / "preferences.sqlite", [](const engine::testing::HeadlessApp&) {
    AS::Language = Language::EN;
    LS::Set(SKe::Level, kLevel);
    // Equal to the level, which marks the progress animation as already played for it, so it does
    // not come before the tutorial.
    LS::Set(SKe::ProgressAnimationPlayedFor, kLevel);
    // Exactly one, so the count shows when it is spent: still 1 while the tutorial is open, 0 once
    // the button is pressed.
    LS::Set(SKe::InsenceAmount, 1);
    WheelShownBefore();
  });
  ASSERT_EQ(game.Run("tap 540 420\nwait 2"), 0);
  ASSERT_EQ(game.Broker()->LevelInformation->LevelId, kLevel);
  ASSERT_EQ(GameRun::TopPopup(), "IncenseTutorialView");
  EXPECT_EQ(LS::Get(SKe::InsenceAmount), 1);
  game.Screenshot("start-incense-tutorial.png");
  auto* box = engine::FindObjectOfType<IncenseTutorialView>();
  ASSERT_EQ(game.Press(box->gotItButton.Get()), 0);
  EXPECT_EQ(LS::Get(SKe::InsenceAmount), 0);  // used, once
  // The waits add up to 12.5 with pictures taken in between; the cells are counted only after the
  // last one, when the reveal has ended.
  game.Run("wait 3.5");
  game.Screenshot("start-incense-rising.png");
  game.Run("wait 5");
  game.Screenshot("start-incense-revealed.png");
  game.Run("wait 4");
  const CrosswordPuzzle& puzzle = *game.Broker()->LevelInformation->Puzzle;
  // Five cells must be solved in the puzzle's data and five placed on the board, so the two are
  // checked against each other.
  EXPECT_EQ(puzzle.SolvedPositions.size(), 5u);
  EXPECT_EQ(game.PlacedCells(), 5);
  EXPECT_FALSE(IncenseManager::IncenseActive);
  EXPECT_FALSE(Bootstrap::IsGameplayLocked);
  // The player plays on: the next slot takes its word.
  const std::string word = game.WordForNextSlot();
  ASSERT_TRUE(game.Spell(word)) << word;
  // More than the five revealed cells shows that a spelled word still lands on a board the incense
  // has partly filled.
  EXPECT_GT(game.PlacedCells(), 5);
}

TEST(StartRoad, TheTargetedHintRevealsTheCellThePlayerPicks) {
  const auto folder = Folder("targeted-road");
  GameRun game(folder / "preferences.sqlite", [](const engine::testing::HeadlessApp&) {
    AS::Language = Language::EN;
    LS::Set(SKe::Level, 6);
    LS::Set(SKe::ProgressAnimationPlayedFor, 6);
    // With gold in hand and no targeted hints in stock, the hint has to be bought: 400 less the
    // price of 200 leaves 200.
    LS::Set(SKe::GoldAmount, 400);
    LS::Set(SKe::TargetedHintAmount, 0);
    WheelShownBefore();
  });
  ASSERT_EQ(game.Run("tap 540 420\nwait 3"), 0);
  ASSERT_EQ(game.Screen(), "GameplayView");
  ASSERT_EQ(GameRun::TopPopup(), "");
  // Nothing switches the button on in the game; the road turns it on as a changed rule would.
  TargetedHint* hint = TargetedHint::Instance();
  ASSERT_TRUE(hint);
  EXPECT_FALSE(hint->gameObject().activeSelf());
  hint->SetEnabled(true);
  // Lets two frames run with the button active before it is pressed.
  game.Run("frames 2");
  ASSERT_EQ(game.Press(hint), 0);
  // The gold is taken as soon as the hint is lit, before a cell has been picked.
  EXPECT_TRUE(hint->isOn);
  EXPECT_EQ(LS::Get(SKe::GoldAmount), 400 - 200);
  game.Screenshot("start-targeted-hint-lit.png");
  // The last cell of the list is an arbitrary pick. Its pointer is kept so that the check after
  // the shot looks at this same cell.
  CrosswordBoxView* chosen = game.Broker()->CrosswordBoxViews.back().Get();
  ASSERT_EQ(game.Run(TapAt(chosen->transform().position()) + "\nwait 0.4"), 0);
  game.Screenshot("start-targeted-hint-shot.png");
  game.Run("wait 2");
  EXPECT_TRUE(chosen->IsPlaced);
  // The board started empty, so a count of one means that the picked cell was revealed and no
  // other.
  EXPECT_EQ(game.PlacedCells(), 1);
  EXPECT_FALSE(Bootstrap::IsGameplayLocked);
  game.Screenshot("start-targeted-hint-revealed.png");
}

}  // namespace
}  // namespace lorvane
