/*
 * Runs the repositories of the two-player mode, and the score upload, against a database tree
 * seeded by each test. A test hands its JSON to StartServer, runs the repository tasks through
 * Pump, and then checks both the returned values and the nodes left behind. Later steps in a test
 * build on the nodes written by earlier ones, so their order matters.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/config/ConfigTestFixture.h"
#include "game/services/GameRepository.h"
#include "game/services/GameplayPingRepository.h"
#include "game/services/LevelDataRepository.h"
#include "game/services/MultiplayerAvailabilityRepository.h"
#include "game/services/MultiplayerScoreService.h"
#include "game/services/NextGameResponseRepository.h"
#include "game/services/PlayerRepository.h"
#include "game/services/RatingAwareGameQueueRepository.h"
#include "game/services/SolvedPositionRepository.h"
#include "game/storage/LS.h"
#include "game/storage/SKe.h"
#include "game/storage/StorageRawKeys.h"

namespace {

using json = nlohmann::json;
using platform::testing::Await;

class MultiplayerRepositoriesTest : public ConfigTestFixture {
 protected:
  // Reads from the root directly, past the repositories, so a check sees what is stored and not
  // what a repository makes of it. A path that holds nothing gives null.
  json Node(const std::string& path) { return Await((*services)->RootReference().Child(path).GetValueAsync()).Value(); }
};

// The least a finished game needs for the chain walk: the flag and the id of the game after it.
json FinishedGame(const std::string& next) { return json{{"IsFinished", true}, {"NextGameId", next}}; }

TEST_F(MultiplayerRepositoriesTest, QueueApplicationsAndOpponentRequests) {
  // The two applications carry their own key as the passcode, while the admin item has no
  // passcode. GetWaiters has to leave it out and keep the other two in key order.
  StartServer(json{{"gameQueue", {{"OneVOne", {{"EN", {{"admin-item", {{"GameId", "x"}}},
                                                        {"p1", {{"GameId", "g1"}, {"Passcode", "p1"}}},
                                                        {"p2", {{"GameId", "g2"}, {"Passcode", "p2"}}}}}}}}}});
  RatingAwareGameQueueRepository queue(Language::EN, MultiplayerGameType::OneVOne);
  const std::vector<QueueItem> waiters = Pump(queue.GetWaiters()).Result();
  ASSERT_EQ(waiters.size(), 2u) << "the admin item is no application";
  EXPECT_EQ(waiters[0].Key, "p1");
  EXPECT_EQ(waiters[1].GameId, "g2");
  EXPECT_EQ(Pump(queue.GetGameId("p2")).Result(), "g2");
  EXPECT_EQ(Pump(queue.GetGameId("nobody")).Result(), std::nullopt);

  // Without any passcode the application goes under one GUID for the whole process.
  RatingAwareGameQueueRepository friends;
  QueueItem anonymous;
  anonymous.GameId = "g3";
  // Applying twice has to hit the same node, so the queue ends with one entry and a single revoke
  // empties it.
  Pump(friends.Apply("", anonymous));
  Pump(friends.Apply("", anonymous));
  const std::string guid = RatingAwareGameQueueRepository::EmergencyPasscode();
  EXPECT_EQ(guid.size(), 36u);
  // The queue built without arguments lies directly under WFriend, with no language level, unlike
  // OneVOne/EN above.
  EXPECT_EQ(Node("gameQueue/WFriend"), (json{{guid, {{"GameId", "g3"}, {"Passcode", guid}, {"IB", false}}}}));
  Pump(friends.RevokeApplication(guid));
  EXPECT_TRUE(Node("gameQueue/WFriend").is_null());

  Pump(queue.RequestBot(Language::DE, "g4", MultiplayerGameType::COOP, 2));
  const json requests = Node("botRequest");
  // The test is not handed the request's key, so it takes the id from the only child. The
  // assertion has to come first because begin() of an empty object has no element to read.
  ASSERT_EQ(requests.size(), 1u);
  const std::string id = requests.begin().key();
  const json request = requests.begin().value();
  EXPECT_EQ(request["AppVersion"], 50);
  // The language is stored as its number. The call passes DE although the queue itself was opened
  // for EN.
  EXPECT_EQ(request["Language"], 6);
  EXPECT_TRUE(request["ServerTime"].is_number()) << "the server filled its time in";
  EXPECT_TRUE(Pump(queue.RequestExists(id)).Result());
  EXPECT_TRUE(Pump(queue.RemoveRequest(id)).Result());
  EXPECT_FALSE(Pump(queue.RequestExists(id)).Result());
}

TEST_F(MultiplayerRepositoriesTest, LevelTextsSplitAtTheBar) {
  // The first two parts count: "a|b|c" gives a and b and drops c. Without a bar the second part is
  // empty, and a leading bar leaves the first part empty.
  const std::pair<const char*, std::pair<std::string, std::string>> cases[] = {
      {"level|extra", {"level", "extra"}}, {"a|b|c", {"a", "b"}}, {"plain", {"plain", ""}}, {"|x", {"", "x"}}};
  for (const auto& [text, parts] : cases) EXPECT_EQ(LevelDataRepository::SplitLevelText(text), parts) << text;

  // With a count of 1 the random draw can pick entry 0 alone, which makes the expected level
  // certain.
  StartServer(json{{"levelRepository", {{"EN", {{"count", 1}, {"0", "CAT;TAC|3,4"}}}}}});
  LevelDataRepository levels("g1");
  const LevelData level = Pump(levels.GetRandomLevel(Language::EN)).Result();
  EXPECT_EQ(level.LevelId, 0);
  EXPECT_EQ(level.LevelBinary, "CAT;TAC");
  EXPECT_EQ(level.ExtraScores, "3,4");
  EXPECT_TRUE(Pump(levels.HasLevelData(Language::EN)).Result());
  EXPECT_FALSE(Pump(levels.HasLevelData(Language::DE)).Result());
  Pump(levels.PushRandomToBuffer(Language::EN));
  // The buffer belongs to the game id given to the constructor, and its first entry gets index 0.
  EXPECT_EQ(Node("game/g1/LevelBuffer/0/LevelBinary"), "CAT;TAC");
}

TEST_F(MultiplayerRepositoriesTest, GamesAreCreatedJoinedAndFinished) {
  // The game "full" already has an opponent, so a join must be turned down there.
  StartServer(json{{"levelRepository", {{"EN", {{"count", 1}, {"0", "CAT"}}}}},
                   {"game", {{"full", {{"Opponent", {{"UserId", "x"}}}, {"CurrentLevel", {{"LevelId", 0}}}, {"NextGameId", "n"}}}}}});
  GameRepository games;
  const std::optional<Game> created = Pump(games.CreateMyGame(Language::EN, "mine", MultiplayerGameType::COOP)).Result();
  ASSERT_TRUE(created);
  EXPECT_EQ(Node("game/mine/CurrentLevel/LevelBinary"), "CAT");
  EXPECT_TRUE(Pump(games.GameExists("mine")).Result());

  const auto joined = Pump(games.TryJoin("mine")).Result();
  EXPECT_EQ(joined.first, GameJoinResult::Joined);
  // The id of the following game is fixed at creation, and the join hands the same one to the
  // second player.
  EXPECT_EQ(joined.second, created->NextGameId);
  EXPECT_EQ(Node("game/mine/Opponent/IsHost"), false);
  EXPECT_EQ(Pump(games.TryJoin("full")).Result().first, GameJoinResult::GameIsFull);
  // A game that does not exist is reported as full, not as an error, so this result alone does not
  // tell the two apart.
  EXPECT_EQ(Pump(games.TryJoin("missing")).Result().first, GameJoinResult::GameIsFull);

  PlayerRepository players;
  // The flag in this call and in GetOtherPlayerReference says whether the player is the host.
  // False marks the opponent's node, and true asks for the host's counterpart, which is the
  // opponent again.
  Pump(players.MarkPlayerExit("mine", false));
  EXPECT_EQ(Node("game/mine/Opponent/Exited"), true);
  EXPECT_EQ(players.GetOtherPlayerReference("mine", true).Path(), "game/mine/Opponent");
  Pump(players.SwichToHost("mine"));
  EXPECT_TRUE(Node("game/mine/Opponent").is_null());
  EXPECT_EQ(Node("game/mine/Host/IsHost"), true);

  // A new game record has no IsFinished member, and its absence reads as not finished.
  EXPECT_FALSE(Pump(games.IsGameFinished("mine")).Result());
  Pump(games.MarkFinished("mine"));
  EXPECT_TRUE(Pump(games.IsGameFinished("mine")).Result());
  EXPECT_EQ(Node("game/mine/IsFinished"), true);
  Pump(games.DeleteGame("mine"));
  EXPECT_FALSE(Pump(games.GameExists("mine")).Result());
}

TEST_F(MultiplayerRepositoriesTest, TheActiveGameIsFoundWithinABoundedChainOfValidIds) {
  // One tree holds all the cases: a leads to the open game b, loop1 and loop2 point at each other,
  // dangling names a game that does not exist, and the next id of hostile contains a slash, which
  // as a path would lead inside game b.
  json chain = json::object();
  chain["a"] = FinishedGame("b");
  chain["b"] = json{{"NextGameId", "c"}, {"GameId", "b"}};
  chain["loop1"] = FinishedGame("loop2");
  chain["loop2"] = FinishedGame("loop1");
  chain["hostile"] = FinishedGame("b/Host");
  chain["dangling"] = FinishedGame("gone");
  // Past the cap the chain would reach a game in play.
  constexpr int kLong = GameRepository::kMaxChainHops + 4;
  // The games long0 to long(kLong - 1) are finished, so the open one lies kLong hops from long0,
  // four more than the cap.
  for (int i = 0; i < kLong; ++i) chain["long" + std::to_string(i)] = FinishedGame("long" + std::to_string(i + 1));
  chain["long" + std::to_string(kLong)] = json{{"GameId", "end"}};
  StartServer(json{{"game", chain}});
  GameRepository games;
  struct Case {
    const char* start;
    std::optional<std::string> found;
  };
  // Game b is open itself and is found without a hop, a needs one hop. The other starts end
  // without a game, and the loop shows that the walk stops by itself.
  const Case cases[] = {
      {"b", "b"},       {"a", "b"},              {"loop1", std::nullopt}, {"hostile", std::nullopt},
      {"dangling", std::nullopt}, {"long0", std::nullopt}, {"nothing", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(Pump(games.FindActiveGame(c.start)).Result(), c.found) << c.start;
}

TEST_F(MultiplayerRepositoriesTest, PingsSolvedCellsAnswersAndTheSwitch) {
  StartServer(json{{"multiplayerAvailability", {{"EN", true}}}});
  GameplayPingRepository pings("g1", "me");
  Pump(pings.Ping());
  // This entry lies beside the players' own pings under a fixed key, so whoever lists Pings meets
  // one child that is no player.
  Pump(pings.MinPing());
  EXPECT_TRUE(Node("game/g1/Pings/me").is_number());
  EXPECT_TRUE(Node("game/g1/Pings/__minPing__").is_number());

  // The solved-cell repository is given no game id and takes the stored one, so it has to be set
  // before the repository is used.
  LS::Set(SKe::MultiplayerGameId, std::string("g1"));
  SolvedPositionRepository solved;
  SolvedPosition position;
  position.Letter = u'B';
  position.Solver = "me";
  Pump(solved.Solve(position));
  Pump(solved.Solve(position));
  const json cells = Node("game/g1/SolvedPositions");
  ASSERT_EQ(cells.size(), 2u) << "each under its own push key";
  // Fields left unset are written as defaults: 0 for not secret, 0 for X, Y and the score, and
  // nothing between the bars of the word.
  EXPECT_EQ(cells.begin().value()["data"], "0|B|0|0|me||0");

  NextGameResponseRepository answers;
  Pump(answers.Accept("g1", "me"));
  Pump(answers.Reject("g1", "you"));
  EXPECT_EQ(Pump(answers.GetResponses("g1")).Result(), (std::map<std::string, bool>{{"me", true}, {"you", false}}));
  EXPECT_TRUE(Pump(answers.GetResponses("g2")).Result().empty());

  MultiplayerAvailabilityRepository availability;
  EXPECT_TRUE(Pump(availability.IsAvailable(Language::EN)).Result());
  EXPECT_FALSE(Pump(availability.IsAvailable(Language::DE)).Result());
  (*services)->EmbeddedDb().Faults().SetError("offline");
  // The same language was closed just above, so the true here can come from the failed read alone.
  EXPECT_TRUE(Pump(availability.IsAvailable(Language::DE)).Result()) << "a failed read keeps the mode open";
}

TEST_F(MultiplayerRepositoriesTest, MultiplayerPointsNeverGoBelowZeroAndUploadAtOnce) {
  StartServer(json::object());
  const std::string uid = (*services)->Auth().CurrentUserId();
  engine::Preferences().SetString(std::string(StorageRawKeys::UserIdentity), uid);  // the signed-in player
  MultiplayerScoreService::AddScore(3);
  // Starting from 0, the totals go to 3 and then to max(0, 3 - 5) = 0. Each call also starts an
  // upload that the test is not handed.
  MultiplayerScoreService::AddScore(-5);

  for (const Score& total : {MultiplayerScoreService::GetWeekly(), MultiplayerScoreService::GetMonthly(),
                             MultiplayerScoreService::GetAllTime()}) {
    EXPECT_EQ(total.Points, 0);
    EXPECT_TRUE(total.LeaderBoardId.ends_with("Multiplayer"));
  }
  // Forced, because the additions have just stamped the flush time and an unforced call would give
  // no task to dereference.
  Pump(*MultiplayerScoreService::Flush(true));
  // The two additions' own uploads run on beside it.
  for (int i = 0; i < 1000 && Node("scoreAlert").size() < 3; ++i) {
    // The remaining uploads need the main-thread queue to run, so the loop waits and drains it.
    // The limit on the rounds ends the loop if a notice stays out, and the size check below then
    // fails.
    engine::MainThreadQueue::WaitForWork(5);
    engine::MainThreadQueue::Drain();
  }
  EXPECT_EQ(Node("allScores/EN/alltime_Multiplayer/" + uid + "/Points"), 0);
  EXPECT_EQ(Node("scoreAlert").size(), 3u) << "one notice per upload: both additions and the flush";
  EXPECT_FALSE(MultiplayerScoreService::Flush(false)) << "within the interval nothing is uploaded";
}

}  // namespace
