/*
 * Checks the board merge, the writes and the rank arithmetic, the first two against an embedded
 * database filled from a JSON tree. For each board case, Tree lays out the nodes and StartServer
 * serves them, Mine supplies the local score, and Pump drives the task before its result is
 * inspected. The board tests pass a fixed draw of 300 where the game would pass a random one, so
 * the expected ranks are exact numbers. The estimate tests need no server and call the static
 * methods directly.
 */
#include "game/services/ScoresRepository.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <fmt/format.h>

#include "game/config/ConfigTestFixture.h"
#include "platform/database/DataSnapshot.h"

namespace {

using json = nlohmann::json;
using ScoresRepositoryTest = ConfigTestFixture;

constexpr const char* kBoard = "2025_1_Weekly";
constexpr const char* kMe = "me";

json Entry(const std::string& id, const std::string& name, int points) {
  return json{{"UserName", name}, {"UserId", id}, {"Points", points}, {"Order", 0},
              {"AvatarId", 3},    {"LeaderBoardId", kBoard}, {"IB", false}};
}

// Ten listed players with 90, 85, ... 45 points, named so that names never decide between them.
json TenPlayers() {
  json list = json::object();
  for (int i = 0; i < 10; ++i) list[fmt::format("k{}", i)] = Entry(fmt::format("p{}", i), fmt::format("P{}", i), 90 - 5 * i);
  return list;
}

// A null order leaves the "allScores" branch out, so the player has no stored rank. Any other JSON
// value is stored as it is, which lets the cases try a number, a numeric text and a word.
json Tree(const json& list, const json& order = nullptr) {
  json tree{{"allLeaderboards", {{"EN", {{kBoard, {{"topPlayers", list}}}}}}}};
  if (!order.is_null()) tree["allScores"] = {{"EN", {{kBoard, {{kMe, {{"Order", order}}}}}}}};
  return tree;
}

// Order starts at 0, so a rank seen in a result was put there by GetLeaderBoard.
Score Mine(int points, const std::string& name = "Me") { return Score{name, kMe, points, 0, 7, kBoard, false}; }

TEST_F(ScoresRepositoryTest, TheOwnTotalIsMergedSortedAndRanked) {
  json withStaleOwn = TenPlayers();
  // The stale 30 would be last on the list. The local 70 ties with P4, and "P4" sorts before
  // "Zed", so the own entry lands on place 6.
  withStaleOwn["k10"] = Entry(kMe, "Zed", 30);
  json ties = json::object();
  // The keys run Bert, Anna, empty name, which is not the expected order, so a merge that skipped
  // the name comparison would fail.
  ties["a"] = Entry("b1", "Bert", 50);
  ties["b"] = Entry("a1", "Anna", 50);
  ties["c"] = Entry("c1", "", 50);
  json longTie = json::object();
  // The names A000 to A299 all sort before "Zed", so the tying player lands on place 301, past
  // kLongListPlace, and is taken off again. The 300 others remain. No rank is stored, and a gap of
  // 0 makes the estimate equal to the draw of 300.
  for (int i = 0; i < 300; ++i) longTie[fmt::format("k{:03}", i)] = Entry(fmt::format("p{}", i), fmt::format("A{:03}", i), 100);

  struct Case {
    const char* name;
    json tree;
    Score mine;
    int userCount;
    int expectedRank;
    bool listed;
    std::size_t entries;
    std::vector<std::string> topNames;  // the first entries' names, in rank order
  };
  // The listed totals fall from 90 to 45 in steps of 5. A score of 52 has eight of them above it,
  // hence place 9. With 0 points the gap equals the minimum, so the full spread of 35700 is added
  // to the draw of 300 and gives 36000. A score of 45 ties with P9 and follows it by name, hence
  // place 11.
  const Case cases[] = {
      {"between two listed totals: appended and sorted into place", Tree(TenPlayers()), Mine(52), 36000, 9, true, 11,
       {}},
      {"below the list: estimated from the board's size", Tree(TenPlayers()), Mine(20), 36000, 300 + 11019, false, 10,
       {}},
      {"nothing yet: the last rank of the board", Tree(TenPlayers()), Mine(0), 36000, 36000, false, 10, {}},
      {"above everyone: first", Tree(TenPlayers()), Mine(120), 36000, 1, true, 11, {"Me", "P0"}},
      {"the list's smallest total: last", Tree(TenPlayers()), Mine(45, "Zz"), 36000, 11, true, 11, {}},
      {"the listed own entry shows the local total", Tree(withStaleOwn), Mine(70, "Zed"), 36000, 6, true, 11,
       {"P0", "P1", "P2", "P3", "P4", "Zed"}},
      {"equal points: by name, an empty name first", Tree(ties), Mine(50, "Zz"), 36000, 4, true, 4,
       {"", "Anna", "Bert", "Zz"}},
      {"a stored rank counts when not listed", Tree(TenPlayers(), 57), Mine(20), 36000, 57, false, 10, {}},
      {"a stored rank as text", Tree(TenPlayers(), "57"), Mine(20), 36000, 57, false, 10, {}},
      {"the list place wins over a stored rank", Tree(TenPlayers(), 57), Mine(52), 36000, 9, true, 11, {}},
      {"a rank that is no number is estimated", Tree(TenPlayers(), "soon"), Mine(0), 36000, 36000, false, 10, {}},
      {"tying the bottom of a long list: beside it", Tree(longTie), Mine(100, "Zed"), 643000, 300, false, 300, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The services of the case before are dropped first, so each case reads only its own tree.
    services.reset();
    StartServer(c.tree);
    const auto task = Pump(ScoresRepository::GetLeaderBoard(kBoard, Language::EN, kMe, c.mine, c.userCount, 300));
    ASSERT_FALSE(task.IsFaulted());
    const std::shared_ptr<LeaderBoardResult> result = task.Result();
    ASSERT_TRUE(result);
    EXPECT_EQ(result->MyScore.Order, c.expectedRank);
    EXPECT_EQ(result->MyScore.Points, c.mine.Points) << "the local total, never the listed one";
    EXPECT_EQ(result->AmIInLeaderBoard, c.listed);
    EXPECT_EQ(result->LeaderBoard.size(), c.entries);
    int k = 1;
    for (const auto& [rank, entry] : result->LeaderBoard) {
      EXPECT_EQ(rank, k) << "numbered from 1 without gaps";
      EXPECT_EQ(entry.Order, rank);
      // A player who is not listed has no entry to compare here; their rank is checked through
      // MyScore alone.
      if (c.listed && entry.UserId == kMe) {
        EXPECT_EQ(rank, c.expectedRank);
      }
      if (static_cast<std::size_t>(k) <= c.topNames.size()) {
        EXPECT_EQ(entry.UserName, c.topNames[k - 1]);
      }
      ++k;
    }
  }
}

TEST_F(ScoresRepositoryTest, ABoardWithoutAReadableListGivesNoResultAndAFailedReadFaults) {
  json notScores = json::object();
  // An array is valid JSON but cannot be converted to a Score, so the failure comes from the
  // conversion and not from the parser.
  notScores["a"] = json::array({1, 2});
  struct Case {
    const char* name;
    json tree;
  };
  const Case cases[] = {
      {"no list", json::object()},
      {"entries that are no Score", Tree(notScores)},
      {"entries of the wrong types", Tree(json{{"a", {{"UserName", 5}, {"Points", "many"}}}})},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    services.reset();
    StartServer(c.tree);
    const auto task = Pump(ScoresRepository::GetLeaderBoard(kBoard, Language::EN, kMe, Mine(5), 36000, 300));
    ASSERT_FALSE(task.IsFaulted());
    EXPECT_FALSE(task.Result());
  }
  (*services)->EmbeddedDb().Faults().SetError("offline");
  // The read of the stored rank comes first and stands outside the try block, so its error faults
  // the task and does not become a null result.
  EXPECT_TRUE(Pump(ScoresRepository::GetLeaderBoard(kBoard, Language::EN, kMe, Mine(5), 36000, 300)).IsFaulted());
}

TEST(ScoresRepositoryEstimate, SinglePrecisionStepsRoundedHalfToEven) {
  struct Case {
    const char* name;
    int min, points, userCount, draw;
    std::optional<int> rank;
  };
  // In the last case the gap is 100001 and the spread about 2000000000, so the result is near
  // 2e19: still finite as a float, but far outside 32 bits. The case with min 0 divides 0 by 0 and
  // gets NaN.
  const Case cases[] = {
      {"a quarter of the way down", 45, 20, 36000, 300, 11319},
      {"at the list's bottom: the draw", 45, 45, 36000, 300, 300},
      {"nothing: the board's size", 45, 0, 36000, 273, 36000},
      {"an empty board's minimum: no number", 0, 0, 36000, 300, std::nullopt},
      {"beyond 32 bits", 1, -100000, 2000000000, 300, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ScoresRepository::EstimateRank(c.min, c.points, c.userCount, c.draw), c.rank);
  }
  // The draws are random, so this checks that none leaves the range, not that either end is
  // reached.
  for (int i = 0; i < 50; ++i) {
    const int draw = ScoresRepository::DrawRankEstimate();
    EXPECT_GE(draw, 273);
    EXPECT_LE(draw, 372);
  }
}

TEST_F(ScoresRepositoryTest, PutScoreWritesOnlyTheOwnRecordAndAlertsGoUnderTheirId) {
  StartServer(json::object());
  // The record has to carry the signed-in user's id, because the database rules refuse a write
  // under another one, as the second write shows.
  const std::string uid = (*services)->Auth().CurrentUserId();
  const Score own{"Me", uid, 12, 0, 4, "alltime", false};
  Pump(ScoresRepository::PutScore(own, Language::DE));
  const auto node = (*services)->RootReference().Child("allScores/DE/alltime").Child(uid).GetValueAsync();
  EXPECT_EQ(platform::testing::Await(node).GetValue<Score>(), own);

  // Another player's record is refused by the rules; the write is logged and the task completes.
  Score other = own;
  other.UserId = "someone-else";
  const auto refused = Pump(ScoresRepository::PutScore(other, Language::DE));
  EXPECT_FALSE(refused.IsFaulted());
  // PutScore completes whether or not the write went through, so only reading the node back shows
  // that nothing was stored.
  EXPECT_FALSE(platform::testing::Await((*services)->RootReference().Child("allScores/DE/alltime/someone-else").GetValueAsync()).Exists());
  Score boardless = own;
  // Without a board id PutScore returns before it builds a path.
  boardless.LeaderBoardId.clear();
  EXPECT_FALSE(Pump(ScoresRepository::PutScore(boardless, Language::DE)).IsFaulted()) << "nothing to write";

  const NewScoreAlert alert{uid, "Me", Language::DE, {{"alltime", 12}, {"2025_1_Weekly", 3}}, "5d2b6a52-1f0e-4a8c-9d3b-0a1b2c3d4e5f"};
  Pump(ScoresRepository::Alert(alert));
  const auto stored = platform::testing::Await((*services)->RootReference().Child("scoreAlert").Child(alert.AlertId).GetValueAsync());
  // The language is stored in the alert as the number 6, while the score paths above use its name,
  // "DE".
  EXPECT_EQ(stored.Value(), (json{{"UserId", uid}, {"UserName", "Me"}, {"Language", 6},
                                  {"Scores", {{"alltime", 12}, {"2025_1_Weekly", 3}}}, {"AlertId", alert.AlertId}}));
}

}  // namespace
