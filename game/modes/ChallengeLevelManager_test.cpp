/*
 * Runs the level pick without a screen, on level files the tests write themselves, and checks
 * which level, pace, index and place come out. The fixture sets up a broker, an inactive manager
 * and an active challenge; a test then writes files and calls Pick, which enables the manager and
 * returns the published letters. Comparing them with a known built-in level's letters tells which
 * file served. Stored indexes carry over from pick to pick, so the steps within a test build on
 * each other.
 */
#include "game/modes/ChallengeLevelManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Base64.h"
#include "engine/testing/HeadlessApp.h"
#include "game/content/LevelCodec.h"
#include "game/content/LevelLoader.h"
#include "game/content/WorldTourData.h"
#include "game/core/AS.h"
#include "game/modes/ChallengeBroker.h"
#include "game/modes/ChallengeSolutionManager.h"
#include "game/modes/ChallengesData.h"
#include "game/storage/LS.h"
#include "game/storage/LSh.h"
#include "game/storage/StorageRawKeys.h"

namespace fs = std::filesystem;

namespace {

class ChallengeLevelManagerTest : public ::testing::Test {
 protected:
  ChallengeLevelManagerTest() {
    AS::Language = Language::EN;
    WorldTourData::Configure();
    broker = engine::GameObject::Create("ChallengeBroker")->AddComponent<ChallengeBroker>();
    engine::GameObject* object = engine::GameObject::Create("ChallengeLevelManager");
    // Inactive before the component is added, so OnEnable cannot run until Pick has handed over
    // the broker through Initialize.
    object->SetActive(false);
    manager = object->AddComponent<ChallengeLevelManager>();
    daily = std::make_shared<Challenge>();
    daily->SpawnRuleId = "morningChallenge";
    LSh::SetActiveChallenge(daily);
  }

  // A file of the language's folder holding built-in level n, with the given pace (none: left out).
  void File(const std::string& name, int n, std::optional<float> interval) {
    nlohmann::json record;
    record["LevelData"] = "base64encoded|" + engine::Base64::Encode(LevelCodec::EncodeV2(LevelLoader::LoadLevel(Language::EN, n)));
    if (interval) record["ActionInterval"] = *interval;
    Write(name, record.dump());
  }
  // Takes the text as it is, so broken files can be written too. The temporary stream closes at
  // the end of its statement, so the file is complete before a pick reads it.
  void Write(const std::string& name, const std::string& text) {
    const fs::path folder = ChallengeLevelManager::LevelsFolder(Language::EN);
    fs::create_directories(folder);
    std::ofstream(folder / name, std::ios::binary) << text;
  }
  static int Index(const char* type) { return LS::Get<int>(StorageRawKeys::ChallengeLevelUsedIndex(type, "EN"), 0); }

  // Runs the pick as the gameplay screen does; the letters of the level it published.
  std::u32string Pick() {
    // OnEnable runs again only on a change from inactive to active, so a repeated pick switches
    // the object off first. The two steps give the manager's routine time to publish.
    manager->gameObject().SetActive(false);
    manager->Initialize(broker);
    manager->gameObject().SetActive(true);
    app.Step(2);
    EXPECT_TRUE(broker->HasInformation("CurrentLevel"));
    // Not an ASSERT, which gtest does not allow in a function that returns a value; hence the null
    // check on the next line.
    EXPECT_TRUE(broker->LevelInformation && broker->LevelInformation->Puzzle && broker->LevelInformation->Location);
    return broker->LevelInformation ? broker->LevelInformation->Level->letters : std::u32string();
  }
  static std::u32string Letters(int n) { return LevelLoader::LoadLevel(Language::EN, n).letters; }

  engine::testing::HeadlessApp app;
  ChallengeBroker* broker = nullptr;
  ChallengeLevelManager* manager = nullptr;
  std::shared_ptr<Challenge> daily;
};

TEST_F(ChallengeLevelManagerTest, TheSequenceOfTheTypeThenAnyFileThenTheBuiltInLevels) {
  // Before a run was won in full, every game is a tutorial one.
  File("Tutorial1.bytes", 5, 8.f);
  EXPECT_EQ(Pick(), Letters(5));
  EXPECT_EQ(Index("Tutorial"), 1);
  EXPECT_FLOAT_EQ(ChallengeSolutionManager::Interval, 8.f);

  LS::AddEvent(GameEvent::FirstChallengePlayed);
  fs::remove_all(ChallengeLevelManager::LevelsFolder(Language::EN));
  // The stored index is the last one used: 4 makes Daily5 the next file, and the pick then stores
  // 5.
  LS::Set<int>(StorageRawKeys::ChallengeLevelUsedIndex("Daily", "EN"), 4);
  File("Daily5.bytes", 6, 9.f);
  EXPECT_EQ(Pick(), Letters(6));
  EXPECT_EQ(Index("Daily"), 5);

  // The next number is missing: a file of the folder serves and the index stays.
  fs::remove(ChallengeLevelManager::LevelsFolder(Language::EN) / "Daily5.bytes");
  // The folder was emptied above, so this is its only file and the random choice can land on
  // nothing else.
  File("Easy1.bytes", 7, 11.f);
  EXPECT_EQ(Pick(), Letters(7));
  EXPECT_EQ(Index("Daily"), 5);
  EXPECT_FLOAT_EQ(ChallengeSolutionManager::Interval, 11.f);

  // An expedition uses its difficulty's type.
  daily->IsExpedition = true;
  daily->ChallengeDifficulty = ChallengeDifficulty::Hard;
  daily->GoldAmountOrCardId = 10003;
  File("Hard1.bytes", 8, 10.f);
  EXPECT_EQ(Pick(), Letters(8));
  EXPECT_EQ(Index("Hard"), 1);
  EXPECT_EQ(broker->LevelInformation->Location->LocationId, 10003);

  // No folder at all: a built-in level at the default pace.
  fs::remove_all(ChallengeLevelManager::LevelsFolder(Language::EN));
  // The built-in level is random, so its letters are not compared and only the pace is checked.
  Pick();
  EXPECT_FLOAT_EQ(ChallengeSolutionManager::Interval, ChallengeSolutionManager::kDefaultInterval);
}

TEST_F(ChallengeLevelManagerTest, ABadFileOrAMissingPaceNeverStopsTheGame) {
  LS::AddEvent(GameEvent::FirstChallengePlayed);
  struct Case {
    const char* what;
    std::string text;
    float interval;
    bool fromFile;
  };
  nlohmann::json noPace;
  noPace["LevelData"] = "base64encoded|" + engine::Base64::Encode(LevelCodec::EncodeV2(LevelLoader::LoadLevel(Language::EN, 9)));
  nlohmann::json slow = noPace;
  // Below kMinActionInterval, which is 1, so the file's level is kept but its pace gives way to
  // the default, 15.
  slow["ActionInterval"] = 0.5;
  const Case cases[] = {
      {"not JSON", "{\"LevelData\": ", 15.f, false},
      {"not an object", "[1, 2]", 15.f, false},
      {"bad Base64", R"({"LevelData": "base64encoded|not base64!", "ActionInterval": 8})", 15.f, false},
      {"no pace", noPace.dump(), 15.f, true},
      {"a pace of 0.5 s", slow.dump(), 15.f, true},
  };
  int index = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A value that none of the cases expects, so a 15 afterwards shows that the pick itself set
    // the pace.
    ChallengeSolutionManager::Interval = 3.f;
    // The names count up from Daily1 along with the stored index. The last two cases find their
    // own files only if the sequence has moved past the broken ones.
    Write("Daily" + std::to_string(++index) + ".bytes", c.text);
    const std::u32string letters = Pick();
    EXPECT_FLOAT_EQ(ChallengeSolutionManager::Interval, c.interval);
    if (c.fromFile) {
      EXPECT_EQ(letters, Letters(9));
    }
  }
  EXPECT_TRUE(app.log().Contains("a built-in level serves"));
}

// The place is drawn at random, hence ten picks, each of which must respect the player's current
// level.
TEST_F(ChallengeLevelManagerTest, ADailyChallengeIsPlayedAtAPlaceThePlayerHasReached) {
  LS::AddEvent(GameEvent::FirstChallengePlayed);
  for (int i = 0; i < 10; ++i) {
    Pick();
    EXPECT_LE(broker->LevelInformation->Location->StartLevel, LSh::CurrentLevel());
    EXPECT_EQ(broker->LevelInformation->LevelId, 0);
  }
}

}  // namespace
