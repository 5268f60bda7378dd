/*
 * Pins the text and JSON forms of the two-player records. Solved cells are written out and read
 * back from fixed texts, malformed ones included. The own player, the game and the rating
 * conversion are built after the test has put a name and an avatar into LS, so the checks show
 * which members come from the device.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/services/Game.h"
#include "game/services/Player.h"
#include "game/services/QueueItem.h"
#include "game/services/SolvedPosition.h"
#include "game/storage/LS.h"
#include "game/storage/LSh.h"
#include "game/storage/PlayerScore.h"
#include "game/storage/SKe.h"
#include "game/storage/StorageTestFixture.h"

namespace {

using MultiplayerRecordsTest = StorageTestFixture;

TEST_F(MultiplayerRecordsTest, ASolvedPositionTravelsAsItsCommandId) {
  SolvedPosition position;
  position.IsSecret = true;
  position.Letter = u'A';
  position.X = 3;
  position.Y = 4;
  position.Solver = "u1";
  position.Word = "ANT";
  position.Score = 2;
  EXPECT_EQ(position.CommandId(), "1|A|3|4|u1|ANT|2");
  const nlohmann::json written = nlohmann::json::parse(position.Serialize());
  EXPECT_EQ(written["data"], "1|A|3|4|u1|ANT|2");
  EXPECT_TRUE(written["serverTime"].is_object()) << "the server-time placeholder";

  const auto back = SolvedPosition::Deserialize(R"({"data":"1|A|3|4|u1|ANT|2","serverTime":1750000000123})");
  ASSERT_TRUE(back);
  EXPECT_TRUE(back->IsSecret);
  EXPECT_EQ(back->Letter, u'A');
  EXPECT_EQ(back->X, 3);
  EXPECT_EQ(back->Y, 4);
  EXPECT_EQ(back->Solver, "u1");
  EXPECT_EQ(back->Word, "ANT");
  EXPECT_EQ(back->Score, 2);
  EXPECT_EQ(back->ServerTimeStamp, 1750000000123);
  // The letter is one UTF-16 unit but two UTF-8 bytes in the text, so a one-letter check has to
  // count after decoding. The empty word between two bars is valid too.
  const auto unicode = SolvedPosition::Deserialize(R"({"data":"0|Ş|0|1|u2||5","serverTime":1})");
  ASSERT_TRUE(unicode);
  EXPECT_EQ(unicode->Letter, u'Ş');
  EXPECT_FALSE(unicode->IsSecret);

  // Each text fails for its own reason: an array, a bare number, no JSON at all, an X that is no
  // number, too few fields, and a letter of two characters. Reading gives an empty result for
  // them.
  for (const char* text : {"[1,2]", "7", "not json", R"({"data":"1|A|x|4|u1|ANT|2"})", R"({"data":"1|A|3"})",
                           R"({"data":"1|AB|3|4|u1|ANT|2"})"}) {
    EXPECT_FALSE(SolvedPosition::Deserialize(text)) << text;
  }
}

TEST_F(MultiplayerRecordsTest, TheOwnPlayerAndGameCarryTheStoredIdentity) {
  LS::Set(SKe::UserName, std::string("Mira"));
  LS::Set(SKe::AvatarId, 12);
  const Player opponent = Player::CreateMyPlayer(PlayerType::Opponent);
  EXPECT_FALSE(opponent.IsHost);
  EXPECT_FALSE(opponent.Exited);
  EXPECT_EQ(opponent.UserName, "Mira");
  EXPECT_EQ(opponent.Passcode, LSh::UserId());
  EXPECT_EQ(opponent.AvatarId, 12);
  EXPECT_TRUE(opponent.IsMe());
  EXPECT_EQ(opponent.ScoreAlert.Scores.size(), 3u) << "all time, week and month";

  const Game game = Game::CreateMyGame("g1", MultiplayerGameType::OneVOne);
  EXPECT_TRUE(game.Host.IsHost);
  EXPECT_EQ(game.NextGameId.size(), 36u);
  const nlohmann::ordered_json written = game;
  // ordered_json keeps insertion order, so the comparison fixes the order of the members as well
  // as their names. It also shows that a new game writes no opponent.
  std::vector<std::string> members;
  for (const auto& [key, value] : written.items()) members.push_back(key);
  EXPECT_EQ(members, (std::vector<std::string>{"Host", "CurrentLevel", "GameId", "NextGameId", "GameStart", "Language",
                                               "GameType"}));
  EXPECT_EQ(written["GameType"], 1);
  EXPECT_EQ(written.get<Game>().Host.UserName, "Mira");

  QueueItem item = QueueItem::Create("g1", 3.5f, 20.f);
  item.Key = "k";
  const nlohmann::ordered_json queued = item;
  EXPECT_FALSE(queued.contains("Key")) << "the key is the node's, not the record's";
  item.StartTime = 1750000000000;
  EXPECT_EQ(item.ApplicationTime(), engine::DateTime::FromUnixMilliseconds(1750000000000));

  // The name in the result is the stored one, as neither text in the rating is Mira.
  const PlayerScore rating{4, false, "x", "y", 9, 0, 7, BanReason::NoBan};
  const Score asScore = rating.ToScore();
  EXPECT_EQ(asScore.Points, 9);
  EXPECT_EQ(asScore.Order, 4);
  EXPECT_EQ(asScore.UserName, "Mira");
}

}  // namespace
