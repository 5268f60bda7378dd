#include "game/gameplay/managers/CrosswordDrawer.h"

#include <gtest/gtest.h>

#include "game/gameplay/ui/BoardFixture_test.h"

namespace {

class CrosswordDrawerTest : public BoardFixture {};

TEST_F(CrosswordDrawerTest, EachRemovalEndsWithItsCallback) {
  struct Case {
    const char* name;
    bool giveReward, challengeBrill;
    double notYet, done;  // seconds: still waiting, called back
  };
  // The largest x + y of the board is 8 (cell 7,1): the waves wait 0.24 s, then 0.05 s.
  const Case cases[] = {
      {"plain wave", false, false, 0.25, 0.35},
      {"challenge effect", false, true, 0.25, 0.35},
      // One frame per cell (11) before the wait.
      {"reward", true, false, 11 / 60.0 + 0.25, 11 / 60.0 + 0.35},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Load();
    managers.drawer->Draw(broker);
    app.AdvanceTime(1.0);
    ASSERT_FLOAT_EQ(Box(0, 0)->transform().localScale().x, 1.f);
    int calls = 0;
    managers.drawer->Remove(broker, [&] { ++calls; }, c.giveReward, c.challengeBrill);
    app.AdvanceTime(c.notYet);
    EXPECT_EQ(calls, 0);
    app.AdvanceTime(c.done - c.notYet);
    EXPECT_EQ(calls, 1);
    app.AdvanceTime(2.0);
    EXPECT_EQ(calls, 1);
    // Every used cell has gone; the gap stays as it was.
    for (const auto& box : board->crosswordBoxViews) {
      if (!box->IsEmpty) {
        EXPECT_LT(box->transform().localScale().x, 0.01f) << box->Position.x << "," << box->Position.y;
      }
    }
  }
}

TEST_F(CrosswordDrawerTest, CellsComeInAlongTheDiagonals) {
  Load();
  // Created invisible: no cell shows before its turn in the wave.
  for (const auto& box : board->crosswordBoxViews) EXPECT_EQ(box->transform().localScale().x, 0.f);
  managers.drawer->Draw(broker);
  app.Step(1);
  // One cell a frame, by x + y: (0,0) first, then (1,0) before (0,1).
  EXPECT_GT(Box(0, 0)->transform().localScale().x, 0.f);
  EXPECT_EQ(Box(1, 0)->transform().localScale().x, 0.f);
  app.Step(1);
  EXPECT_GT(Box(1, 0)->transform().localScale().x, 0.f);
  EXPECT_EQ(Box(0, 1)->transform().localScale().x, 0.f);
  app.AdvanceTime(1.0);
  EXPECT_FLOAT_EQ(Box(7, 1)->transform().localScale().x, 1.f);
  EXPECT_FLOAT_EQ(Box(3, 1)->transform().localScale().x, 0.f);  // the gap stays invisible
}

}  // namespace
