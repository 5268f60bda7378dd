#include "app/App.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/ProcessState.h"
#include "engine/core/TimeSource.h"
#include "platform/core/PlatformSettings.h"
#include "platform/database/BoardPeriods.h"
#include "platform/database/TreeServer.h"
#include "platform/testing/TempFolder.h"

namespace lorvane {
namespace {

int LinesWith(const std::filesystem::path& file, const std::string& text) {
  std::ifstream in(file);
  int count = 0;
  for (std::string line; std::getline(in, line);) count += line.find(text) != std::string::npos ? 1 : 0;
  return count;
}

// A preference store that cannot be read is moved aside for a new one on disk, and the crash
// reporter hears of it once: the next start, on the new store, reports nothing.
TEST(AppTest, AnUnreadablePreferenceStoreIsMovedAsideAndReportedOnce) {
  platform::testing::TempFolder folder;
  const auto data = folder / "data";
  std::filesystem::create_directories(data);
  std::ofstream(data / "preferences.sqlite") << "not a store at all, only text long enough to look like a header..";
  AppOptions options;
  options.headless = true;
  options.frames = 2;
  options.scene = "navigation";
  options.dataDir = data.string();
  options.serverDir = (folder / "server").string();
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    engine::ResetProcessState();
    EXPECT_EQ(App(options).Run(), 0);
    EXPECT_EQ(LinesWith(data / "crash-reports.log", "PreferenceStore"), 1);
    EXPECT_TRUE(std::filesystem::exists(data / "preferences.sqlite.unreadable-1"));
    EXPECT_FALSE(std::filesystem::exists(data / "preferences.sqlite.unreadable-2"));
  }
  engine::ResetProcessState();
}

// A scripted run's server fills the boards of the week and month the script's clock is in, the ones
// the game asks for: the services start on the run's manual clock, not on the machine's.
TEST(AppTest, AScriptedRunsServerFillsTheBoardsOfTheScriptsClock) {
  platform::testing::TempFolder folder;
  const auto data = folder / "data";
  std::filesystem::create_directories(data);
  std::ofstream(data / platform::PlatformSettings::kFileName)
      << R"({"passwordHashIterations": 1, "boardFiller": {"players": 3, "languages": ["EN"]}})";
  std::ofstream(folder / "script.txt") << "frames 2\n";
  AppOptions options;
  options.headless = true;
  options.scene = "navigation";
  options.script = (folder / "script.txt").string();
  options.screenshotDir = (folder / "shots").string();
  options.dataDir = data.string();
  options.serverDir = (folder / "server").string();
  engine::ResetProcessState();
  ASSERT_EQ(App(options).Run(), 0);
  engine::ResetProcessState();

  const engine::DateTime scriptStart = engine::ManualTimeSource().UtcNow();
  platform::TreeServer server(folder / "server", folder / "no-seed");
  for (const std::string& board : {platform::BoardPeriods::WeekId(scriptStart),
                                   platform::BoardPeriods::MonthId(scriptStart), std::string("alltime")}) {
    SCOPED_TRACE(board);
    EXPECT_EQ(server.Read({"allLeaderboards", "EN", board, "topPlayers"}, "sim-001").size(), 3u);
  }
}

}  // namespace
}  // namespace lorvane
