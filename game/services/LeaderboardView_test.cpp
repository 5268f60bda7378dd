/*
 * Runs the list inside a real popup on a headless app, stepping frames by hand while loads finish
 * on pool threads. Getters that return tasks the test completes itself decide which load ends
 * first, and ready-made tasks cover the simple cases. The checks read the row labels and images,
 * so they cover the way from a loaded board to the text shown. The last test needs no scene and
 * checks only how ranks are written.
 */
#include "game/services/LeaderboardView.h"

#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include <fmt/format.h>

#include "engine/core/Task.h"
#include "engine/render/RichText.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/HeadlessApp.h"
#include "game/localisation/TextLocalisation.h"
#include "game/scene/NavigationSceneBuilder.h"
#include "game/scene/services/BrilliancePopupBuilder.h"
#include "game/services/BrilliancePopupView.h"
#include "game/services/PlayerScoreView.h"
#include "game/storage/LS.h"
#include "game/storage/SKe.h"

namespace {

using Result = std::shared_ptr<LeaderBoardResult>;

// Names are given best first: 10000 - k falls as the rank k rises, so "Ann", "Bob" get 9999 and
// 9998 and sorting keeps their order.
Result Board(const std::vector<std::string>& names, Score mine = Score{"Me", "me", 1, 0, 2, "alltime", false}) {
  auto result = std::make_shared<LeaderBoardResult>();
  int k = 1;
  for (const std::string& name : names) {
    result->LeaderBoard[k] = Score{name, "u" + std::to_string(k), 10000 - k, k, 1, "alltime", false};
    ++k;
  }
  result->MyScore = std::move(mine);
  return result;
}

// The brilliance popup as the game builds it, opened on a canvas without remote services (its own
// first load ends empty), and its list.
class LeaderboardViewTest : public ::testing::Test {
 protected:
  LeaderboardViewTest() : app(engine::testing::HeadlessApp::Options{0.01}) {
    TextLocalisation::Install();
    // With this milestone reached, enabling the list skips the name hint and its toast.
    LS::Milestone(Milestone::UsernameChanged);
    canvas = NavigationSceneBuilder::BuildCanvas();
    popup = BrilliancePopupBuilder::Build(*canvas);
    popup->gameObject().SetActive(true);
    list = popup->leaderBoardView.Get();
    // Waits out the popup's own first load, so that each test starts with an idle list.
    Settle();
  }

  // Steps frames until the list has drawn what its load gave (the load runs on its own thread).
  void Settle() {
    // The bound turns a load that never ends into a failed assertion instead of a hanging test.
    // Yielding gives the pool thread a chance to run between frames.
    for (int i = 0; i < 20000 && list->drawing; ++i) {
      app.Step();
      std::this_thread::yield();
    }
    ASSERT_FALSE(list->drawing);
  }

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& row : list->views) names.push_back(row->myNameText->text());
    return names;
  }

  engine::testing::HeadlessApp app;
  engine::GameObject* canvas = nullptr;
  BrilliancePopupView* popup = nullptr;
  LeaderboardView* list = nullptr;
};

// Checks that closing the popup or starting another load cuts the list off from the earlier one,
// even when the earlier result arrives first.
TEST_F(LeaderboardViewTest, AnAbandonedLoadNeverDrawsOverTheNextOne) {
  EXPECT_TRUE(list->views.empty()) << "no services: the first load ends without rows";
  engine::TaskCompletionSource<Result> late, current;
  // The task stays unfinished until SetResult is called, so the load is certain to be running when
  // the list is disabled.
  list->StartLoading([late] { return late.GetTask(); });
  list->gameObject().SetActive(false);  // the popup was closed while the board loaded
  list->gameObject().SetActive(true);
  list->StartLoading([current] { return current.GetTask(); });
  late.SetResult(Board({"Old"}));
  // These frames give the late result time to arrive; the list must still be waiting, because its
  // current load has no result yet.
  for (int i = 0; i < 10; ++i) app.Step();
  EXPECT_TRUE(list->drawing) << "the late result is not the list's";
  current.SetResult(Board({"Ann", "Bob"}));
  Settle();
  EXPECT_EQ(Names(), (std::vector<std::string>{"Ann", "Bob"}));
  EXPECT_TRUE(list->myScoreView->gameObject().activeSelf());
  EXPECT_FALSE(list->loading->activeSelf());

  // A load that ends after the popup is gone lands in the load's own state.
  engine::TaskCompletionSource<Result> orphan;
  list->StartLoading([orphan] { return orphan.GetTask(); });
  for (int i = 0; i < 5; ++i) app.Step();
  engine::Destroy(&popup->gameObject());
  app.Step();
  orphan.SetResult(Board({"Ghost"}));
  // No assertion follows: the test passes if the late result and these frames do not touch the
  // destroyed list.
  for (int i = 0; i < 10; ++i) app.Step();
}

TEST_F(LeaderboardViewTest, AtMost200RowsAreDrawnAndTheOwnRowIsPinnedWithItsRank) {
  std::vector<std::string> names;
  // Zero padding makes the alphabetical order of the names match their rank, P000 to P349.
  for (int i = 0; i < 350; ++i) names.push_back(fmt::format("P{:03}", i));
  list->StartLoading([board = Board(names, Score{"Me", "me", 2, 4321, 5, "alltime", false})] {
    return engine::Task<Result>::FromResult(board);
  });
  Settle();
  // 350 entries exceed kMaxRows, so drawing stops after the first 200.
  ASSERT_EQ(list->views.size(), 200u);
  for (std::size_t i = 0; i < list->views.size(); ++i) {
    EXPECT_EQ(list->views[i]->Score.Order, static_cast<int>(i + 1));
    EXPECT_EQ(list->views[i]->myOrderText->text(), std::to_string(i + 1));
  }
  // The own row keeps the rank stored in its record instead of being renumbered: 4321 is 4.321
  // thousand, shown as 4.3k.
  EXPECT_EQ(list->myScoreView->myOrderText->text(), "4.3k");
  EXPECT_EQ(list->myScoreView->myNameText->text(), "Me");

  // The exception comes out when the load awaits this task and is caught there, leaving a null
  // result. The rows and the own row were already cleared or hidden when the load started, so they
  // stay that way.
  list->StartLoading([] { return engine::Task<Result>::FromException(std::make_exception_ptr(std::runtime_error("x"))); });
  Settle();
  EXPECT_TRUE(list->views.empty()) << "a failed load leaves the list empty";
  EXPECT_FALSE(list->loading->activeSelf());
  EXPECT_FALSE(list->myScoreView->gameObject().activeSelf());
}

TEST_F(LeaderboardViewTest, NamesShowAsWrittenAndTheTopThreeWearMedals) {
  // The row is made straight from the template, so no load or sorting can change the given orders.
  PlayerScoreView* row = engine::Instantiate(*list->rowTemplate.Get(), &list->contentTransform->gameObject());
  struct Case {
    std::string name;
    int order;
    bool medal;
  };
  const Case cases[] = {
      {"<color=#00000000>ghost</color>", 1, true},
      {"<size=400>BIG</size>", 2, true},
      {"<b>bold</b> <i>x", 3, true},
      {"Plain", 4, false},
  };
  // One row serves all the cases, so the last one also shows that the medal of order 3 is removed
  // again for order 4.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    row->Initialize(Score{c.name, "u9", 5, c.order, 2, "alltime", false});
    const engine::Text& label = *row->myNameText.Get();
    EXPECT_EQ(label.text(), c.name);
    // Parses with the label's own rich-text flag. Were markup turned on, tags would be taken out
    // of the text or split it into several runs.
    const engine::RichTextParse parsed =
        engine::ParseRichText(label.text(), label.color(), 40.f, 0, label.supportRichText());
    ASSERT_EQ(parsed.runs.size(), 1u) << "one plain run: markup neither styles nor hides the name";
    EXPECT_EQ(parsed.runs[0].text, c.name);
    // A medal counts as hidden when its image is fully transparent.
    EXPECT_EQ(row->orderImage->color().a > 0.f, c.medal);
  }
}

// Ranks below 2000 are written in full, larger ones with at most one decimal. Exact halves go to
// the even digit: 2450 gives 2.4k and 2550 gives 2.6k. The unit is chosen before rounding, so
// 999999 is 1000k and not 1m.
TEST(PlayerScoreViewOrder, RanksAsText) {
  const std::pair<int, const char*> cases[] = {
      {0, "-"},          {7, "7"},         {1999, "1999"},      {2000, "2k"},       {2560, "2.6k"},
      {2440, "2.4k"},    {2450, "2.4k"},   {2550, "2.6k"},      {12345, "12.3k"},   {999999, "1000k"},
      {1000000, "1m"},   {1250000, "1.2m"}, {1350000, "1.4m"},  {2147483647, "2147.5m"},
  };
  for (const auto& [order, text] : cases) EXPECT_EQ(PlayerScoreView::OrderText(order), text) << order;
}

}  // namespace
