// The analytics catalogue: every event's name, sink, keys in order and value types, and the level
// events' rules (grammar quiz, challenge names, the level-reached milestone, ad counters).
#include "game/tracking/Tracking.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/ads/AdsTracker.h"
#include "game/content/LevelInformation.h"
#include "game/core/AS.h"
#include "game/gameplay/Bootstrap.h"
#include "game/setup/StartupFixture_test.h"
#include "game/storage/Challenge.h"
#include "game/storage/LS.h"
#include "game/storage/SKe.h"

namespace {

using ojson = nlohmann::ordered_json;

// Fixes the languages, the stored amounts and the game mode before each test, so that tests can
// expect exact values, and reads the sent events back from the logs of the two sinks.
class TrackingTest : public StartupFixture {
 protected:
  // The amounts are what events are expected to report: currentGold is 250, and totalPowerup is
  // the sum 3 + 1 + 0 = 4 of the hint, targeted hint and wand amounts.
  void SetUp() override {
    StartupFixture::SetUp();
    AS::Language = ::Language::DE;     // the application language
    LS::Set(SKe::Language, ::Language::EN);  // the stored one, to tell them apart
    LS::Set(SKe::GoldAmount, 250);
    LS::Set(SKe::HintAmount, 3);
    LS::Set(SKe::TargetedHintAmount, 1);
    LS::Set(SKe::WandAmount, 0);
    // The mode is static state that some tests overwrite. Setting it here keeps a test's outcome
    // independent of the one that ran before it.
    Bootstrap::GameMode = GameMode::SinglePlayer;
  }

  // The result is a separate list, so an event sent after the call does not appear in it. Tests
  // send first and then read the log.
  std::vector<platform::RecordedEvent> Attribution() { return services->EmbeddedAttribution().Log().Recent(); }
  std::vector<platform::RecordedEvent> Social() { return services->SocialSandbox().Log().Recent(); }

};

// A level in French with the hash "h{id}".
LevelInformation Level(int id) {
  LevelInformation level;
  level.LevelId = id;
  // French is neither the application language (DE) nor the stored one (EN), so the language text
  // of an event shows which of the three sources it came from.
  level.Language = ::Language::FR;
  // Puzzle is a shared pointer, so it is given an object of its own before the hash is written
  // through it.
  level.Puzzle = std::make_shared<CrosswordPuzzle>();
  level.Puzzle->LevelHash = "h" + std::to_string(id);
  return level;
}

// One key of an event: its name and JSON type ('s' text, 'i' integer, 'b' boolean, 'f' number with
// a fraction: decimal or float).
struct Key {
  const char* name;
  char type;
};

// The JSON library counts unsigned numbers as integers too, so both give 'i', while a double with
// a whole value such as 2.0 still gives 'f'. Null, arrays and objects give '?', which no catalogue
// row uses, so such a value fails the comparison.
char TypeOf(const ojson& value) {
  if (value.is_string()) return 's';
  if (value.is_boolean()) return 'b';
  if (value.is_number_integer()) return 'i';
  if (value.is_number_float()) return 'f';
  return '?';
}

// One call and the event it must produce. The call is stored as a function so that nothing is sent
// until the test has cleared the logs and runs the row.
struct CatalogueRow {
  const char* event;
  const char* sink;  // "attribution" or "social"
  std::function<void()> send;
  std::vector<Key> keys;
  std::size_t records = 1;  // lines the sink gets; the event is the first
};

// The order counts, because the list is compared element by element with the keys of the event.
// Initiated and failed purchases use it as it is; completed ones extend a copy.
const std::vector<Key> kPurchaseKeys = {{"productId", 's'},       {"timestamp", 'i'}, {"productPrice", 'f'},
                                        {"isoCurrencyCode", 's'}, {"language", 's'},  {"currentGold", 'i'},
                                        {"totalPowerup", 'i'}};

// Builds the expected table. The feedback event has two rows, because a store rating sends it
// without feedbackText and a typed answer sends it with that key between timestamp and like.
std::vector<CatalogueRow> Catalogue() {
  // The rows capture this challenge by value, since their functions run after this local variable
  // is gone.
  Challenge challenge;
  challenge.CurrentLevel = 2;
  challenge.TotalLevelNumber = 3;
  challenge.ChallengeDifficulty = ChallengeDifficulty::Hard;
  const auto& purchase = kPurchaseKeys;
  auto completed = purchase;
  // Index 5 is the place just after language, so the completed event is expected to end with
  // language, is_revenue_event, purchaseType, currentGold, totalPowerup: nine keys instead of
  // seven.
  completed.insert(completed.begin() + 5, {{"is_revenue_event", 'b'}, {"purchaseType", 's'}});
  return {
      {"purchaseInitiated", "attribution", [] { Tracking::TrackPurchaseInitiated(ProductId::gem_1, 4.99, "EUR"); }, purchase},
      {"purchaseFailed", "attribution", [] { Tracking::TrackPurchaseFailed(ProductId::no_ads, 2.5, "USD"); }, purchase},
      {"purchaseCompleted", "attribution",
       [] { Tracking::TrackPurchaseCompleted(ProductId::gem_1, 4.99, "EUR", {"gem_1", "T-1"}); }, completed, 2},
      {"successfulInAppPurchase", "attribution",
       [] { Tracking::TrackSuccessfullPurchase("log", "T-1", "gem_1", "gem_1", "EUR", "4,99 €"); },
       {{"logId", 's'}, {"transactionId", 's'}, {"productId", 's'}, {"storeProductId", 's'}, {"isoCurrencyCode", 's'},
        {"timestamp", 'i'}, {"localPrice", 's'}, {"language", 's'}, {"purchaseType", 's'}, {"currentGold", 'i'},
        {"totalPowerup", 'i'}}},
      {"oneWordChallenge", "attribution", [] { Tracking::TrackOneWordChallenge(12, 21, "HOUSE", 30); },
       {{"timestamp", 'i'}, {"level", 'i'}, {"duration", 'i'}, {"word", 's'}, {"goldReward", 'i'}, {"language", 's'}}},
      {"feedback", "attribution", [] { Tracking::TrackRateInAppStore(); }, {{"timestamp", 'i'}, {"like", 'b'}}},
      {"feedback", "attribution", [] { Tracking::TrackFeedback("nice"); },
       {{"timestamp", 'i'}, {"feedbackText", 's'}, {"like", 'b'}}},
      {"notification_open", "attribution", [] { Tracking::TrackAppOpenThroughNotification(); }, {{"timestamp", 'i'}}},
      {"viewShop", "attribution", [] { Tracking::TrackViewShop(); },
       {{"timestamp", 'i'}, {"currentGold", 'i'}, {"totalPowerup", 'i'}}},
      {"levelsetDownload", "attribution", [] { Tracking::TrackLevelsetDownload(::Language::JPH, "A"); },
       {{"timestamp", 'i'}, {"language", 's'}, {"levelsetName", 's'}}},
      {"ABTestTrack", "attribution", [] { Tracking::TrackABTest("GemConfigTest", 2); }, {{"type", 's'}, {"result", 'i'}}},
      {"triviaTrack", "attribution", [] { Tracking::TrackTrivia("Q?", "a", "b", 4, 1, 0, true); },
       {{"language", 's'}, {"question", 's'}, {"correctAnswer", 's'}, {"wrongAnswer", 's'}, {"questionNo", 'i'},
        {"userCorrectCount", 'i'}, {"userWrongCount", 'i'}, {"userAnsweredCorrectly", 'b'}}},
      {"challengeTrack", "attribution", [challenge] { Tracking::TrackChallengeGameComplete(challenge, 0.7f); },
       {{"language", 's'}, {"isExpedition", 'b'}, {"currentLevel", 'i'}, {"totalLevel", 'i'}, {"goldAmountOrCardId", 'i'},
        {"hasLastLevelWon", 'b'}, {"challengeCompleted", 'b'}, {"botInterval", 'f'}, {"difficulty", 's'}}},
      {"challengeBought", "attribution", [challenge] { Tracking::TrackChallengeBought(challenge); },
       {{"language", 's'}, {"currentLevel", 'i'}, {"totalLevel", 'i'}, {"price", 'i'}}},
      {"challengeRewardedWatched", "attribution", [challenge] { Tracking::TrackChallengeRewarded(challenge); },
       {{"language", 's'}, {"isExpedition", 'b'}, {"currentLevel", 'i'}, {"totalLevel", 'i'}, {"goldAmountOrCardId", 'i'}}},
      {"challengeHook", "attribution", [] { Tracking::TrackChallengeHook(9, true, true, false); },
       {{"language", 's'}, {"isExpedition", 'b'}, {"level", 'i'}, {"popupOpened", 'b'}, {"challengeStarted", 'b'}}},
      {"adminOpen", "attribution", [] { Tracking::TrackAdminOpen(); }, {{"language", 's'}}},
      {"claimGold", "attribution", [] { Tracking::TrackClaimGold(); },
       {{"timestamp", 'i'}, {"currentGold", 'i'}, {"totalPowerup", 'i'}}},
      {"downloadCardImage", "attribution", [] { Tracking::TrackCardDownload(5); }, {{"timestamp", 'i'}, {"cardId", 'i'}}},
      {"ABTestTrackForceDefault", "attribution", [] { Tracking::TrackABTestForceDefault("T", 0); },
       {{"type", 's'}, {"result", 'i'}}},
      {"topUser", "attribution", [] { Tracking::TrackTopUser(); }, {{"result", 'i'}, {"deviceId", 's'}}},
      {"levelPackSelection", "attribution", [] { Tracking::TrackPackSelection(ojson{{"b", 1}, {"a", "x"}}); },
       {{"b", 'i'}, {"a", 's'}}},
      {"goldGiven", "attribution", [] { Tracking::TrackGoldGiven(40, "gift"); }, {{"amount", 'i'}, {"reason", 's'}}},
      {"rewardedVideoFailedToShow", "attribution", [] { Tracking::TrackRewardedVideoFail(0, "no fill", 3); },
       {{"remainingSpin", 'i'}, {"errorDesc", 's'}, {"errorCode", 'i'}, {"isHundo", 'b'}}},
      {"offlineBan", "attribution", [] { Tracking::TrackOfflineBan(true); }, {{"isBanned", 'b'}}},
      {"gameStart", "attribution", [] { Tracking::TrackGameStart(Level(7)); },
       {{"timestamp", 'i'}, {"hash", 's'}, {"level", 'i'}, {"language", 's'}, {"currentGold", 'i'}, {"totalPowerup", 'i'},
        {"inter_count", 'i'}, {"rewarded_count", 'i'}, {"banner_count", 'i'}}},
      {"AdImpression", "social", [] { Tracking::ImprToFacebook(0.012, "banner"); }, {{"fb_currency", 's'}, {"format", 's'}}},
      {"fb_mobile_purchase", "social", [] { Tracking::ImprToFacebookAsPurchase(0.05); }, {{"fb_currency", 's'}}},
  };
}

// The ordered JSON type iterates in insertion order, so the result shows the order in which the
// keys were written. The levelPackSelection row relies on this: it passes b before a and expects
// them back that way, not sorted.
std::vector<std::string> KeysOf(const ojson& values) {
  std::vector<std::string> keys;
  for (auto it = values.begin(); it != values.end(); ++it) keys.push_back(it.key());
  return keys;
}

TEST_F(TrackingTest, EveryEventHasItsNameSinkKeysInOrderAndTypes) {
  for (const auto& row : Catalogue()) {
    SCOPED_TRACE(row.event);
    // Both logs are emptied for each row, so the count and the first event below belong to this
    // row's call alone.
    services->EmbeddedAttribution().Log().ClearMemory();
    services->SocialSandbox().Log().ClearMemory();
    row.send();
    // The sink is a C string; turning it into a std::string compares the characters, not the
    // pointers.
    const bool social = std::string(row.sink) == "social";
    const auto events = social ? Social() : Attribution();
    // A wrong count ends the whole test here, because the next lines index the first event. The
    // match is exact, so a surplus event fails as well as a missing one.
    ASSERT_EQ(events.size(), row.records);
    EXPECT_EQ(events[0].name, row.event);
    // The two sinks record their payload under different field names: parameters for social,
    // values for attribution.
    const ojson& values = social ? events[0].fields["parameters"] : events[0].fields["values"];
    std::vector<std::string> expectedKeys;
    for (const Key& key : row.keys) expectedKeys.push_back(key.name);
    EXPECT_EQ(KeysOf(values), expectedKeys);
    for (const Key& key : row.keys) EXPECT_EQ(TypeOf(values[key.name]), key.type) << key.name;
  }
}

// Sends three events that write enumeration values as text, and shows that they do not share one
// language source: the purchase start uses the application's DE, the other two the stored EN.
TEST_F(TrackingTest, EnumerationValuesAreWrittenAsTheirNames) {
  Tracking::TrackPurchaseInitiated(ProductId::hintpack_pu1x50, 1.99, "USD");
  Tracking::TrackOneWordChallenge(3, 10, "CAT", 5);
  Tracking::TrackSuccessfullPurchase("l", "t", "gem_2", "gem_2", "USD", "1.99");
  const auto events = Attribution();
  ASSERT_EQ(events.size(), 3u);
  const ojson& purchase = events[0].fields["values"];
  EXPECT_EQ(purchase["productId"], "hintpack_pu1x50");
  EXPECT_EQ(purchase["language"], "DE");  // the application language
  EXPECT_EQ(purchase["productPrice"], 1.99);
  EXPECT_EQ(purchase["currentGold"], 250);
  EXPECT_EQ(purchase["totalPowerup"], 4);
  EXPECT_EQ(events[1].fields["values"]["language"], "EN");  // the stored language
  EXPECT_EQ(events[2].fields["values"]["language"], "EN");
  // The purchase type is the product name with Purchase appended, here gem_2 and Purchase.
  EXPECT_EQ(events[2].fields["values"]["purchaseType"], "gem_2Purchase");
}

TEST_F(TrackingTest, ACompletedPurchaseAlsoHandsTheAttributionItsRecordBeforeTheGoods) {
  // The store's product id differs from the enumeration name gem_1, so the checks below can tell
  // them apart: purchaseType is built from gem_1, while the purchase record carries lv_gem_1.
  Tracking::TrackPurchaseCompleted(ProductId::gem_1, 4.99, "EUR", {"lv_gem_1", "T-9"});
  // Raising the gold to 750 after the call must leave the recorded 250 as it is, which shows that
  // the event holds the amount from the moment of sending.
  LS::Set(SKe::GoldAmount, 750);  // the shop grants only after the event
  const auto events = Attribution();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].fields["values"]["purchaseType"], "gem_1Purchase");
  EXPECT_EQ(events[0].fields["values"]["currentGold"], 250);
  EXPECT_EQ(events[1].name, "purchase");
  EXPECT_EQ(events[1].fields["name"], "gem_1Purchase");
  EXPECT_EQ(events[1].fields["productId"], "lv_gem_1");
  EXPECT_EQ(events[1].fields["transactionId"], "T-9");
  EXPECT_EQ(events[1].fields["isRestored"], false);
  // The purchase record repeats the whole payload of the event before it, timestamp included.
  EXPECT_EQ(events[1].fields["values"], events[0].fields["values"]);
}

TEST_F(TrackingTest, AWonChallengeGameReportsTheGameThatWasPlayed) {
  Challenge challenge;
  // After a win the challenge already stands at the next level, so CurrentLevel 3 has to be
  // reported as 2. After a loss it has not moved, and the same 3 is reported as 3.
  challenge.TotalLevelNumber = 3;
  challenge.CurrentLevel = 3;
  challenge.IsWonLastGame = true;
  challenge.ChallengeDifficulty = ChallengeDifficulty::Medium;
  Tracking::TrackChallengeGameComplete(challenge, 0.7f);
  challenge.IsWonLastGame = false;
  Tracking::TrackChallengeGameComplete(challenge, 0.7f);
  const auto events = Attribution();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(events[0].fields["values"]["currentLevel"], 2);
  EXPECT_EQ(events[0].fields["values"]["difficulty"], "Medium");
  // The float 0.7f widened to double is about 0.69999999, which is not equal to 0.7. The check
  // therefore holds only if the interval is converted as a decimal value.
  EXPECT_EQ(events[0].fields["values"]["botInterval"], 0.7);
  EXPECT_EQ(events[1].fields["values"]["currentLevel"], 3);
}

TEST_F(TrackingTest, TheGrammarQuizSendsNoLevelEventAndKeepsTheAdCounters) {
  Bootstrap::GameMode = GameMode::GrammarQuiz;
  // A count other than zero makes a reset visible: after the three suppressed calls it must still
  // be 2.
  AdsTracker::InterstitialCount = 2;
  Tracking::TrackGameStart(Level(7));
  Tracking::TrackGameClosed(Level(7));
  Tracking::TrackPuzzleCompleted(Level(7));
  EXPECT_TRUE(Attribution().empty());
  EXPECT_TRUE(Social().empty());
  EXPECT_EQ(AdsTracker::InterstitialCount, 2);
}

TEST_F(TrackingTest, LevelEventNamesFollowTheMode) {
  struct Case {
    GameMode mode;
    const char* start;
  } cases[] = {{GameMode::SinglePlayer, "gameStart"}, {GameMode::Challenge, "gameStartChallenge"},
               {GameMode::MiniGame, "gameStart"}, {GameMode::Report, "gameStart"}};
  for (const auto& c : cases) {
    // The log is emptied for each mode, so the indexes 0 to 3 below start at this mode's own
    // gameStart event.
    services->EmbeddedAttribution().Log().ClearMemory();
    Bootstrap::GameMode = c.mode;
    Tracking::TrackGameStart(Level(3));
    Tracking::TrackGameClosed(Level(3));
    Tracking::TrackPuzzleCompleted(Level(3));
    const auto events = Attribution();
    // Three calls give four events, because completing a puzzle sends unmatchedWords after
    // puzzleCompleted.
    ASSERT_EQ(events.size(), 4u) << c.start;
    const std::string suffix = c.mode == GameMode::Challenge ? "Challenge" : "";
    EXPECT_EQ(events[0].name, c.start);
    EXPECT_EQ(events[1].name, "gameClosed" + suffix);
    EXPECT_EQ(events[2].name, "puzzleCompleted" + suffix);
    // This name stays the same in challenge mode, unlike the three before it, so no suffix is
    // added.
    EXPECT_EQ(events[3].name, "unmatchedWords");
  }
}

TEST_F(TrackingTest, TheLevelReachedMilestoneGoesToTheSocialNetworkForSinglePlayLevelsTenToForty) {
  // Levels 10 and 40 are the two ends of the range and both count. Level 50 lies beyond it, and
  // level 40 in challenge mode shows that the level alone is not enough.
  struct Case {
    GameMode mode;
    int level;
    bool sent;
  } cases[] = {{GameMode::SinglePlayer, 40, true}, {GameMode::SinglePlayer, 10, true},
               {GameMode::SinglePlayer, 50, false}, {GameMode::SinglePlayer, 45, false},
               {GameMode::Challenge, 40, false}};
  for (const auto& c : cases) {
    services->SocialSandbox().Log().ClearMemory();
    Bootstrap::GameMode = c.mode;
    Tracking::TrackPuzzleCompleted(Level(c.level));
    const auto social = Social();
    // The level is printed on failure, as the cases share this line. An empty log is the expected
    // result for a case that sends nothing, and the loop then moves on before indexing it.
    ASSERT_EQ(social.size(), c.sent ? 1u : 0u) << c.level;
    if (!c.sent) continue;
    EXPECT_EQ(social[0].name, "level_reached_" + std::to_string(c.level));
    // The milestone is sent without a sum; its level appears in the event name and the parameters.
    EXPECT_FALSE(social[0].fields.contains("valueToSum"));
    EXPECT_EQ(KeysOf(social[0].fields["parameters"]), (std::vector<std::string>{"timestamp", "level", "language"}));
    EXPECT_EQ(social[0].fields["parameters"]["language"], "FR");
  }
}

TEST_F(TrackingTest, ClosedAndCompletedLevelsCarryTheirStatisticsInOrder) {
  // The start comes first because the statistics depend on it: without it, a completed level lacks
  // wordforms, hints and duration, as the next test shows.
  Tracking::TrackGameStart(Level(7));
  Tracking::TrackGameClosed(Level(7));
  Tracking::TrackPuzzleCompleted(Level(7));
  const auto events = Attribution();
  ASSERT_EQ(events.size(), 4u);
  // Closed and completed levels share this list of fifteen keys. The ad counters come last, after
  // the duration.
  const std::vector<std::string> keys = {"timestamp",    "hash",      "level", "language",  "wDuration",
                                         "wTrialCount",  "wOrder",    "currentGold", "totalPowerup", "wordforms",
                                         "hints",        "duration",  "inter_count", "rewarded_count", "banner_count"};
  EXPECT_EQ(KeysOf(events[1].fields["values"]), keys);
  EXPECT_EQ(KeysOf(events[2].fields["values"]), keys);
  // Nothing found: the word-found lists are empty texts.
  EXPECT_EQ(events[2].fields["values"]["wDuration"], "");
  EXPECT_EQ(events[2].fields["values"]["wOrder"], "");
  // Unlike the empty lists above, the word form counts are written out as four zeros.
  EXPECT_EQ(events[2].fields["values"]["wordforms"], "0,0,0,0");
  EXPECT_EQ(events[2].fields["values"]["language"], "FR");  // the level's
  EXPECT_EQ(KeysOf(events[3].fields["values"]),
            (std::vector<std::string>{"timestamp", "hash", "level", "words", "language"}));
  // The language source changes within one call: puzzleCompleted takes the level's FR, while the
  // unmatchedWords event that follows takes DE.
  EXPECT_EQ(events[3].fields["values"]["language"], "DE");  // the application's
}

TEST_F(TrackingTest, ACompletedLevelWithoutACountedGameGoesWithoutItsStatistics) {
  // No start was sent for this level, so three of the fifteen keys drop out: wordforms, hints and
  // duration. The other twelve keep their order, and the second event is still sent.
  Tracking::TrackPuzzleCompleted(Level(8));
  const auto events = Attribution();
  ASSERT_EQ(events.size(), 2u);
  EXPECT_EQ(KeysOf(events[0].fields["values"]),
            (std::vector<std::string>{"timestamp", "hash", "level", "language", "wDuration", "wTrialCount", "wOrder",
                                      "currentGold", "totalPowerup", "inter_count", "rewarded_count", "banner_count"}));
}

}  // namespace
