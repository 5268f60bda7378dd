/*
 * Drives AdsTracker with made-up impressions and reads the results back from the sandbox event
 * logs and from LS. The tests cover one impression's path to each service, the weighted threshold
 * for the social purchase, the sum that purchase carries, the reload of unflushed totals, and the
 * hand-over of the per-format counters to level events. They share AdsTracker's static state, so
 * each relies on the fixture's start or on an explicit flush for its starting values.
 */
#include "game/ads/AdsTracker.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/content/LevelInformation.h"
#include "game/setup/StartupFixture_test.h"
#include "game/storage/LS.h"
#include "game/storage/SKe.h"
#include "game/tracking/Tracking.h"
#include "platform/ads/AdMediationSdk.h"

namespace {

using Revenue = StartupFixture;

platform::AdImpression Impression(double revenue) {
  return platform::AdImpression{"SandboxNetwork", "USD", revenue, ""};
}

// The social network's events of one name, in order.
std::vector<platform::RecordedEvent> Social(platform::Services& services, const std::string& name) {
  std::vector<platform::RecordedEvent> found;
  for (auto& e : services.SocialSandbox().Log().Recent())
    if (e.name == name) found.push_back(e);
  return found;
}

// Follows a single impression of weight 1 through the totals, the stored values and the three
// event logs.
TEST_F(Revenue, OneImpressionIsCountedStoredAndSentToEachService) {
  AdsTracker::AdShown(1.0f, Impression(0.012), "interstitial");
  EXPECT_FLOAT_EQ(AdsTracker::AdCount, 1.0f);
  EXPECT_FLOAT_EQ(LS::Get(SKe::TotalAdRevenue), 0.012f);
  // The social sum is kept at 100 times the revenue: 0.012 x 100 = 1.2.
  EXPECT_FLOAT_EQ(LS::Get(SKe::FBNonFlushedRevenue), 1.2f);

  const auto attribution = services->EmbeddedAttribution().Log().Recent();
  ASSERT_EQ(attribution.size(), 1u);
  EXPECT_EQ(attribution[0].name, "adRevenue");
  EXPECT_EQ(attribution[0].fields["monetizationNetwork"], AdsTracker::kAdPlatform);
  EXPECT_EQ(attribution[0].fields["currency"], "USD");
  // Revenue passes through a 32-bit float, so it is compared as a float; an exact comparison with
  // the double 0.012 would fail.
  EXPECT_FLOAT_EQ(attribution[0].fields["revenue"].get<float>(), 0.012f);
  EXPECT_EQ(attribution[0].fields["networkName"], "SandboxNetwork");
  EXPECT_EQ(attribution[0].fields["adType"], "interstitial");

  const auto analytics = services->EmbeddedAnalytics().Log().Recent();
  ASSERT_EQ(analytics.size(), 1u);
  EXPECT_EQ(analytics[0].name, "ad_impression");
  const auto& p = analytics[0].fields["parameters"];
  EXPECT_EQ(p["ad_platform"], AdsTracker::kAdPlatform);
  EXPECT_EQ(p["ad_source"], "SandboxNetwork");
  EXPECT_EQ(p["ad_unit_name"], "No ad_unit_name");
  EXPECT_EQ(p["ad_format"], "interstitial");
  EXPECT_EQ(p["currency"], "USD");
  EXPECT_FLOAT_EQ(p["value"].get<float>(), 0.012f);

  const auto social = Social(*services, "AdImpression");
  ASSERT_EQ(social.size(), 1u);
  EXPECT_FLOAT_EQ(social[0].fields["valueToSum"].get<float>(), 0.012f);
  EXPECT_EQ(social[0].fields["parameters"]["fb_currency"], "USD");
  EXPECT_EQ(social[0].fields["parameters"]["format"], "interstitial");
  // A count of 1 is below the threshold, so the impression event goes out without a purchase.
  EXPECT_TRUE(Social(*services, "fb_mobile_purchase").empty());
}

TEST_F(Revenue, TheSocialPurchaseGoesOutWhenTheWeightedCountReachesTheThreshold) {
  // Weights summed in 32-bit floats: banner steps of 0.2 stay just below a whole number.
  struct Case {
    const char* name;
    std::vector<float> weights;
    int flushAfter;  // 1-based impression that flushes; 0: none
  };
  const std::vector<float> full4(4, 1.0f), banner5(5, 0.2f);
  auto join = [](std::vector<float> a, const std::vector<float>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  // The cases fit a threshold of 5 and show that order matters in float sums. Five banners from 0
  // round to exactly 1, and four full ads then make 5 at the ninth impression. Starting from 4,
  // the same five banners lose a little at each step and end just under 5, so nothing is sent.
  // Twenty-five banners also end just under 5, and the twenty-sixth passes it.
  const Case cases[] = {
      {"five full", std::vector<float>(5, 1.0f), 5},
      {"four full, five banners", join(full4, banner5), 0},
      {"five banners, four full", join(banner5, full4), 9},
      {"twenty-five banners", std::vector<float>(25, 0.2f), 0},
      {"twenty-six banners", std::vector<float>(26, 0.2f), 26},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartServices(nlohmann::json::object(), c.name);
    // Each case must start from a social count of 0, or a remainder of the case before would move
    // the flush forward.
    AdsTracker::FlushFacebook();
    int flushedAt = 0;
    for (std::size_t i = 0; i < c.weights.size(); ++i) {
      AdsTracker::AdShown(c.weights[i], Impression(0.01), "rewarded");
      // Only the first purchase sets the position; i counts from 0, hence the + 1. A result of 0
      // means that no purchase was seen.
      if (!flushedAt && !Social(*services, "fb_mobile_purchase").empty()) flushedAt = static_cast<int>(i) + 1;
    }
    EXPECT_EQ(flushedAt, c.flushAfter);
  }
}

TEST_F(Revenue, FiveRewardedImpressionsSendTheirGatheredRevenueAsAPurchase) {
  for (int i = 0; i < 5; ++i) AdsTracker::AdShown(1.0f, Impression(0.01), "rewarded");
  const auto purchase = Social(*services, "fb_mobile_purchase");
  ASSERT_EQ(purchase.size(), 1u);
  // Five impressions of 0.01, each held as 1.0 after the factor of 100, add up to 5.0.
  EXPECT_FLOAT_EQ(purchase[0].fields["valueToSum"].get<float>(), 5.0f);
  EXPECT_EQ(purchase[0].fields["parameters"]["fb_currency"], "USD");
  EXPECT_EQ(LS::Get(SKe::FBNonFlushedCount), 0.0f);
  EXPECT_EQ(LS::Get(SKe::FBNonFlushedRevenue), 0.0f);
  // The flush clears the two social totals only; the lifetime ad count keeps its 5.
  EXPECT_FLOAT_EQ(LS::Get(SKe::AdCount), 5.0f);
}

TEST_F(Revenue, TheUnflushedSocialTotalsCarryOverToTheNextRun) {
  for (int i = 0; i < 3; ++i) AdsTracker::AdShown(1.0f, Impression(0.01), "interstitial");
  // The next run starts with nothing in memory and loads the stored totals.
  AdsTracker::FacebookNotFlushedCount = AdsTracker::FacebookNotFlushedRevenue = 0;
  // Brings back the stored count of 3. The next impression makes 4 and sends nothing, and the one
  // after makes 5 and sends the purchase. Without the load the count would stand at 2 by then.
  AdsTracker::LoadCounters();
  AdsTracker::AdShown(1.0f, Impression(0.01), "interstitial");
  EXPECT_TRUE(Social(*services, "fb_mobile_purchase").empty());
  AdsTracker::AdShown(1.0f, Impression(0.01), "interstitial");
  EXPECT_EQ(Social(*services, "fb_mobile_purchase").size(), 1u);
}

// The counters are set directly, as AdShown does not touch them; in the game the executors raise
// them.
TEST_F(Revenue, ALevelEventCarriesTheImpressionsSinceTheLastOne) {
  AdsTracker::InterstitialCount = 3;
  AdsTracker::BannerCount = 2;
  LevelInformation level;
  level.LevelId = 7;
  Tracking::TrackGameStart(level);
  // The start event has already taken the counters and set them to 0, so this second event carries
  // zeros although nothing was reset in between.
  Tracking::TrackGameClosed(level);
  const auto events = services->EmbeddedAttribution().Log().Recent();
  ASSERT_EQ(events.size(), 2u);
  const auto& start = events[0].fields["values"];
  EXPECT_EQ(start["inter_count"], 3);
  EXPECT_EQ(start["banner_count"], 2);
  EXPECT_EQ(start["rewarded_count"], 0);
  EXPECT_EQ(events[1].fields["values"]["inter_count"], 0);
  EXPECT_EQ(events[1].fields["values"]["banner_count"], 0);
}

}  // namespace
