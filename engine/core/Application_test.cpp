/*
 * Both tests work on state shared by the whole process. The first points it at one data folder
 * after another through repeated Configure calls and compares the device identifiers it gets. The
 * second listens to the pause event, then calls ResetProcessState and checks that the frame rate
 * and pause flag are back at 60 and false.
 */
#include "engine/core/Application.h"

#include "engine/core/ProcessState.h"
#include "engine/core/TempFolder_test.h"

#include <gtest/gtest.h>

#include <fstream>

namespace engine {
namespace {

TEST(ApplicationTest, DeviceIdentifierIsKeptInTheDataFolder) {
  TempFolder folder;
  Application::Configure({folder / "data", folder / "assets", folder.path(), true});
  EXPECT_EQ(Application::persistentDataPath(), (folder / "data").string());
  EXPECT_EQ(Application::streamingAssetsPath(), (folder / "assets").string());
  EXPECT_TRUE(Application::isDevelopmentBuild());
  EXPECT_TRUE(std::filesystem::is_directory(folder / "data"));

  const std::string id = Application::deviceUniqueIdentifier();
  EXPECT_EQ(id.size(), 32u);
  EXPECT_EQ(id.find_first_not_of("0123456789abcdef"), std::string::npos);
  // A later run (configured again) reads the same identifier from the file.
  Application::Configure({folder / "data", {}, {}, false});
  EXPECT_EQ(Application::deviceUniqueIdentifier(), id);
  // Another data folder (another install) has its own.
  Application::Configure({folder / "other", {}, {}, false});
  EXPECT_NE(Application::deviceUniqueIdentifier(), id);
  // A damaged file is replaced by a new identifier.
  std::ofstream(folder / "data" / "device-id") << "garbage";
  // The output stream above is a temporary, so the seven characters are written and the file
  // closed before this call.
  Application::Configure({folder / "data", {}, {}, false});
  const std::string fresh = Application::deviceUniqueIdentifier();
  EXPECT_EQ(fresh.size(), 32u);
  EXPECT_NE(fresh, id);
}

TEST(ApplicationTest, PauseRaisesTheEventOnChangesOnly) {
  std::vector<bool> seen;
  const auto handle = Application::pauseChanged().Add([&](bool paused) { seen.push_back(paused); });
  Application::SetPaused(true);
  Application::SetPaused(true);
  EXPECT_TRUE(Application::isPaused());
  Application::SetPaused(false);
  // Three calls give two entries, because the second SetPaused(true) changes nothing.
  EXPECT_EQ(seen, (std::vector<bool>{true, false}));
  // The listener refers to the local vector, so it must be gone before the test returns.
  Application::pauseChanged().Remove(handle);

  Application::SetTargetFrameRate(30);
  Application::SetPaused(true);
  ResetProcessState();
  EXPECT_EQ(Application::targetFrameRate(), 60);
  EXPECT_FALSE(Application::isPaused());
}

}  // namespace
}  // namespace engine
