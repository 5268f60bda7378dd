// A challenge game on the game's own gameplay screen: the lock overlay's countdown, the opponent's
// pace, the score, the stored end and the back button in each phase.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>

#include "engine/scene/Rect.h"
#include "engine/ui/Text.h"
#include "game/gameplay/GameplayScene_test.h"
#include "game/gameplay/ui/CrosswordBoxView.h"
#include "game/gameplay/ui/CrosswordView.h"
#include "game/gameplay/ui/WheelView.h"
#include "game/modes/ChallengeBroker.h"
#include "game/modes/ChallengeGameStartManager.h"
#include "game/modes/ChallengeSolutionManager.h"
#include "game/modes/DailyChallengesData.h"
#include "game/modes/GameLockView.h"
#include "game/modes/MultiplayerBoxView.h"
#include "game/storage/LS.h"
#include "game/storage/LSh.h"
#include "game/storage/SKe.h"

namespace {

class ChallengeGameTest : public ::testing::Test, public GameplaySceneFixture {
 protected:
  // Today's daily challenge becomes the active one and its game opens.
  void Start(int currentLevel = 1) {
    auto record = std::make_shared<Challenge>(DailyChallengesData::CurrentChallenge().value());
    record->CurrentLevel = currentLevel;
    DailyChallengesData::SaveDailyChallenge(*record);
    LSh::SetActiveChallenge(record);
    Bootstrap::GameMode = GameMode::Challenge;
    navigation->ToScreen<GameplayView>();
  }
  ChallengeBroker* Broker() const { return dynamic_cast<ChallengeBroker*>(view->Broker()); }
  ChallengeSolutionManager* Scorer() const { return view->challengeSolutionManager.Get(); }
  GameLockView* Lock() const { return view->gameLockView.Get(); }
  CrosswordPuzzle& Puzzle() const { return *Broker()->LevelInformation->Puzzle; }
  // Through the countdown to the start of play.
  void ToPlay() {
    app.Step(3);
    app.AdvanceTime(5.3);
  }
  Challenge Stored() const {
    for (const Challenge& c : LS::Get(SKe::Challenges).value_or(std::vector<Challenge>{}))
      if (c.ChallengeId == LSh::ActiveChallenge->ChallengeId) return c;
    ADD_FAILURE() << "the record is not stored";
    return {};
  }
  // The popup a finished game leads to, closed again: the intermission, or the challenge panel of
  // the level-complete popup after the final win of a daily challenge.
  std::string EndPopup() {
    IGamePopupView* top = navigation->CurrentPopup();
    const std::string shown = top ? top->ViewId() : "";
    navigation->CloseAllPopups();
    app.Step(2);
    return shown;
  }
  int EventCount(const std::string& name) {
    const auto names = EventNames();
    return static_cast<int>(std::count(names.begin(), names.end(), name));
  }
};

TEST_F(ChallengeGameTest, TheOverlayCountsDownThenTheOpponentMovesAtItsPace) {
  LS::Milestone(Milestone::ChallengeWinned);  // won before: no race tutorial over the countdown
  Start();
  app.Step(3);
  ASSERT_TRUE(view->IsLevelLaidOut());
  EXPECT_TRUE(Lock()->IsShown());
  EXPECT_TRUE(ChallengeBroker::Starting);
  EXPECT_TRUE(Bootstrap::IsGameplayLocked);
  EXPECT_TRUE(view->multiplayerBoxView->activeSelf());
  EXPECT_EQ(Stored().TargetInterCount, 1);  // closing the app now counts as a lost game

  struct Step {
    double advance;
    int shown;
  };
  for (const Step& s : {Step{1.0, 0}, Step{0.5, 3}, Step{1.0, 2}, Step{1.0, 1}, Step{1.0, 0}}) {
    app.AdvanceTime(s.advance);
    EXPECT_EQ(Lock()->CountDown(), s.shown);
    EXPECT_TRUE(Lock()->IsShown());
    EXPECT_EQ(Scorer()->OtherScore, 0);
  }
  app.AdvanceTime(0.8);
  EXPECT_FALSE(Lock()->IsShown());
  EXPECT_FALSE(ChallengeBroker::Starting);
  EXPECT_FALSE(Bootstrap::IsGameplayLocked);

  const float wait = Scorer()->CurrentWait();
  EXPECT_GE(wait, ChallengeSolutionManager::Interval - 1.f);
  EXPECT_LT(wait, ChallengeSolutionManager::Interval + 1.f);
  app.AdvanceTime(wait - 0.5);
  EXPECT_EQ(Scorer()->OtherScore, 0);
  app.AdvanceTime(0.7);
  EXPECT_GT(Scorer()->OtherScore, 0);
  EXPECT_EQ(static_cast<int>(Puzzle().SolvedPositions.size()), Scorer()->OtherScore);
  EXPECT_TRUE(Bootstrap::MyPositions.empty());
}

TEST_F(ChallengeGameTest, EachCellCountsOnceForWhoeverFilledItFirst) {
  Start();
  ToPlay();
  const std::string word = Puzzle().AllWords().front();
  const CellList cells = Puzzle().GetPositionsForWord(word).value();
  ASSERT_GE(cells.size(), 2u);
  // The opponent has two of the word's cells; the player's word scores the others.
  Scorer()->Solve(cells[0], false);
  Scorer()->Solve(cells[1], false);
  Broker()->SolveWord(word);
  EXPECT_EQ(Scorer()->OtherScore, 2);
  EXPECT_EQ(Scorer()->MyScore, static_cast<int>(cells.size()) - 2);
  EXPECT_EQ(Bootstrap::MyPositions.size(), cells.size() - 2);
  // A cell revealed by a power-up scores for the player, once.
  const CellList all = Puzzle().GetAllPositions();
  const auto free = std::find_if(all.begin(), all.end(), [&](const Cell& c) {
    return std::find(cells.begin(), cells.end(), c) == cells.end();
  });
  ASSERT_NE(free, all.end());
  const int before = Scorer()->MyScore;
  Broker()->SolvePosition(*free, true, true);
  Scorer()->Solve(*free, false);
  EXPECT_EQ(Scorer()->MyScore, before + 1);
  EXPECT_EQ(Scorer()->OtherScore, 2);
  app.AdvanceTime(2);
  EXPECT_EQ(view->multiplayerBoxView->GetComponent<MultiplayerBoxView>()->ShownMyScore(), before + 1);
}

// The header stands between the menu chrome and the board: no cell lies under it or under the
// wheel's plate, both scores show whole, and the board's area returns to its own place with the
// header gone.
TEST_F(ChallengeGameTest, TheHeaderHasItsOwnRoomAboveTheBoardAndShowsBothScores) {
  engine::RectTransform& area = view->crosswordView->transform();
  const engine::Rect singleBoard = area.worldRect();
  Start();
  ToPlay();
  auto* header = view->multiplayerBoxView->GetComponent<MultiplayerBoxView>();
  ASSERT_TRUE(header && header->gameObject().activeInHierarchy());
  const engine::Rect bar = header->transform().worldRect();
  const engine::Rect wheel = view->wheelView->transform().worldRect();
  EXPECT_LT(area.worldRect().height, singleBoard.height);
  ASSERT_FALSE(Broker()->CrosswordBoxViews.empty());
  for (const auto& box : Broker()->CrosswordBoxViews) {
    const engine::Rect cell = box->transform().worldRect();
    EXPECT_LE(cell.y + cell.height, bar.y) << "a cell under the header";
    EXPECT_GE(cell.y, wheel.y + wheel.height) << "a cell under the wheel's plate";
  }

  const std::string word = Puzzle().AllWords().front();
  Broker()->SolveWord(word);
  Scorer()->Solve(Puzzle().GetPositionsForWord(Puzzle().AllWords().back()).value().back(), false);
  app.AdvanceTime(3);
  struct Side {
    const char* what;
    engine::Text* text;
    int score;
  };
  for (const Side& side : {Side{"mine", header->myScoreText.Get(), Scorer()->MyScore},
                           Side{"the opponent's", header->otherScoreText.Get(), Scorer()->OtherScore}}) {
    SCOPED_TRACE(side.what);
    ASSERT_TRUE(side.text && side.text->gameObject().activeInHierarchy());
    EXPECT_GT(side.score, 0);
    EXPECT_EQ(side.text->text(), std::to_string(side.score));
    EXPECT_EQ(side.text->lineCount(), 1) << "the score is cut away by its box";
    EXPECT_FALSE(side.text->layout().truncated);
  }

  view->multiplayerBoxView->SetActive(false);
  const engine::Rect back = area.worldRect();
  EXPECT_FLOAT_EQ(back.y, singleBoard.y);
  EXPECT_FLOAT_EQ(back.height, singleBoard.height);
}

// The header stays shown from one game of a run to the next: the next game's scores start at 0,
// not at the last game's.
TEST_F(ChallengeGameTest, TheNextGameOfARunShowsItsOwnScores) {
  Start();
  ToPlay();
  for (const Cell& cell : Puzzle().GetAllPositions()) Broker()->SolvePosition(cell, true, false);
  app.AdvanceTime(8);
  ASSERT_EQ(EndPopup(), "ChallengeInterPopupView");  // a game won, the run goes on
  auto* header = view->multiplayerBoxView->GetComponent<MultiplayerBoxView>();
  ASSERT_GT(header->ShownMyScore(), 0);

  Start(2);
  app.Step(3);
  EXPECT_EQ(header->ShownMyScore(), 0);
  EXPECT_EQ(header->ShownOtherScore(), 0);
  EXPECT_EQ(header->myScoreText->text(), "0");
  ToPlay();
  Scorer()->Solve(Puzzle().GetAllPositions().front(), false);
  app.AdvanceTime(1);
  EXPECT_EQ(header->otherScoreText->text(), "1");
  EXPECT_EQ(header->myScoreText->text(), "0");
}

TEST_F(ChallengeGameTest, TheEndIsStoredAsWonOrLost) {
  struct Case {
    const char* what;
    int currentLevel;
    bool playerFills;
    bool won, runWon;
    int nextLevel, targetInterCount;
  };
  const Case cases[] = {
      {"a won first game", 1, true, true, false, 2, 0},
      {"a won last game", 3, true, true, true, 4, 0},
      {"a lost game", 2, false, false, false, 2, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Start(c.currentLevel);
    ToPlay();
    for (const Cell& cell : Puzzle().GetAllPositions()) {
      if (c.playerFills) Broker()->SolvePosition(cell, true, false);
      else Scorer()->Solve(cell, false);
    }
    EXPECT_TRUE(Bootstrap::IsLevelFinished);
    const Challenge stored = Stored();
    EXPECT_EQ(stored.IsWonLastGame, c.won);
    EXPECT_EQ(stored.IsWon, c.runWon);
    EXPECT_EQ(stored.CurrentLevel, c.nextLevel);
    EXPECT_EQ(stored.TargetInterCount, c.targetInterCount);
    EXPECT_EQ(*LSh::ActiveChallenge, stored);
    EXPECT_TRUE(LS::HasMilestoneReached(Milestone::ChallengeWinned));  // reached by the first win, kept after
    app.AdvanceTime(8);
    EXPECT_EQ(EndPopup(), c.runWon ? "LevelCompleteView" : "ChallengeInterPopupView");
  }
  EXPECT_EQ(LS::EventCount(GameEvent::FirstChallengePlayed), 1);
  EXPECT_EQ(EventCount("challengeTrack"), 3);
}

TEST_F(ChallengeGameTest, ATieIsALoss) {
  Start();
  ToPlay();
  Scorer()->MyScore = 12;
  Scorer()->OtherScore = 12;
  Broker()->CompleteTheGame(false, true);
  EXPECT_FALSE(Stored().IsWonLastGame);
  EXPECT_EQ(Stored().TargetInterCount, 1);
}

TEST_F(ChallengeGameTest, BackInEachPhase) {
  LS::Milestone(Milestone::ChallengeWinned);  // won before: no race tutorial over the countdown
  // During the set-up and the countdown leaving costs nothing.
  for (const int frames : {0, 3}) {
    SCOPED_TRACE(frames);
    Start();
    app.Step(frames);
    if (frames) app.AdvanceTime(2);
    navigation->OnBackClick();
    app.Step(2);
    EXPECT_TRUE(Current(mainView));
    EXPECT_FALSE(Lock()->IsShown());
    EXPECT_EQ(Stored().TargetInterCount, 0);
    EXPECT_EQ(Stored().CurrentLevel, 1);
    EXPECT_FALSE(Stored().IsWonLastGame);
  }

  // After the start it is a lost game.
  Start();
  ToPlay();
  navigation->OnBackClick();
  EXPECT_EQ(Stored().TargetInterCount, 1);
  EXPECT_FALSE(Stored().IsWonLastGame);
  app.AdvanceTime(8);
  EXPECT_EQ(EndPopup(), "ChallengeInterPopupView");

  // Once the board is full the end is decided: back neither turns the win into a loss nor ends it twice.
  Start();
  ToPlay();
  const int tracked = EventCount("challengeTrack");
  for (const Cell& cell : Puzzle().GetAllPositions()) Broker()->SolvePosition(cell, true, false);
  navigation->OnBackClick();
  Broker()->ExitTheGame();
  Broker()->CompleteTheGame(true, true);
  EXPECT_TRUE(Stored().IsWonLastGame);
  EXPECT_EQ(Stored().CurrentLevel, 2);
  EXPECT_EQ(EventCount("challengeTrack"), tracked + 1);
  app.AdvanceTime(8);
  EXPECT_EQ(EndPopup(), "ChallengeInterPopupView");
}

}  // namespace
