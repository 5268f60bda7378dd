/*
 * Checks the AdsService rules against the fixture's service and ad network. A table drives the
 * banner and interstitial gates through level, mode, purchase, ad-free period and buffer. Separate
 * tests cover rewarded videos after the purchase, requests without a service, and the count that
 * earns an ad-free period. Each sets the storage or configuration values it depends on before
 * calling the facade, and collected callback answers show both the result and how often it came.
 */
#include "game/ads/AdsService.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "engine/core/DateTime.h"
#include "game/ads/AdsTestFixture_test.h"
#include "game/config/RemoteConfig.h"
#include "game/gameplay/Bootstrap.h"
#include "game/services/ServerTimeService.h"
#include "game/storage/LS.h"
#include "game/storage/SKe.h"

namespace {

using Ads = AdsFixture;

TEST_F(Ads, TheGatesOfBannersAndInterstitials) {
  struct Case {
    const char* name;
    int level;
    GameMode mode;
    bool hasAds = true;
    std::optional<double> adFreeLeftSeconds = {};  // an ad-free period ends this far from now
    // Empty stands for no interstitial so far, which is stored as the earliest time.
    std::optional<double> sinceLastInterstitial = {};
    int interBuffer = 0;
    bool banner = false;
    bool interstitial = false;
  };
  // Levels 4 and 5 lie on either side of the banner start, 12 and 13 on either side of the
  // interstitial start. The other modes show that a challenge passes both level rules, while a
  // mini game or quiz passes only the interstitial one. The last rows vary one condition at level
  // 20, where the level rules already pass.
  const Case cases[] = {
      {"single play, level 4", 4, GameMode::SinglePlayer, true, {}, {}, 0, false, false},
      {"single play, level 5", 5, GameMode::SinglePlayer, true, {}, {}, 0, true, false},
      {"single play, level 12", 12, GameMode::SinglePlayer, true, {}, {}, 0, true, false},
      {"single play, level 13", 13, GameMode::SinglePlayer, true, {}, {}, 0, true, true},
      {"challenge at level 1", 1, GameMode::Challenge, true, {}, {}, 0, true, true},
      {"mini game at level 4", 4, GameMode::MiniGame, true, {}, {}, 0, false, true},
      {"grammar quiz at level 5", 5, GameMode::GrammarQuiz, true, {}, {}, 0, true, true},
      {"no-ads bought", 20, GameMode::SinglePlayer, false, {}, {}, 0, false, false},
      {"no-ads bought, challenge", 20, GameMode::Challenge, false, {}, {}, 0, false, false},
      {"ad-free period running", 20, GameMode::SinglePlayer, true, 3600, {}, 0, false, false},
      {"ad-free period just over", 20, GameMode::SinglePlayer, true, -1, {}, 0, true, true},
      {"30 s after the last, buffer 60", 20, GameMode::SinglePlayer, true, {}, 30, 60, true, false},
      {"61 s after the last, buffer 60", 20, GameMode::SinglePlayer, true, {}, 61, 60, true, true},
      {"1 s after the last, no buffer", 20, GameMode::SinglePlayer, true, {}, 1, 0, true, true},
  };
  for (const Case& c : cases) {
    // Names the row in a failure message, since all rows share the same expectations.
    SCOPED_TRACE(c.name);
    LS::Set(SKe::Level, c.level);
    Bootstrap::GameMode = c.mode;
    LS::Set(SKe::HasAds, c.hasAds);
    // The ad-free end is set from the server clock and the last interstitial from the device
    // clock, matching the clock that each gate reads.
    const engine::DateTime serverNow = ServerTimeService::Now();
    LS::Set(SKe::AdblockActiveTime, c.adFreeLeftSeconds ? serverNow.AddSeconds(*c.adFreeLeftSeconds)
                                                        : engine::DateTime::MinValue());
    const engine::DateTime deviceNow = engine::DateTime::Now();
    InterstitialAdExecutor::LastAdShowTime =
        c.sinceLastInterstitial ? deviceNow.AddSeconds(-*c.sinceLastInterstitial) : engine::DateTime::MinValue();
    RemoteConfig::UpdateConfig("Global", {{"InterBuffer", std::to_string(c.interBuffer)}});

    EXPECT_EQ(AdsService::ShouldShowBannerAds(), c.banner);
    EXPECT_EQ(AdsService::ShouldShowIntersititialAds(), c.interstitial);
    // A period that ended a second ago (-1) must leave ads on, so only a positive remainder counts
    // as running.
    EXPECT_EQ(AdsService::HasAds(), c.hasAds && !(c.adFreeLeftSeconds && *c.adFreeLeftSeconds > 0));

    // A refused interstitial is answered at once, once; a refused banner stays away.
    std::vector<AdViewResult> answers;
    AdsService::ShowIntersitialAd(Record(answers), AdsPlacement::SinglePlayerIntersititial);
    // Only a refusal has a known answer at this point; an allowed request is in the executor's
    // hands, so its answer is not checked here.
    if (!c.interstitial) {
      EXPECT_EQ(answers, std::vector<AdViewResult>{AdViewResult::NotDisplayed});
    }
    AdsService::ShowBannerAd(AdsPlacement::SinglePlayerBanner);
    EXPECT_EQ(service->bannerExecuter->IsWanted(), c.banner);
    // Withdraws the banner so that a wanted one does not carry over into the next row.
    AdsService::HideBanners();
  }
}

TEST_F(Ads, RewardedVideosPlayAfterTheNoAdsPurchase) {
  LS::Set(SKe::HasAds, false);
  AdsService::LoadRewardedAd();
  // Lets time pass so that the requested video can finish loading before it is shown.
  app.AdvanceTime(1.1);
  std::vector<AdViewResult> answers;
  AdsService::ShowRewardedAd(Record(answers), AdsPlacement::HundoRewarded, false);
  app.Step();
  ASSERT_NE(network().ShownAd(), nullptr);
  EXPECT_EQ(network().LastPlacement(), "HundoRewarded");
  // The ad is closed without a reward having been earned, hence NotViewed rather than Viewed.
  network().CloseShownAd();
  app.Step();
  EXPECT_EQ(answers, std::vector<AdViewResult>{AdViewResult::NotViewed});
}

TEST_F(Ads, WithoutAnAdServiceEveryRequestIsStillAnswered) {
  engine::Destroy(&service->gameObject());
  // The step lets the destruction take effect before the requests are made.
  app.Step();
  // Level 20 is past the interstitial start, so the level rule is not what refuses the request.
  LS::Set(SKe::Level, 20);
  std::vector<AdViewResult> answers;
  AdsService::ShowIntersitialAd(Record(answers), AdsPlacement::SinglePlayerIntersititial);
  AdsService::ShowRewardedAd(Record(answers), AdsPlacement::LuckyWheelRewarded, false);
  EXPECT_EQ(answers, (std::vector<AdViewResult>{AdViewResult::NotDisplayed, AdViewResult::NotDisplayed}));
}

TEST_F(Ads, TheLastAdFreeVideoOfASetStartsThePeriod) {
  RemoteConfig::UpdateConfig("Global", {{"AdCountForAdblockReward", "5"}, {"AdblockRewardTimeInHours", "3"}});
  // Two videos short of the threshold of 5: the first call only counts up to 4, the second
  // completes the set.
  LS::Set(SKe::AdblockVideoCount, 3);
  AdsService::AdblockRewardedSuccess();
  EXPECT_EQ(LS::Get(SKe::AdblockVideoCount), 4);
  EXPECT_FALSE(AdsService::HasAdblock());
  // Taken just before the second call, so the stored end can be compared exactly; this relies on
  // the server clock not moving in between.
  const engine::DateTime before = ServerTimeService::Now();
  AdsService::AdblockRewardedSuccess();
  EXPECT_EQ(LS::Get(SKe::AdblockVideoCount), 0);
  EXPECT_EQ(LS::Get(SKe::AdblockActiveTime), before.AddHours(3));
  EXPECT_TRUE(AdsService::HasAdblock());
}

}  // namespace
