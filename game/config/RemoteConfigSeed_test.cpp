// The configuration sheets of the built remote seed as the game reads them: every value converts to
// the type of its tuning row, and the language sheet layers over the global one.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <optional>
#include <set>
#include <string>

#include "game/config/Config.h"
#include "game/config/ConfigTestFixture.h"
#include "game/config/InvariantNumber.h"
#include "game/config/RemoteConfig.h"
#include "platform/core/FileUtil.h"

namespace {

namespace fs = std::filesystem;
using json = nlohmann::json;
using RemoteConfigSeedTest = ConfigTestFixture;

// The platform's default place (<resources>/RemoteSeed), or the content tool's "seed" folder next to
// the resources.
std::optional<fs::path> SeedFolder() {
  const char* root = std::getenv("LORVANE_RESOURCES");
  if (!root) return std::nullopt;
  const fs::path resources = fs::absolute(root).lexically_normal();
  for (const fs::path& seed : {resources / "RemoteSeed", resources.parent_path() / "seed"}) {
    if (fs::exists(seed / "database.json")) return seed;
  }
  return std::nullopt;
}

TEST_F(RemoteConfigSeedTest, TheBuiltSheetsConvertAndLayer) {
  const auto seed = SeedFolder();
  if (!seed) GTEST_SKIP() << "no built remote seed";
  const json config = json::parse(platform::files::ReadFile(*seed / "database.json").value()).at("config");
  ASSERT_TRUE(config.contains("global"));

  // The text rows; every other key is a number (A/B percentages and tuning rows alike).
  const std::set<std::string> textKeys = {"DayAndNightImagesFolderName", "ChallengeSolveSpeedConfig",
                                          "ChallengePowerupMapConfig", "NotAllowed", "Character"};
  for (const auto& [sheet, members] : config.items()) {
    for (const auto& [key, value] : members.items()) {
      SCOPED_TRACE(sheet + "/" + key);
      ASSERT_TRUE(value.is_string());
      if (!textKeys.contains(key)) {
        EXPECT_TRUE(InvariantNumber::ParseFloat(value.get<std::string>()).has_value());
      }
    }
  }

  StartServerFromSeed(*seed);
  ChooseLanguage(Language::DE);
  ASSERT_TRUE(Pump(RemoteConfig::Initialize()).Result());
  const json& global = config.at("global");
  const json german = config.value("DE", json::object());
  const auto expectInt = [&](const char* key, std::int32_t value) {
    const json& sheet = german.contains(key) ? german : global;
    if (sheet.contains(key)) {
      EXPECT_EQ(value, InvariantNumber::ParseInt(sheet.at(key).get<std::string>())) << key;
    }
  };
  expectInt("MiniGameTime", Config::MiniGameTime());
  expectInt("InterBuffer", Config::InterBuffer());
  expectInt("HintPrice", Config::HintPrice());
  if (global.contains("UMPOn")) {
    EXPECT_EQ(Config::UMPOn(), global.at("UMPOn") == "1");
  }
  const json& speedSheet = german.contains("ChallengeSolveSpeedConfig") ? german : global;
  if (speedSheet.contains("ChallengeSolveSpeedConfig")) {
    EXPECT_EQ(Config::ChallengeSolveSpeedConfig(), speedSheet.at("ChallengeSolveSpeedConfig").get<std::string>());
  }
}

}  // namespace
