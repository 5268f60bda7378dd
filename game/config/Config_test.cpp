/*
 * Checks the typed getters of Config against three sources: a sheet fetched from a seeded server,
 * a sheet handed straight to RemoteConfig, and no sheet at all. In each case a getter converts the
 * stored text when it is read and falls back to its built-in default when the key is missing or
 * the text does not convert. The fixture resets the process state around each test, so no sheet
 * carries over into the next one.
 */
#include "game/config/Config.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/config/ConfigTestFixture.h"
#include "game/config/GemConfig.h"
#include "game/config/RemoteConfig.h"

namespace {

using ConfigTest = ConfigTestFixture;

TEST_F(ConfigTest, GettersReadTheirKeysFromTheFetchedSheet) {
  StartServer({{"config",
                {{"global",
                  {{"HintPrice", "150"},
                   {"AdblockRewardTimeInHours", "2.5"},
                   {"FacebookMaxAdCountBeforeFlush", "2.5"},
                   {"CNT1", "1000"},
                   {"bCNT3", "7"},
                   {"DayAndNightImagesFolderName", "Night"},
                   {"HasUnlimitedRewarded", "0"},
                   {"UMPOn", "x"},
                   {"NotAllowed", "3|17"},
                   {"MiniGameTime", "45"}}}}}});
  EXPECT_EQ(Config::HintPrice(), 100);  // before the sheet arrives: the built-in default
  EXPECT_TRUE(Config::UMPOn());
  // The fetch resumes on the main-thread queue, so it has to be pumped to its end before any
  // fetched value can show. A failed fetch ends the test here, as the expectations below rely on
  // the sheet.
  ASSERT_TRUE(Pump(RemoteConfig::Initialize()).Result());

  EXPECT_EQ(Config::HintPrice(), 150);
  EXPECT_FLOAT_EQ(Config::AdblockRewardTimeInHours(), 2.5f);
  EXPECT_FLOAT_EQ(Config::FacebookMaxAdCountBeforeFlush(), 5.0f);  // read as an int: 2.5 does not convert
  EXPECT_EQ(Config::MultiplayerWeeklyUserCount(), 1000);
  EXPECT_EQ(Config::BrillianceAlltimeUserCount(), 7);
  EXPECT_EQ(Config::DayAndNightImagesFolderName(), "Night");
  EXPECT_FALSE(Config::HasUnlimitedRewarded());
  EXPECT_TRUE(Config::UMPOn());  // not an integer: the default, on
  EXPECT_EQ(Config::BacgroundAnimConfig::NotAllowedBgs(), (std::vector<std::string>{"3", "17"}));
  EXPECT_EQ(Config::MiniGameTime(), 45);
  EXPECT_EQ(Config::TargetedHintPrice(), 200);  // not in the sheet
  EXPECT_EQ(Config::ChallengePowerupMapConfig(), "1-1|2-1|3-2");
  EXPECT_FLOAT_EQ(Config::AdsControlHourDiff(), 1.5f);
}

TEST_F(ConfigTest, SwitchesAreOnExactlyForOne) {
  // "2" converts but is not 1, so it is off; "yes" does not convert, so it gets the same default,
  // on, as a missing key.
  const struct {
    const char* text;
    bool on;
  } cases[] = {{"1", true}, {"0", false}, {"2", false}, {" 1", true}, {"yes", true}, {nullptr, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text ? c.text : "missing");
    RemoteConfig::UpdateConfig("Global", c.text ? ConfigSheet{{"HasUnlimitedRewarded", c.text}} : ConfigSheet{});
    EXPECT_EQ(Config::HasUnlimitedRewarded(), c.on);
  }
}

TEST_F(ConfigTest, BuiltInListsOfTheTuningValues) {
  // The empty default splits into one empty entry, which matches no location.
  EXPECT_EQ(Config::BacgroundAnimConfig::NotAllowedBgs(), std::vector<std::string>{""});
  // Separators at the end count as well: "4||" gives "4" and two empty pieces.
  RemoteConfig::UpdateConfig("Global", {{"NotAllowed", "4||"}});
  EXPECT_EQ(Config::BacgroundAnimConfig::NotAllowedBgs(), (std::vector<std::string>{"4", "", ""}));

  const auto& rewards = Config::SpinnerConfig::Rewards();
  ASSERT_EQ(rewards.size(), 12u);
  // No index has been stored in this test's fresh preferences, so the lookup lands on profile A.
  const auto profileA = GemConfig::SpinnerRewards();  // the same table as profile A's
  for (std::size_t i = 0; i < rewards.size(); ++i) {
    EXPECT_EQ(rewards[i].WheelIndex, static_cast<int>(i));
    EXPECT_EQ(rewards[i].Probability, 1.0f / 12.0f);
    EXPECT_EQ(rewards[i].Value, profileA[i].Value);
    EXPECT_FALSE(rewards[i].RewardObject);
  }
}

}  // namespace
