/*
 * Pins the stored JSON of three record types in one test: exact text and member order first, then
 * a round trip, then sparse and damaged input.
 */
#include "game/storage/Score.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "game/storage/AuthResult.h"
#include "game/storage/PlayerScore.h"

namespace {
// The stored records keep their member names and order; reading tolerates missing and null members.
TEST(StoredRecords, WriteTheirMembersInOrderAndReadBack) {
  const Score score{"Ann", "u1", 40, 2, 7, "2025_3_Monthly", false};
  const PlayerScore player{3, true, "Bob", "u2", 9, 4, 12, BanReason::Reason2};
  const AuthResult auth{AuthType::Google, "", "id-token", true};

  // ordered_json keeps insertion order, while plain json sorts its keys, so only this type can
  // show the order in which members are written.
  EXPECT_EQ(nlohmann::ordered_json(score).dump(),
            R"({"UserName":"Ann","UserId":"u1","Points":40,"Order":2,"AvatarId":7,"LeaderBoardId":"2025_3_Monthly","IB":false})");
  EXPECT_EQ(nlohmann::ordered_json(player).dump(),
            R"({"RatingOrder":3,"IsBot":true,"UserName":"Bob","UserId":"u2","GamesWon":9,"ScoreBoardId":4,"AvatarId":12,"BanReason":3})");
  EXPECT_EQ(nlohmann::ordered_json(auth).dump(), R"({"LoginType":2,"AccessToken":"","SocialId":"id-token","IsSuccess":true})");

  EXPECT_EQ(nlohmann::json(score).get<Score>(), score);
  EXPECT_EQ(nlohmann::json(player).get<PlayerScore>(), player);
  EXPECT_EQ(nlohmann::json(auth).get<AuthResult>(), auth);

  // The null UserName and the absent members keep their defaults, and the unknown Extra is
  // ignored.
  const auto sparse = nlohmann::json::parse(R"({"UserName":null,"Points":5,"Extra":1})").get<Score>();
  EXPECT_EQ(sparse, (Score{"", "", 5, 0, 0, "", false}));
  const auto plain = nlohmann::json::parse(R"({"LoginType":1,"AccessToken":null,"SocialId":"fb"})").get<AuthResult>();
  EXPECT_EQ(plain.LoginType, AuthType::Facebook);
  EXPECT_EQ(plain.AccessToken, "");

  EXPECT_ANY_THROW(nlohmann::json::parse("[1]").get<Score>());
  EXPECT_ANY_THROW(nlohmann::json::parse(R"({"Points":"x"})").get<Score>());
  // 1e20 lies beyond the 32-bit range, so the reader throws before converting; 5.0 below is also a
  // floating number but fits and becomes 5.
  EXPECT_ANY_THROW(nlohmann::json::parse(R"({"Points":1e20})").get<Score>());
  EXPECT_EQ(nlohmann::json::parse(R"({"Points":5.0})").get<Score>().Points, 5);
}
}  // namespace
