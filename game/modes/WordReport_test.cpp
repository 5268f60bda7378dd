// The word-report mode on the game's own gameplay screen: the reported level, the judging of the word
// against what the player found, and the tabs.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "game/gameplay/GameplayScene_test.h"
#include "game/modes/ReportBroker.h"
#include "game/modes/ReportsView.h"
#include "game/storage/LS.h"
#include "game/ui/SplashView.h"
#include "game/storage/SKe.h"
#include "platform/testing/TestServices.h"

namespace {

class WordReportTest : public ::testing::Test, public GameplaySceneFixture {
 protected:
  ReportBroker* Enter(std::set<std::string> words, bool levelEnd, int storedLevel = 26) {
    SplashView::Instant = true;  // no new-location sequence before the screen
    LS::Set(SKe::Level, storedLevel);
    ReportBroker::Enter(std::move(words), levelEnd);
    app.Step(3);
    return dynamic_cast<ReportBroker*>(view->Broker());
  }
};

TEST_F(WordReportTest, TheReportConcernsTheLevelJustFinishedOrTheOneBeingPlayed) {
  struct Case {
    int stored;
    bool levelEnd;
    int reported;
  };
  // Beyond the built-in slot levels the set-up still finds a level.
  const Case cases[] = {{26, true, 25}, {26, false, 26}, {2, true, 1}, {2400, false, 2400}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.stored) + (c.levelEnd ? " at the end" : " inside"));
    ReportBroker* broker = Enter({"TEA"}, c.levelEnd, c.stored);
    ASSERT_TRUE(broker);
    ASSERT_TRUE(view->IsLevelLaidOut());
    ASSERT_TRUE(broker->LevelInformation);
    EXPECT_EQ(broker->LevelInformation->LevelId, c.reported);
    ASSERT_TRUE(ReportBroker::LastPuzzle);
    // The reported puzzle is the slot level that was played at that number.
    EXPECT_TRUE(ReportBroker::LastPuzzle->UltraLevel);
    EXPECT_EQ(broker->BuildModel("WORD").LevelId, c.reported);
    navigation->ToScreen<MainView>();
    app.Step(2);
  }
}

TEST_F(WordReportTest, AWordIsJudgedAgainstWhatThePlayerFound) {
  struct Case {
    ReportType type;
    const char* word;
    bool accepted;
  };
  const Case cases[] = {
      {ReportType::WordMissing, "AT", false},      // too short
      {ReportType::WordMissing, "TEA", false},     // already found there
      {ReportType::WordMissing, "QUIZ", true},     // a word the level refused
      {ReportType::InvalidWord, "TEA", true},      // found there: it can be called invalid
      {ReportType::InvalidWord, "QUIZ", false},    // never found there
      {ReportType::InvalidWord, "AT", false},
  };
  ReportBroker* broker = Enter({"TEA", "EAT"}, true);
  ASSERT_TRUE(broker);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.word);
    ReportBroker::ReportType = c.type;
    ReportBroker::currentWord = "STALE";
    broker->SolveWord(c.word);
    EXPECT_EQ(ReportBroker::currentWord.has_value(), c.accepted);
    if (c.accepted) {
      EXPECT_EQ(*ReportBroker::currentWord, c.word);
    }
  }
}

TEST_F(WordReportTest, TheTabsSwitchTheKindAndTheWheelAndLeavingAtTheEndGoesToTheMenu) {
  ReportBroker* broker = Enter({"TEA"}, true);
  ASSERT_TRUE(broker);
  ReportsView* tabs = ReportsView::FindInstance();
  ASSERT_TRUE(tabs);
  EXPECT_EQ(ReportBroker::ReportType, ReportType::WordMissing);
  tabs->Invalid();
  tabs->Missing();
  tabs->Invalid();
  app.Step(2);
  EXPECT_EQ(ReportBroker::ReportType, ReportType::InvalidWord);
  EXPECT_FALSE(view->wheelView->gameObject().activeSelf());
  EXPECT_TRUE(Bootstrap::IsGameplayLocked);
  tabs->Missing();
  app.Step(2);
  EXPECT_TRUE(view->wheelView->gameObject().activeSelf());
  // One tap beside the panel leaves once.
  tabs->Other();
  app.AdvanceTime(1);
  EXPECT_TRUE(Current(mainView));
}

}  // namespace
