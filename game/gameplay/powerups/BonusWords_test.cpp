// Bonus words in a challenge game on the game's own gameplay screen: the button, its badge, the
// bonus-words popup and the piggy bank they fill.
#include "game/gameplay/powerups/BonusWords.h"

#include <gtest/gtest.h>

#include "game/economy/PiggyBankService.h"
#include "game/gameplay/GameplayScene_test.h"
#include "game/gameplay/ui/BonusWordsPopupView.h"
#include "game/modes/ChallengeBroker.h"
#include "game/modes/DailyChallengesData.h"
#include "game/storage/LS.h"
#include "game/storage/LSh.h"
#include "game/storage/SKe.h"

namespace {

// Plays through the real screen and broker, so one solved word is checked on the button, in the
// popup and in the bank together.
class BonusWordsTest : public ::testing::Test, public GameplaySceneFixture {
 protected:
  // Starts today's challenge and returns its broker, or null when the screen runs another kind,
  // which the tests assert before using it. The record is saved and made active, and the mode set,
  // before navigation, so that they are in place when the screen opens.
  ChallengeBroker* StartChallenge() {
    auto record = std::make_shared<Challenge>(DailyChallengesData::CurrentChallenge().value());
    DailyChallengesData::SaveDailyChallenge(*record);
    LSh::SetActiveChallenge(record);
    Bootstrap::GameMode = GameMode::Challenge;
    navigation->ToScreen<GameplayView>();
    // The broker is read from the view only after these frames and seconds, which give the screen
    // time to open and the level to start.
    app.Step(3);
    app.AdvanceTime(5.3);
    auto* broker = dynamic_cast<ChallengeBroker*>(view->Broker());
    // Today's level may have no bonus word of its own: it gets one, so every day plays the same.
    if (broker && broker->LevelInformation) broker->LevelInformation->Puzzle->BonusWords.push_back("ZYXW");
    return broker;
  }
  // The search includes inactive objects, since several checks look at the popup while it is
  // closed.
  BonusWordsPopupView* Popup() const { return engine::FindObjectOfType<BonusWordsPopupView>(true); }
};

TEST_F(BonusWordsTest, ABonusWordCountsOnceOnTheButtonAndInTheBank) {
  LS::Milestone(Milestone::FirstBonusWordFound);  // the player met bonus words before
  ChallengeBroker* broker = StartChallenge();
  ASSERT_TRUE(broker);
  auto puzzle = broker->LevelInformation->Puzzle;
  ASSERT_TRUE(puzzle->HasBonusWords());
  BonusWords* button = BonusWords::Find();
  ASSERT_TRUE(button);
  EXPECT_FALSE(button->isEnabled);
  const std::string word = puzzle->AllBonusWords().front();
  broker->SolveWord(word);
  // One second covers the 0.5 s flight of the word, after which the badge is updated.
  app.AdvanceTime(1);
  EXPECT_TRUE(button->isEnabled);
  EXPECT_EQ(puzzle->NumberOfSolvedBonusWords(), 1);
  EXPECT_EQ(button->amountIndicatior->text->text(), "1");
  // One bonus word is worth 1 gold in the bank; the full-bank test below builds on this.
  EXPECT_FLOAT_EQ(PiggyBankService::GoldAmount(), 1.f);
  EXPECT_FALSE(Popup()->gameObject().activeSelf()) << "only the first bonus word of the player's life opens it";
  broker->SolveWord(word);  // found again: a shake, nothing more
  app.AdvanceTime(1);
  EXPECT_EQ(puzzle->NumberOfSolvedBonusWords(), 1);
  EXPECT_FLOAT_EQ(PiggyBankService::GoldAmount(), 1.f);
}

// No milestone is stored here, unlike in the other tests, so the first solved word takes the
// branch that opens the popup.
TEST_F(BonusWordsTest, TheFirstBonusWordEverOpensThePopupWithTheWordListed) {
  ChallengeBroker* broker = StartChallenge();
  ASSERT_TRUE(broker);
  auto puzzle = broker->LevelInformation->Puzzle;
  ASSERT_TRUE(puzzle->HasBonusWords());
  broker->SolveWord(puzzle->AllBonusWords().front());
  app.AdvanceTime(1);
  BonusWordsPopupView* popup = Popup();
  ASSERT_TRUE(popup->gameObject().activeInHierarchy());
  EXPECT_TRUE(LS::HasMilestoneReached(Milestone::FirstBonusWordFound));
  EXPECT_TRUE(Bootstrap::IsGameplayLocked);
  int listed = 0;
  for (engine::GameObject* child : popup->bonusWordsLayout->GetChildren())
    if (child->activeSelf()) ++listed;
  // Only active rows count as listed, because the layout may also hold inactive children.
  EXPECT_EQ(listed, 1);
  EXPECT_FALSE(popup->report->gameObject().activeSelf()) << "reports come from single play only";
  popup->ButtonClick();
  app.AdvanceTime(1);
  EXPECT_FALSE(popup->gameObject().activeInHierarchy());
  EXPECT_FALSE(Bootstrap::IsGameplayLocked);
  // Closing must leave no row active, or the next opening would start with this word still shown.
  for (engine::GameObject* child : popup->bonusWordsLayout->GetChildren()) EXPECT_FALSE(child->activeSelf());
}

TEST_F(BonusWordsTest, AFullBankCollectedFromThePopupPaysOnceAndRaisesTheCap) {
  LS::Milestone(Milestone::FirstBonusWordFound);
  // The bank starts one short: 9 gold plus 1 for the solved word makes 10, which fills it.
  LS::Set(SKe::PiggBankGoldAmount, 9.f);
  ChallengeBroker* broker = StartChallenge();
  ASSERT_TRUE(broker);
  auto puzzle = broker->LevelInformation->Puzzle;
  broker->SolveWord(puzzle->AllBonusWords().front());
  // Longer than the 0.3 s shrink and 0.7 s regrow that ToFull plays, so the button has settled
  // before it is pressed.
  app.AdvanceTime(1.5);
  BonusWords* button = BonusWords::Find();
  EXPECT_TRUE(PiggyBankService::IsFull());
  EXPECT_TRUE(button->isFull);
  EXPECT_FALSE(Popup()->gameObject().activeSelf()) << "outside single play a full bank opens nothing";
  button->Execute();
  app.AdvanceTime(1);
  BonusWordsPopupView* popup = Popup();
  ASSERT_TRUE(popup->gameObject().activeInHierarchy());
  EXPECT_FALSE(popup->newButton) << "a full bank shows no copy of the button";
  // Gold is read just before collecting, so the later comparison measures the payout alone.
  const int gold = LS::Get(SKe::GoldAmount);
  PiggyBankService* bank = PiggyBankService::FindInstance();
  ASSERT_TRUE(bank && bank->buyButton);
  bank->OnBuyButtonClick();
  // The second click comes before any time passes and must add nothing: the player gains 10 once,
  // not 20, and the cap rises to 20, not further.
  bank->OnBuyButtonClick();
  EXPECT_EQ(LS::Get(SKe::GoldAmount), gold + 10);
  EXPECT_EQ(PiggyBankService::GetCacheBoxMaxGold(), 20);
  // The bank's lid opens, then the popup closes by itself and play goes on.
  app.AdvanceTime(PiggyBankService::kOpenSeconds + PiggyBankService::kCloseSeconds + 1.5);
  EXPECT_FALSE(popup->gameObject().activeInHierarchy());
  EXPECT_FALSE(Bootstrap::IsGameplayLocked);
  // Collecting empties the bank, so the button must have gone back to its normal look as well.
  EXPECT_FALSE(button->isFull);
}

}  // namespace
