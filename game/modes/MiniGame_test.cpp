// The mini game on the game's own gameplay screen: its clock and free reveals, its reward, leaving
// and coming back, and back in the wait after the word is found.
#include <gtest/gtest.h>

#include "game/config/GemConfig.h"
#include "game/content/LetterText.h"
#include "game/gameplay/GameplayScene_test.h"
#include "game/gameplay/ui/CrosswordBoxView.h"
#include "game/gameplay/ui/LevelCompleteView.h"
#include "game/modes/MiniGameBroker.h"
#include "game/modes/MiniGameCompleteView.h"
#include "game/modes/MiniLevelService.h"
#include "game/storage/LS.h"
#include "game/ui/SplashView.h"
#include "game/storage/SKe.h"
#include "game/ui/ProgressItem.h"

namespace {

// Drives the real gameplay screen, with the broker reached through the view. Each Open shows the
// screen again, so a test that opens twice must take the new broker pointer.
class MiniGameTest : public ::testing::Test, public GameplaySceneFixture {
 protected:
  // Level and mode have to be stored before the navigation, because the screen picks its broker
  // from them while it opens. The result is null when another kind of broker was made, so the
  // tests assert it before use.
  MiniGameBroker* Open(int level = 4) {
    SplashView::Instant = true;  // no new-location sequence before the screen
    LS::Set(SKe::Level, level);
    Bootstrap::GameMode = GameMode::MiniGame;
    navigation->ToScreen<GameplayView>();
    app.Step(3);
    return dynamic_cast<MiniGameBroker*>(view->Broker());
  }
  int Revealed(MiniGameBroker* broker) const {
    int placed = 0;
    // The condition groups as (box && box->IsPlaced) ? 1 : 0, so an empty slot counts as zero and
    // is never dereferenced.
    for (const auto& box : broker->CrosswordBoxViews) placed += box && box->IsPlaced ? 1 : 0;
    return placed;
  }
  std::string Shown(MiniGameBroker* broker) const { return broker->timerText->text(); }
  // The reward with no letter given away: a stored MaxWheelLetter of 5 pays six times the
  // multiplier.
  int Full() const { return GemConfig::MiniGameWheelLetterMultiplier() * (LS::Get(SKe::MaxWheelLetter) + 1); }
};

TEST_F(MiniGameTest, AWordNobodyFindsIsRevealedAtTheListedSecondsAndPaysTheLeast) {
  const int gold = LS::Get(SKe::GoldAmount);
  MiniGameBroker* broker = Open();
  ASSERT_TRUE(broker);
  ASSERT_EQ(LetterText::Length(MiniGameBroker::MiniGameWord), 5u);
  EXPECT_TRUE(broker->startButton->gameObject().activeSelf());
  app.AdvanceTime(3);
  EXPECT_EQ(Shown(broker), "30") << "the clock waits for the start button";
  broker->StartTheGame();
  app.Step(6);
  struct Step {
    double seconds;
    const char* shown;
    int revealed;
  };
  // Reveals with 24, 18, 12, 6 and 0 seconds left; the last one completes the word.
  const Step steps[] = {{5.5, "25", 0}, {1, "24", 1}, {6, "18", 2}, {6, "12", 3}, {6, "6", 4}};
  // The first 5.5 s leave about 24.5 s, shown rounded up as 25. The later steps land near 23.5,
  // 17.5, 11.5 and 5.5 s, half a second past each reveal, so a few extra frames can't tip a
  // result.
  for (const Step& step : steps) {
    app.AdvanceTime(step.seconds);
    EXPECT_EQ(Shown(broker), step.shown);
    EXPECT_EQ(Revealed(broker), step.revealed) << step.shown;
  }
  // From about 5.5 s left this runs past zero, which brings the fifth reveal and ends the game.
  app.AdvanceTime(6);
  EXPECT_TRUE(Bootstrap::IsLevelFinished);
  // All five letters were given away, and each one takes one diminisher off the full reward.
  EXPECT_EQ(MiniGameBroker::LastReward, Full() - 5 * GemConfig::MiniGameNotFoundLetterDiminisher());
  EXPECT_EQ(LS::Get(SKe::GoldAmount), gold + MiniGameBroker::LastReward) << "stored when decided";
  EXPECT_TRUE(ProgressItem::IsActedAt(ProgressItemType::MiniGame, 4));
  // Clock and reveal count are back at their starting values, so the next mini game doesn't resume
  // this one.
  EXPECT_EQ(broker->timeLeft, MiniGameBroker::kResetSeconds);
  EXPECT_EQ(broker->actedCount, 0);
}

TEST_F(MiniGameTest, FoundAtOncePaysInFullAndBackInTheEndWaitLosesNothing) {
  const int gold = LS::Get(SKe::GoldAmount);
  MiniGameBroker* broker = Open();
  ASSERT_TRUE(broker);
  broker->StartTheGame();
  app.Step(6);
  broker->SolveWord(MiniGameBroker::MiniGameWord);
  ASSERT_TRUE(Bootstrap::IsLevelFinished);
  // Back inside the second before the board goes: the game stays won.
  view->OnBackClick();
  app.AdvanceTime(0.5);
  EXPECT_FALSE(broker->exited);
  EXPECT_EQ(LS::Get(SKe::GoldAmount), gold + Full());
  app.AdvanceTime(3);
  auto* popup = engine::FindObjectOfType<LevelCompleteView>(true);
  ASSERT_TRUE(popup->gameObject().activeInHierarchy());
  EXPECT_TRUE(dynamic_cast<MiniGameCompleteView*>(popup->Current()));
  // The panel's two delays add up to 4.9 s, so six seconds are enough to reach the menu.
  app.AdvanceTime(6);
  EXPECT_TRUE(Current(mainView));
  EXPECT_EQ(LS::Get(SKe::GoldAmount), gold + Full()) << "the panel pays nothing more";
}

TEST_F(MiniGameTest, LeavingWithTimeLeftComesBackToANewWordWithTheSameClockAndReveals) {
  MiniGameBroker* broker = Open();
  ASSERT_TRUE(broker);
  broker->StartTheGame();
  app.Step(6);
  app.AdvanceTime(13.5);  // 17 s left after two reveals
  // 30 - 13.5 leaves 16.5 s, shown as 17. The reveals at 24 and 18 s have happened, the one at 12
  // s hasn't.
  EXPECT_EQ(Shown(broker), "17");
  EXPECT_EQ(broker->actedCount, 2);
  view->OnBackClick();
  app.AdvanceTime(3);
  ASSERT_TRUE(Current(mainView));
  // Copied, because the second Open replaces the static word.
  const std::string first = MiniGameBroker::MiniGameWord;
  broker = Open();
  EXPECT_NE(MiniGameBroker::MiniGameWord, first);
  EXPECT_FALSE(broker->startButton->gameObject().activeSelf());
  app.Step(10);
  EXPECT_EQ(Revealed(broker), 2);
  EXPECT_EQ(Shown(broker), "17");
}

TEST_F(MiniGameTest, TheWordsFollowTheWheelSizeAndAUsedUpListFallsBackToFiveLetters) {
  struct Case {
    int maxWheelLetter;
    std::size_t length;
  };
  // 4 and 5 sit on either side of the switch to six-letter words.
  const Case cases[] = {{3, 5}, {4, 5}, {5, 6}, {7, 6}};
  for (const Case& c : cases) {
    LS::Set(SKe::MaxWheelLetter, c.maxWheelLetter);
    EXPECT_EQ(LetterText::Length(MiniLevelService::Get()), c.length) << c.maxWheelLetter;
  }
  LS::Set(SKe::MaxWheelLetter, 5);
  // An index equal to the list's size is the first one past its end.
  LS::Set(SKe::LastGivenMiniIdx6, static_cast<int>(MiniLevelService::Levels6().size()));
  // The cursors are read from storage only on a load; without this one the service could go on
  // with the cursor it already holds.
  MiniLevelService::Load(Language::EN);
  const std::string fallback = MiniLevelService::Get();
  EXPECT_EQ(LetterText::Length(fallback), 5u);
  // The stored cursor moves on even when the word comes from the fallback.
  EXPECT_EQ(LS::Get(SKe::LastGivenMiniIdx6), static_cast<int>(MiniLevelService::Levels6().size()) + 1);
}

}  // namespace
