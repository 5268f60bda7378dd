#include "app/App.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/core/ProcessState.h"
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

}  // namespace
}  // namespace lorvane
