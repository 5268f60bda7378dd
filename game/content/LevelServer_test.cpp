/*
 * Runs a LevelServer against a database the fixture serves and judges it by what lands on disk, in
 * the stored settings and in the event log. A test first calls StartSet, or serves a built seed,
 * and then triggers the server through HandleLevelChange, a stored level or HandleLevelset.
 * Downloads finish in a batch, so a test waits for that batch before Window counts the files.
 * HandleLevelset works as a routine over several frames, so RunRoutine steps the app until it ends
 * and the batch is looked up afterwards.
 */
#include "game/content/LevelServer.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/scene/GameObject.h"
#include "game/content/BackgroundImageService.h"
#include "game/content/CrosswordPuzzleRepository.h"
#include "game/content/WorldTourData.h"
#include "game/content/DownloadsTestFixture_test.h"
#include "game/storage/LS.h"
#include "game/storage/SKe.h"
#include "game/storage/StorageRawKeys.h"

namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;

class LevelServerTest : public DownloadsTestFixture {
 protected:
  // Serves levels 1 to `levels` of the set "classic" for EN, then creates the server component.
  // The offer's LevelCount stays 700 however many levels are served, so a test can tell the
  // announced count from the number of nodes.
  void StartSet(int levels, json meta = json::array({json{{"LevelsetName", "classic"}, {"Weight", 1}, {"LevelCount", 700}}})) {
    json set = json::object();
    for (int n = 1; n <= levels; ++n) set[std::to_string(n)] = json{{"Level", n}};
    StartServer({{"levelSet", {{"EN", {{"meta", meta}, {"classic", set}}}}}});
    server = engine::GameObject::Create("LevelServer")->AddComponent<LevelServer>();
  }
  fs::path Folder() const { return Persistent() / "Levels" / "EN" / "classic"; }
  // The lowest and highest level on the device, and how many there are.
  std::tuple<int, int, std::size_t> Window() const {
    int low = 0, high = 0;
    const auto names = FileNames(Folder());
    for (const auto& name : names) {
      // stoi stops at the first non-digit, so "310.bytes" gives 310; a name without a leading
      // number would throw and fail the test.
      const int n = std::stoi(name);
      // Zero means no file seen yet, which works because level numbers start at 1.
      low = low == 0 ? n : std::min(low, n);
      high = std::max(high, n);
    }
    return {low, high, names.size()};
  }
  // The log accumulates over a test, so callers compare the count before and after a step instead
  // of expecting a fixed total.
  std::size_t DownloadEvents() {
    std::size_t count = 0;
    for (const auto& event : (*services)->EmbeddedAttribution().Log().Recent()) count += event.name == "levelsetDownload";
    return count;
  }

  // Steps frames until the level-set routine ends (the remote read completes on its own thread; the
  // whole seed parses slowly under the sanitizers on a busy machine, so the bound is generous).
  void RunRoutine() {
    // Leaves either when the routine ends or after 3000 frames, so a caller that must know which
    // one checks IsRunning afterwards.
    for (int i = 0; i < 3000 && server->currentSinglePlayer().IsRunning(); ++i) {
      app.Step();
      engine::MainThreadQueue::WaitForWork(0.01);
    }
  }

  LevelServer* server = nullptr;
};

TEST_F(LevelServerTest, EveryTenthLevelQueuesTheNextWindow) {
  StartSet(620);
  LS::Set(SKe::LevelsetName, "classic");
  // A window runs from the reached level to 300 levels further, both ends included: level 10 gives
  // 10 to 310, which is 301 files. Comparing the file count with both ends also shows that there
  // are no gaps. The 620 served levels cover the highest window, which ends at 600.
  const struct {
    int level;
    std::optional<std::tuple<int, int, std::size_t>> window;
  } cases[] = {
      {1, std::nullopt},
      {10, std::tuple{10, 310, std::size_t{301}}},
      {11, std::nullopt},
      {19, std::nullopt},
      {300, std::tuple{300, 600, std::size_t{301}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.level);
    // Files of an earlier case would widen the window, so each case starts from an empty folder.
    fs::remove_all(Persistent() / "Levels");
    const std::size_t eventsBefore = DownloadEvents();
    const auto batch = server->HandleLevelChange(c.level);
    // Must stop the test on a mismatch, because the lines below dereference the batch and the
    // expected window.
    ASSERT_EQ(batch.has_value(), c.window.has_value());
    if (!batch) {
      EXPECT_EQ(DownloadEvents(), eventsBefore);
      continue;
    }
    batch->Wait();
    EXPECT_EQ(Window(), *c.window);
    EXPECT_EQ(DownloadEvents(), eventsBefore + 1);
  }
}

TEST_F(LevelServerTest, TheStoredLevelIsHeardWhileTheServerIsActive) {
  StartSet(330);
  LS::Set(SKe::LevelsetName, "classic");
  // Nothing calls HandleLevelChange here; storing the level is enough to make the server queue 20
  // to 320. The set name is stored first, so it is in place when the change is heard.
  LS::Set(SKe::Level, 20);
  ASSERT_TRUE(server->LastQueuedBatch().has_value());
  server->LastQueuedBatch()->Wait();
  EXPECT_EQ(Window(), (std::tuple{20, 320, std::size_t{301}}));

  server->gameObject().SetActive(false);
  const std::size_t events = DownloadEvents();
  // 30 is a multiple of ten and would queue a window if it were heard, so an unchanged event count
  // shows that the inactive server ignores it.
  LS::Set(SKe::Level, 30);
  EXPECT_EQ(DownloadEvents(), events);
}

TEST_F(LevelServerTest, ADamagedStoredChallengeIndexIsResetAtStartUp) {
  LS::Milestone(Milestone::FirstLanguageSelected);
  const std::string key(StorageRawKeys::ChallengeLevelIndex);
  // 1e10 does not fit a 32-bit integer, while 3 is fine; the test expects the first to become 0
  // and the second to survive. The value is stored before StartSet, since the repair belongs to
  // the server's start-up.
  LS::Set(key, R"({"Easy":1e10,"Hard":3})");
  AS::IsBackendReady = true;
  StartSet(10);
  // Waits at most 200 frames for the damaged text to disappear; if it never does, the check of
  // "Easy" below fails.
  for (int i = 0; i < 200 && LS::Get(key, "").find("1e10") != std::string::npos; ++i) {
    app.Step();
    engine::MainThreadQueue::WaitForWork(0.01);
  }
  const json stored = json::parse(LS::Get(key, ""));
  EXPECT_EQ(stored.at("Easy"), 0);
  EXPECT_EQ(stored.at("Hard"), 3);
  EXPECT_TRUE(app.log().Contains(engine::LogLevel::Warning, "stored challenge index of Easy is damaged"));
}

TEST_F(LevelServerTest, TheFirstStartChoosesTheSetAndFillsLevelsOneTo301) {
  StartSet(400);
  AS::IsBackendReady = true;
  server->HandleLevelset(Language::EN);
  RunRoutine();
  ASSERT_FALSE(server->currentSinglePlayer().IsRunning());
  EXPECT_EQ(LS::Get(SKe::LevelsetName), "classic");
  // This is the count from the offer, not the 400 levels actually served.
  EXPECT_EQ(LS::Get(SKe::LevelsetCount), 700);
  EXPECT_EQ(LS::Get(SKe::LevelsetStatus), LevelsetStatus::Healty);
  ASSERT_TRUE(server->LastQueuedBatch().has_value());
  server->LastQueuedBatch()->Wait();
  EXPECT_EQ(Window(), (std::tuple{1, 301, std::size_t{301}}));

  // A language whose offer is unusable is marked NotExists and downloads nothing.
  fs::remove_all(Persistent() / "Levels");
  // The served database has an EN node and no DE node, so the offer read for DE is empty.
  AS::Language = Language::DE;
  LS::Set(SKe::LevelsetName, "");
  server->HandleLevelset(Language::DE);
  RunRoutine();
  EXPECT_EQ(LS::Get(SKe::LevelsetStatus), LevelsetStatus::NotExists);
  EXPECT_FALSE(fs::exists(Persistent() / "Levels" / "DE"));
}

// The platform's default place (<resources>/RemoteSeed), or the content tool's "seed" folder next to
// the resources.
std::optional<fs::path> BuiltSeed() {
  const char* root = std::getenv("LORVANE_RESOURCES");
  if (!root) return std::nullopt;
  // An absolute, normalised path gives parent_path a real parent folder even when the variable
  // holds something like "res" or "x/../res".
  const fs::path resources = fs::absolute(root).lexically_normal();
  // The order matters: RemoteSeed wins when both folders hold a database.json.
  for (const fs::path& seed : {resources / "RemoteSeed", resources.parent_path() / "seed"})
    if (fs::exists(seed / "database.json")) return seed;
  return std::nullopt;
}

TEST_F(LevelServerTest, AFreshDataFolderFillsLevelsAndBackgroundsFromTheBuiltSeed) {
  const auto seedFolder = BuiltSeed();
  if (!seedFolder) GTEST_SKIP() << "no built remote seed";
  StartServerFromSeed(*seedFolder);
  WorldTourData::Configure();
  server = engine::GameObject::Create("LevelServer")->AddComponent<LevelServer>();
  AS::IsBackendReady = true;
  server->HandleLevelset(Language::EN);
  RunRoutine();
  ASSERT_EQ(LS::Get(SKe::LevelsetStatus), LevelsetStatus::Healty);
  ASSERT_TRUE(server->LastQueuedBatch().has_value());
  server->LastQueuedBatch()->Wait();
  const std::string name = LS::Get(SKe::LevelsetName);
  const auto levels = FileNames(Persistent() / "Levels" / "EN" / name);
  // A set shorter than the window is downloaded whole: 700 levels give 301 files, 120 levels give
  // 120.
  EXPECT_EQ(levels.size(), std::min<std::size_t>(301, static_cast<std::size_t>(LS::Get(SKe::LevelsetCount))));
  // Gameplay builds its slot puzzles from the downloaded files without falling back to built-in ones.
  for (int level : {1, 150, 301})
    EXPECT_NE(CrosswordPuzzleRepository::CreateUltraLevel(Language::EN, level, false, false), nullptr) << level;
  // A puzzle from the built-in fallback would also be non-null, so the log is searched for a
  // rejected level file as well.
  EXPECT_FALSE(app.log().Contains("is unusable"));

  OffMain([] { return BackgroundImageService::DownloadRemoteImages(1, nullptr); });
  EXPECT_FALSE(FileNames(Persistent() / "Backgrounds").empty());
  EXPECT_EQ(FileNames(Persistent() / "Thumbs").size(), 5u);
  EXPECT_FALSE(app.log().Contains("Download bg images could not be completed"));
}

}  // namespace
