// Play statistics: per-game counters under the level key, the summed report, durations on the UTC
// clock, the word-found lists and the words tried in vain.
#include "game/tracking/GameplayStats.h"

#include <gtest/gtest.h>

#include "engine/core/PreferenceStore.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/HeadlessApp.h"
#include "game/core/AS.h"
#include "game/gameplay/Bootstrap.h"
#include "game/gameplay/StubBroker_test.h"
#include "game/tracking/GameplayStatsKeys.h"

namespace {

// Every test gets its own fixture object, and with it a fresh app and broker. What outlives a test
// are the static settings, so SetUp sets language and game mode each time.
class GameplayStatsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // English makes the stored keys begin with "EN_", and single play makes the level key "7". The
    // literal keys in the tests rely on both.
    AS::Language = ::Language::EN;
    Bootstrap::GameMode = GameMode::SinglePlayer;
    Play(7);
  }

  // The current broker runs level `id` (hash "hash{id}").
  void Play(int id) {
    LevelInformation level;
    level.LevelId = id;
    level.Puzzle = std::make_shared<CrosswordPuzzle>();
    level.Puzzle->LevelHash = "hash" + std::to_string(id);
    broker->LevelInformation = level;
    Bootstrap::CurrentBroker = broker;
  }

  // A missing key reads as -1, so a counter that was never written can be told from one stored as
  // 0.
  static int Stored(const std::string& key) { return engine::Preferences().GetInt(key, -1); }

  // Members are built in the order they are declared: the app has to stand before the broker's
  // game object is created in it.
  engine::testing::HeadlessApp app;
  StubBroker* broker = engine::GameObject::Create("Broker")->AddComponent<StubBroker>();
};

TEST_F(GameplayStatsTest, EachGameOfALevelCountsApartAndTheReportSumsThem) {
  GameplayStats::IncreaseGameStartCounter("7");
  for (int i = 0; i < 3; ++i) GameplayStats::WordFound("WORD", false);
  // The second start turns later counts to game 2, so game 1 keeps its three matches and the
  // cumulative report gives 3 + 2 = 5.
  GameplayStats::IncreaseGameStartCounter("7");
  for (int i = 0; i < 2; ++i) GameplayStats::WordFound("WORD", false);
  GameplayStats::IncreaseStat(GameplayStatsKeys::Hint1);
  GameplayStats::WordNotExists("QQQ");
  GameplayStats::WordDuplicate();
  GameplayStats::IncreaseStat(GameplayStatsKeys::BonusCount);

  EXPECT_EQ(Stored("EN_7_game_start_counter"), 2);
  EXPECT_EQ(Stored("EN_7_1_match_count"), 3);
  EXPECT_EQ(Stored("EN_7_2_match_count"), 2);
  // The duration is 0 because nothing here calls UpdateDuration, and a stat that was never stored
  // reads as 0.
  EXPECT_EQ(GameplayStats::GetCurrentStats("7"),
            (nlohmann::ordered_json{{"wordforms", "2,1,1,1"}, {"hints", "1,0,0,0"}, {"duration", 0}}));
  EXPECT_EQ(GameplayStats::GetCumulativeStats("7")["wordforms"], "5,1,1,1");
  EXPECT_THROW(GameplayStats::GetCumulativeStats("8"), std::runtime_error);  // no game counted
}

TEST_F(GameplayStatsTest, TheLevelKeyIsTheNumberInSinglePlayAndTheHashElsewhere) {
  EXPECT_EQ(GameplayStats::CurrentLevelKey(), "7");
  Bootstrap::GameMode = GameMode::Challenge;
  EXPECT_EQ(GameplayStats::CurrentLevelKey(), "hash7");
  GameplayStats::IncreaseGameStartCounter("hash7");
  // IncreaseStat takes no level key but works it out from the current broker and mode, so the game
  // has to be started under that same key, here "hash7".
  GameplayStats::IncreaseStat(GameplayStatsKeys::Hint4);
  EXPECT_EQ(Stored("EN_hash7_1_hint4"), 1);
}

TEST_F(GameplayStatsTest, TheDurationIsWholeSecondsOnTheUtcClock) {
  EXPECT_EQ(GameplayStats::UpdateDuration("7"), 0);  // never started
  GameplayStats::IncreaseGameStartCounter("7");
  app.clock().Advance(90.7);
  // A time-zone or summer-time change of the phone bends no duration.
  app.clock().SetUtcOffsetMinutes(120);
  EXPECT_EQ(GameplayStats::UpdateDuration("7"), 90);
  EXPECT_EQ(Stored("EN_7_1_duration"), 90);
  // The start's key is the counter's key with "start_ticks" joined on directly. Text that is no
  // number counts as no readable start and gives 0 without throwing.
  engine::Preferences().SetString("EN_7_game_start_counterstart_ticks", "yesterday");
  EXPECT_EQ(GameplayStats::UpdateDuration("7"), 0);
}

TEST_F(GameplayStatsTest, FoundWordsRecordSecondsTriesAndWordsInBothLists) {
  struct Step {
    double afterSeconds;
    const char* word;  // none: tried in vain
  } steps[] = {{0, "ONE"}, {2.5, "TWO"}, {1.0, nullptr}, {2.5, "SIX"}, {2.0, nullptr}, {0.5, nullptr}, {0.5, "TEN"}};
  // Seconds run from one found word to the next, with failed tries in between adding to both
  // figures: SIX comes 1.0 + 2.5 = 3.5 s after TWO on its second try, TEN 2.0 + 0.5 + 0.5 = 3 s
  // later on its third.
  GameplayStats::IncreaseGameStartCounter("7");
  for (const auto& step : steps) {
    app.clock().Advance(step.afterSeconds);
    if (step.word) {
      GameplayStats::WordFound(step.word, false);
    } else {
      GameplayStats::WordNotExists("XYZW");
    }
  }
  GameplayStats::WordFound("BONUS", true);
  // 2.5 s rounds to 2 and 3.5 s to 4 (halves to even).
  EXPECT_EQ(GameplayStats::GetWordFoundValue("duration", "session", false), "0|2|4|3|0");
  EXPECT_EQ(GameplayStats::GetWordFoundValue("trial_count", "session", false), "1|1|2|3|1");
  EXPECT_EQ(GameplayStats::GetWordFoundValue("which_word", "level", false), "ONE|TWO|SIX|TEN|BONUS*");
  GameplayStats::ResetSessionForWordFound();
  EXPECT_EQ(GameplayStats::GetWordFoundValue("which_word", "session", false), "");
  // Reading with flush returns the old text first and empties the list afterwards, which the next
  // line confirms.
  EXPECT_EQ(GameplayStats::GetWordFoundValue("which_word", "level", true), "ONE|TWO|SIX|TEN|BONUS*");
  EXPECT_EQ(GameplayStats::GetWordFoundValue("which_word", "level", false), "");
}

TEST_F(GameplayStatsTest, UnmatchedWordsAreKeptOnceAndReadUpTo350Characters) {
  GameplayStats::IncreaseGameStartCounter("7");
  GameplayStats::WordNotExists("AB");  // too short to keep
  GameplayStats::WordNotExists("ABCD");
  GameplayStats::WordNotExists("ЖЖЖЖ");
  GameplayStats::WordNotExists("ABCD");
  EXPECT_EQ(GameplayStats::GetUnmatchedWords(false), "ABCD|ЖЖЖЖ");
  // Each of the four failures counts, including the short word and the repeated one that the list
  // leaves out.
  EXPECT_EQ(Stored("EN_7_1_no_match_count"), 4);

  // 80 words of four letters: 399 characters stored; the latest are dropped on reading.
  for (int i = 0; i < 78; ++i) GameplayStats::WordNotExists("W" + std::to_string(100 + i));
  const std::string read = GameplayStats::GetUnmatchedWords(true);
  EXPECT_EQ(read.rfind("ABCD|ЖЖЖЖ|", 0), 0u);  // the earliest stay
  // Seventy words take 70 * 4 + 69 = 349 characters, and one more would need 354. The limit counts
  // letters, not bytes: the Cyrillic word takes four extra UTF-8 bytes, so a byte limit would
  // already stop at 69 words.
  EXPECT_EQ(std::count(read.begin(), read.end(), '|'), 69);  // 70 words: 349 characters
  EXPECT_EQ(GameplayStats::GetUnmatchedWords(false), "");
}

}  // namespace
