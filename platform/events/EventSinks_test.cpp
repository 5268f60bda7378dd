// The attribution, analytics and social sinks: events reach memory and the JSON-lines file of the
// data folder in the order they were sent, with their ordered parameters.
#include "platform/core/FileUtil.h"
#include "platform/testing/TestServices.h"

#include <gtest/gtest.h>

#include <sstream>

namespace platform {
namespace {

using ojson = nlohmann::ordered_json;

// Parses the file one line at a time, so an event that spilled over a line break would make parse
// throw. A missing file gives an empty list, which the size checks of the callers then report.
std::vector<ojson> Lines(const std::filesystem::path& file) {
  std::vector<ojson> lines;
  std::istringstream in(files::ReadFile(file).value_or(""));
  for (std::string line; std::getline(in, line);) lines.push_back(ojson::parse(line));
  return lines;
}

TEST(EventSinksTest, RecordInOrder) {
  testing::TestServices services;
  auto& attribution = services->Attribution();
  attribution.Start();
  attribution.SetCustomerUserId("u-1");
  attribution.SendEvent("levelsetDownload", ojson{{"timestamp", 1750000000}, {"language", "EN"}, {"levelsetName", "A"}});
  attribution.LogAdRevenue({"sandbox-ads", "USD", 0.01, "network", "REWARDED"});
  services->Analytics().LogEvent("ad_impression", ojson{{"value", 0.01}, {"currency", "USD"}});
  services->Social().LogAppEvent("AdImpression", 0.01, ojson{{"format", "BANNER"}});
  services->Social().LogAppEvent("fb_mobile_purchase", std::nullopt, ojson::object());

  auto recorded = services->EmbeddedAttribution().Log().Recent();
  // Start and SetCustomerUserId leave records too, so the custom event is at index 2 and the ad
  // revenue at index 3.
  ASSERT_EQ(recorded.size(), 4u);
  EXPECT_EQ(recorded[2].name, "levelsetDownload");
  EXPECT_EQ(recorded[2].fields["customerUserId"], "u-1");
  std::vector<std::string> keys;
  for (auto it = recorded[2].fields["values"].begin(); it != recorded[2].fields["values"].end(); ++it) {
    keys.push_back(it.key());
  }
  // Compared as a sequence: a container that sorts its keys would put "language" first and fail
  // here.
  EXPECT_EQ(keys, (std::vector<std::string>{"timestamp", "language", "levelsetName"}));
  EXPECT_EQ(recorded[3].name, "adRevenue");

  auto lines = Lines(services.Folder() / "device" / "attribution-events.jsonl");
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[0]["event"], "start");
  EXPECT_EQ(lines[2]["values"]["levelsetName"], "A");
  // This is the log's own stamp in milliseconds, not the "timestamp" parameter, which stays inside
  // "values". An exact match needs a controlled time source.
  EXPECT_EQ(lines[2]["time"], 1'750'000'000'000);

  auto analytics = Lines(services.Folder() / "device" / "analytics-events.jsonl");
  ASSERT_EQ(analytics.size(), 1u);
  EXPECT_EQ(analytics[0]["parameters"]["currency"], "USD");
  auto social = services->SocialSandbox().Log().Recent();
  ASSERT_EQ(social.size(), 2u);
  EXPECT_EQ(social[0].fields["valueToSum"], 0.01);
  // An event sent with nullopt leaves the key out instead of storing null or 0.
  EXPECT_FALSE(social[1].fields.contains("valueToSum"));
}

TEST(EventSinksTest, MemoryKeepsTheLastEvents) {
  testing::TestServices services(nlohmann::json{{"eventMemoryCapacity", 3}});
  for (int i = 0; i < 5; ++i) services->Analytics().LogEvent("e" + std::to_string(i), ojson::object());
  auto recent = services->EmbeddedAnalytics().Log().Recent();
  // Of e0 to e4 the queue drops e0 and e1 from the front, so e2 is the oldest one left.
  ASSERT_EQ(recent.size(), 3u);
  EXPECT_EQ(recent.front().name, "e2");
  // The capacity limits memory only; the file keeps all five lines.
  EXPECT_EQ(Lines(services.Folder() / "device" / "analytics-events.jsonl").size(), 5u);
}

}  // namespace
}  // namespace platform
