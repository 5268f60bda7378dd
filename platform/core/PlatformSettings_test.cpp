#include "platform/core/PlatformSettings.h"

#include "engine/core/Log.h"
#include "platform/core/FileUtil.h"
#include "platform/testing/TempFolder.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(PlatformSettingsTest, FileOverDefaultsAndServerDirOption) {
  testing::TempFolder folder;
  PlatformSettings defaults = PlatformSettings::Load(folder.Path());
  EXPECT_EQ(defaults.serverDir, PlatformSettings::DefaultServerDir());
  EXPECT_EQ(defaults.signingKeyPath, defaults.serverDir / "signing.key");

  files::WriteFileAtomically(folder / PlatformSettings::kFileName,
                             R"({"googleWebClientId":"client-from-file","serverDir":"/srv/a",)"
                             R"("facebookAppId":12,"ads":{"bannerIos":"b-ios"}})");
  engine::LogCapture log;
  PlatformSettings read = PlatformSettings::Load(folder.Path(), folder / "server");
  EXPECT_EQ(read.googleWebClientId, "client-from-file");
  EXPECT_EQ(read.ads.bannerIos, "b-ios");
  EXPECT_EQ(read.facebookAppId, PlatformSettings().facebookAppId) << "a wrong type keeps the default";
  EXPECT_EQ(read.serverDir, folder / "server") << "--server-dir wins over the file";
  EXPECT_EQ(read.signingKeyPath, folder / "server" / "signing.key");
  EXPECT_TRUE(log.Contains("facebookAppId"));
  EXPECT_FALSE(log.Contains("client-from-file"));
}

}  // namespace
}  // namespace platform
