// The word-report mode on the game's own gameplay screen: the reported level, the judging of the word
// against what the player found, and the tabs.
#include <gtest/gtest.h>

#include <algorithm>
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

// The screen's corners of an object, as the player sees it.
struct Area {
  float left, bottom, right, top;
  bool Overlaps(const Area& o) const { return left < o.right && o.left < right && bottom < o.top && o.bottom < top; }
  bool Holds(const Area& o) const { return left <= o.left && o.right <= right && bottom <= o.bottom && o.top <= top; }
};
Area AreaOf(const engine::RectTransform& t) {
  const auto corners = t.GetWorldCorners();
  Area a{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
  for (const engine::Vector2& c : corners) {
    a.left = std::min(a.left, c.x), a.right = std::max(a.right, c.x);
    a.bottom = std::min(a.bottom, c.y), a.top = std::max(a.top, c.y);
  }
  return a;
}

// The missing-word tab shows the spelled word inside the panel, clear of its buttons, with no empty
// board frame behind it; the next level has its board back.
TEST_F(WordReportTest, TheSpelledWordShowsInThePanelClearOfItsButtonsWithoutTheBoard) {
  ReportBroker* broker = Enter({"TEA"}, true);
  ASSERT_TRUE(broker);
  app.AdvanceTime(1.5);  // the panel has grown in
  const Area preview = AreaOf(view->selectedWordView->transform());
  EXPECT_TRUE(AreaOf(broker->mainContainer->transform()).Holds(preview));
  for (const auto* button : {broker->reportButton.Get(), broker->cancelButton.Get()}) {
    SCOPED_TRACE(button->gameObject().name());
    EXPECT_FALSE(AreaOf(button->transform()).Overlaps(preview));
  }
  ASSERT_TRUE(view->boardArea);
  EXPECT_FALSE(view->boardArea->activeSelf());

  ReportsView::FindInstance()->Other();
  app.AdvanceTime(1);
  ASSERT_TRUE(Current(mainView));
  Bootstrap::GameMode = GameMode::SinglePlayer;
  navigation->ToScreen<GameplayView>();
  app.Step(3);
  EXPECT_TRUE(view->boardArea->activeSelf());
}

}  // namespace
