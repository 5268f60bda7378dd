/*
 * Runs the level-set helper against a test server and real files in a temporary data folder. Each
 * test builds the remote tree as JSON, lets the helper choose or download, and then looks at
 * stored keys, file names, file contents and the log. Pump and OffMain drive the asynchronous
 * calls to their end before anything is checked. The later tests need no server, as they only turn
 * challenge indices into text and back.
 */
#include "game/content/LevelServerHelper.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "game/content/DownloadsTestFixture_test.h"
#include "game/content/LevelsetFiles.h"
#include "game/core/Common.h"
#include "game/storage/LS.h"
#include "game/storage/SKe.h"
#include "platform/core/FileUtil.h"

namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;
using LevelServerHelperTest = DownloadsTestFixture;

json Meta(const char* name, float weight, int count, int gold = 0) {
  return json{{"LevelsetName", name}, {"Weight", weight}, {"LevelCount", count}, {"GoldConfig", gold}};
}

// The number inside the level lets a test tell which node a file was filled from.
json Level(int n) { return json{{"Level", n}, {"Words", json::array({"CAT", "ACT"})}}; }

TEST_F(LevelServerHelperTest, TheChoiceIsDrawnByWeightAndStoredForItsLanguage) {
  constexpr std::uint32_t kSeed = 7;
  RandomGenerator expected(kSeed);
  // Repeats the helper's draw with the same seed. The weights 1 and 3 add up to 4, so a draw of
  // 0.2 gives 0.8 and picks "light", while 0.5 gives 2 and picks "heavy".
  const bool firstWins = static_cast<float>(4.0 * expected.NextDouble()) <= 1.0f;
  StartServer({{"levelSet",
                {{"EN", {{"meta", json::array({Meta("solo", 0, 50)})}}},
                 {"DE", {{"meta", json::array({Meta("first", 0, 10), Meta("second", 0, 10)})}}},
                 {"FR", {{"meta", json::array({Meta("light", 1, 10), Meta("heavy", 3, 10)})}}},
                 {"ES", {{"meta", "not a list"}}},
                 {"IT", {{"meta", json::array({json{{"LevelsetName", 5}}})}}}}}});
  const struct {
    Language language;
    std::optional<std::string> chosen;
  } cases[] = {
      {Language::EN, "solo"},                            // one entry, whatever its weight
      {Language::DE, "first"},                           // all weights 0: r is 0
      {Language::FR, firstWins ? "light" : "heavy"},     // r = 4 x the draw
      {Language::ES, std::nullopt},                      // malformed
      {Language::IT, std::nullopt},                      // wrong type
      {Language::PT, std::nullopt},                      // no offer
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(EnumName(c.language)));
    // Seeded anew for each case, so the FR result does not depend on how many numbers the cases
    // before it used.
    Common::Random().Seed(kSeed);
    const auto choice = Pump(LevelServerHelper::SelectLevelSet(c.language)).Result();
    EXPECT_EQ(choice ? choice->LevelsetName : std::nullopt, c.chosen);
  }

  // A usable choice for another language than the running one stores that language's keys only.
  AS::Language = Language::EN;
  LevelsetMeta summer{"Summer", 1, 120, 2};
  EXPECT_TRUE(LevelServerHelper::ApplyLevelsetChoice(Language::FR, summer));
  EXPECT_EQ(LS::GetByLanguage(SKe::LevelsetName, Language::FR), "Summer");
  EXPECT_EQ(LS::GetByLanguage(SKe::LevelsetCount, Language::FR), 120);
  EXPECT_EQ(LS::GetByLanguage(SKe::LevelsetStatus, Language::FR), LevelsetStatus::Healty);
  // Read without a language, this is EN's status; it shows that the FR choice did not spill over.
  EXPECT_EQ(LS::Get(SKe::LevelsetStatus), LevelsetStatus::NotAsked);

  // An unusable one (no levels, no name, nothing) stores NotExists and leaves name and count.
  LS::Set(SKe::LevelsetName, "kept");
  for (const std::optional<LevelsetMeta>& unusable :
       {std::optional<LevelsetMeta>(LevelsetMeta{"Winter", 1, 0, 0}), std::optional<LevelsetMeta>(LevelsetMeta{}),
        std::optional<LevelsetMeta>(),
        // A name that is no folder name could never be downloaded to, so it is no choice either.
        std::optional<LevelsetMeta>(LevelsetMeta{"../Winter", 1, 120, 0}),
        std::optional<LevelsetMeta>(LevelsetMeta{"Win ter", 1, 120, 0})}) {
    // Put back each time, otherwise NotExists from the previous entry would satisfy the check.
    LS::Set(SKe::LevelsetStatus, LevelsetStatus::NotAsked);
    EXPECT_FALSE(LevelServerHelper::ApplyLevelsetChoice(Language::EN, unusable));
    EXPECT_EQ(LS::Get(SKe::LevelsetStatus), LevelsetStatus::NotExists);
    EXPECT_EQ(LS::Get(SKe::LevelsetName), "kept");
    // Nothing has stored a count for EN, so a value other than 0 would mean that an unusable
    // choice was written, such as the 120 of the last two entries.
    EXPECT_EQ(LS::Get(SKe::LevelsetCount), 0);
  }
}

TEST_F(LevelServerHelperTest, DownloadsWriteMissingLevelsAndSkipPresentOnesAndMissingNodes) {
  // Levels 3, 6 and 7 have no node, which puts gaps both inside and at the end of the range 1 to
  // 7. "nextLevels" is a node beside "levelSet", not a set within it.
  StartServer({{"levelSet", {{"EN", {{"classic", {{"1", Level(1)}, {"2", Level(2)}, {"4", Level(4)}, {"5", Level(5)}}}}}}},
               {"nextLevels", {{"EN", {{"1", Level(2001)}}}}}});
  const fs::path folder = Persistent() / "Levels" / "EN" / "classic";
  // Content that the server never sends: if level 2 were fetched again, "old" would be gone.
  platform::files::WriteFileAtomically(folder / "2.bytes", "old");

  OffMain([] { return LevelServerHelper::DownloadLevels(Language::EN, "classic", 1, 7); });
  EXPECT_EQ(FileNames(folder), (std::vector<std::string>{"1.bytes", "2.bytes", "4.bytes", "5.bytes"}));
  EXPECT_EQ(json::parse(platform::files::ReadFile(folder / "1.bytes").value()), Level(1));
  EXPECT_EQ(platform::files::ReadFile(folder / "2.bytes"), "old");  // present: never fetched again

  // "nextLevels" reads its own node and keeps "levelSet" synchronised.
  OffMain([] { return LevelServerHelper::DownloadLevel(Language::EN, "nextLevels", 1); });
  EXPECT_EQ(json::parse(platform::files::ReadFile(Persistent() / "Levels" / "EN" / "nextLevels" / "1.bytes").value()),
            Level(2001));
  EXPECT_TRUE((*services)->RootReference().Child("levelSet").IsKeptSynced());

  // A name that is no valid folder name fetches nothing and makes no folder.
  for (const char* name : {"", "..", "../classic", "a/b", "a\\b"}) {
    OffMain([name] { return LevelServerHelper::DownloadLevel(Language::EN, name, 1); });
  }
  // Listing the parent folder shows that none of the rejected names created a directory there.
  EXPECT_EQ(FileNames(Persistent() / "Levels" / "EN"), (std::vector<std::string>{"classic", "nextLevels"}));
}

TEST_F(LevelServerHelperTest, AFailedOrOverlappingDownloadNeverLeavesAPartialFile) {
  json levels = json::object();
  const std::string words(20000, 'A');  // large enough that a torn write would show
  for (int n = 1; n <= 20; ++n) levels[std::to_string(n)] = json{{"Level", n}, {"Letters", words}};
  StartServer({{"levelSet", {{"EN", {{"big", levels}}}}}});
  const fs::path folder = Persistent() / "Levels" / "EN" / "big";

  // A read that fails: that level gets no file, the batch logs it and goes on with the next.
  OffMain([&] {
    (*services)->EmbeddedDb().Faults().FailNext(1, "connection lost");
    return LevelServerHelper::DownloadLevels(Language::EN, "big", 3, 4);
  });
  EXPECT_EQ(FileNames(folder), (std::vector<std::string>{"4.bytes"}));
  EXPECT_TRUE(app.log().Contains("Level 3 of level set big could not be downloaded"));

  // Two batches over the same levels at once: every file is one whole answer, no temporary is left.
  engine::Task<void> first;
  engine::Task<void> second;
  OffMain([&] {
    first = LevelServerHelper::DownloadLevels(Language::EN, "big", 1, 20);
    second = LevelServerHelper::DownloadLevels(Language::EN, "big", 1, 20);
    // Both batches must have ended before the folder is read, or a file still being written could
    // be counted.
    return engine::WhenAll(std::vector<engine::Task<void>>{first, second});
  });
  const auto names = FileNames(folder);
  // A leftover temporary file would raise this count. Level 4 is already present from the step
  // before, so the batches compete for the other 19.
  EXPECT_EQ(names.size(), 20u);
  for (const auto& name : names) {
    SCOPED_TRACE(name);
    const json level = json::parse(platform::files::ReadFile(folder / name).value());
    // Comparing all 20000 letters catches a file that parses but holds shortened content.
    EXPECT_EQ(level.at("Letters"), words);
  }
}

TEST_F(LevelServerHelperTest, ChallengeIndicesReadBackAsTheyAreStored) {
  const auto fresh = LevelServerHelper::ParseChallengeIndices("");
  EXPECT_EQ(fresh.size(), kChallengeTypes.size());
  for (const auto& [type, index] : fresh) EXPECT_EQ(index, 0) << EnumName(type);
  const std::map<ChallengeType, int> stored{{ChallengeType::Easy, 12}, {ChallengeType::Hard, 3}};
  // Only two types are in the map, so this also shows that reading does not add the absent ones
  // with 0.
  EXPECT_EQ(LevelServerHelper::ParseChallengeIndices(LevelServerHelper::ChallengeIndicesJson(stored)), stored);
}

TEST_F(LevelServerHelperTest, ADamagedChallengeIndexIsLoggedAndReadAsZero) {
  const struct {
    const char* text;
    int easy;
    bool damaged;
  } cases[] = {
      {R"({"Easy":7,"Hard":3})", 7, false},  {R"({"Easy":7.0})", 7, false},    {R"({"Easy":1e10})", 0, true},
      {R"({"Easy":-1e10})", 0, true},        {R"({"Easy":2147483648})", 0, true}, {R"({"Easy":-4})", 0, true},
      {R"({"Easy":2.5})", 0, true},          {R"({"Easy":"7"})", 0, true},       {R"({"Easy":null})", 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // Starts as the opposite of the expected value, so the check passes only if the call writes
    // the flag in both cases.
    bool damaged = !c.damaged;
    const auto indices = LevelServerHelper::ParseChallengeIndices(c.text, &damaged);
    EXPECT_EQ(indices.at(ChallengeType::Easy), c.easy);
    EXPECT_EQ(damaged, c.damaged);
  }
  EXPECT_TRUE(app.log().Contains("stored challenge index of Easy is damaged"));
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  // Arrays nested 100000 deep have to end in an exception the caller can catch, not in an
  // exhausted stack.
  EXPECT_THROW(LevelServerHelper::ParseChallengeIndices(deep), std::exception);
}

}  // namespace
