#include "platform/database/BoardFiller.h"

#include <gtest/gtest.h>

#include <set>

#include "platform/database/DatabaseError.h"
#include "platform/testing/TempFolder.h"

namespace platform {
namespace {

using json = nlohmann::json;

const engine::DateTime kFriday(2025, 1, 3, 12, 0, 0, engine::DateTimeKind::Utc);

BoardFillerSettings Settings(int players, std::uint32_t seed, std::vector<std::string> languages) {
  BoardFillerSettings settings;
  settings.players = players;
  settings.seed = seed;
  settings.languages = std::move(languages);
  return settings;
}

class BoardFillerTest : public ::testing::Test {
 protected:
  testing::TempFolder folder;

  json List(TreeServer& server, const std::string& language, const std::string& board) {
    return server.Read({"allLeaderboards", language, board, "topPlayers"}, "reader");
  }
};

TEST_F(BoardFillerTest, AFreshServerGetsRankedPlayersOnTheThreeCurrentBoardsOfEachLanguage) {
  TreeServer server(folder / "server", folder / "seed");
  EXPECT_EQ(BoardFiller::FillCurrentBoards(server, Settings(12, 5, {"EN", "DE"}), kFriday), 6);
  for (const char* language : {"EN", "DE"}) {
    for (const char* board : {"2025_1_Weekly", "2025_1_Monthly", "alltime"}) {
      SCOPED_TRACE(std::string(language) + "/" + board);
      const json list = List(server, language, board);
      ASSERT_EQ(list.size(), 12u);
      std::set<int> orders;
      for (const auto& [uid, entry] : list.items()) {
        EXPECT_EQ(entry["UserId"], uid) << "each entry is its own player's";
        EXPECT_EQ(entry["LeaderBoardId"], board);
        EXPECT_GE(entry["AvatarId"].get<int>(), 1);
        EXPECT_LE(entry["AvatarId"].get<int>(), 30);
        EXPECT_EQ(server.Read({"allScores", language, board, uid}, "reader"), entry) << "the record and the list agree";
        orders.insert(entry["Order"].get<int>());
      }
      EXPECT_EQ(orders.size(), 12u);
      EXPECT_EQ(*orders.begin(), 1);
      EXPECT_EQ(*orders.rbegin(), 12);
    }
  }
  EXPECT_TRUE(List(server, "FR", "alltime").is_null()) << "only the configured languages";
}

TEST_F(BoardFillerTest, RanksFollowPointsThenNamesAndTheSeedRepeatsTheBoard) {
  const auto settings = Settings(40, 5, {"EN"});
  const auto players = BoardFiller::Players(settings, "EN", "2025_1_Weekly");
  for (std::size_t k = 1; k < players.size(); ++k) {
    const auto& above = players[k - 1];
    const auto& below = players[k];
    EXPECT_TRUE(above.points > below.points || (above.points == below.points && above.userName <= below.userName));
    EXPECT_EQ(below.order, static_cast<int>(k + 1));
  }
  EXPECT_LE(players.back().points, 20) << "a player's first levels of a week reach the list";

  auto same = [](const std::vector<BoardFiller::Entry>& a, const std::vector<BoardFiller::Entry>& b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (a[i].userId != b[i].userId || a[i].userName != b[i].userName || a[i].points != b[i].points ||
          a[i].avatarId != b[i].avatarId)
        return false;
    }
    return true;
  };
  EXPECT_TRUE(same(players, BoardFiller::Players(settings, "EN", "2025_1_Weekly")));
  EXPECT_FALSE(same(players, BoardFiller::Players(Settings(40, 6, {"EN"}), "EN", "2025_1_Weekly")));
  EXPECT_FALSE(same(players, BoardFiller::Players(settings, "EN", "2025_2_Weekly"))) << "a new week draws anew";
}

TEST_F(BoardFillerTest, ABoardWithAListIsLeftAsItIs) {
  TreeServer server(folder / "server", folder / "seed");
  const auto settings = Settings(5, 5, {"EN"});
  server.Write({{{"allLeaderboards", "EN", "alltime", "topPlayers", "u1"}, json{{"Points", 1}}}}, "u1", 0);
  EXPECT_EQ(BoardFiller::FillCurrentBoards(server, settings, kFriday), 2);
  EXPECT_EQ(List(server, "EN", "alltime").size(), 1u);
  EXPECT_EQ(BoardFiller::FillCurrentBoards(server, settings, kFriday), 0) << "a restart fills nothing again";
  EXPECT_EQ(BoardFiller::FillCurrentBoards(server, Settings(0, 5, {"EN"}),
                                           engine::DateTime(2025, 1, 6, 0, 0, 0, engine::DateTimeKind::Utc)),
            0)
      << "no players configured";
}

TEST_F(BoardFillerTest, EachWriteOfABatchIsCheckedAsItsOwnPlayer) {
  TreeServer server(folder / "server", folder / "seed");
  const std::vector<TreeServer::UserWrite> batch{
      {{"allScores", "EN", "alltime", "sim-001"}, json{{"Points", 5}}, "sim-001"},
      {{"allScores", "EN", "alltime", "someone"}, json{{"Points", 9}}, "sim-002"},
  };
  EXPECT_THROW(server.WriteEach(batch, 0), DatabaseError) << "no player writes another player's score";
  EXPECT_TRUE(server.Read({"allScores", "EN", "alltime", "sim-001"}, "reader").is_null()) << "nothing of the batch";
}

}  // namespace
}  // namespace platform
