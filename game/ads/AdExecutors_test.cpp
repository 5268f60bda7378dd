/*
 * Runs the rewarded, interstitial and banner executors against the fixture's ad network, which can
 * be told to fail loads or shows. Time moves only when a test advances it, so retries and delays
 * can be checked to a fraction of a second. Answers are collected in vectors and compared whole,
 * which catches a repeated answer as well as a missing one. Load counts and the ad on screen are
 * read from the network.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "game/ads/AdsTestFixture_test.h"
#include "game/ads/AdsTracker.h"
#include "game/core/ToastMessageGlobal.h"
#include "game/localisation/TextLocalisation.h"
#include "game/scene/ToastBuilder.h"
#include "game/storage/LS.h"
#include "game/storage/SKe.h"

namespace {

using Executors = AdsFixture;
using Answers = std::vector<AdViewResult>;
using platform::AdFormat;

// Each case makes one request, or two, then watches, closes or destroys, and compares the answers
// at the end.
TEST_F(Executors, EveryRewardedShowIsAnsweredExactlyOnce) {
  struct Case {
    const char* name;
    bool load = true;
    int failShows = 0;
    double watchSeconds = 5.5;  // then the close button; < 0: the executor goes instead
    bool secondShow = false;    // a second request while the video is on screen
    Answers first;
    // Left empty when there is no second request, so the comparison also proves that nothing was
    // recorded.
    Answers second = {};
  };
  const Case cases[] = {
      {"watched to the reward", true, 0, 5.5, false, {AdViewResult::Viewed}},
      {"closed before the reward", true, 0, 2, false, {AdViewResult::NotViewed}},
      {"nothing ready", false, 0, 5.5, false, {AdViewResult::NotDisplayed}},
      {"fails to show", true, 1, 5.5, false, {AdViewResult::NotDisplayed}},
      {"second request meanwhile", true, 0, 5.5, true, {AdViewResult::Viewed}, {AdViewResult::NotDisplayed}},
      {"executor gone while shown", true, 0, -1, false, {AdViewResult::NotViewed}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    network().Faults().FailNextShows(AdFormat::Rewarded, c.failShows);
    if (c.load) AdsService::LoadRewardedAd();
    // A load answers after 1 s, so by now the ad is ready if one was requested.
    app.AdvanceTime(1.1);
    Answers first, second;
    AdsService::ShowRewardedAd(Record(first), AdsPlacement::LuckyWheelRewarded, false);
    if (c.secondShow) AdsService::ShowRewardedAd(Record(second), AdsPlacement::HundoRewarded, false);
    // Checked before time moves on: the second request must be refused at once, not queued behind
    // the first.
    EXPECT_EQ(second, c.second);
    app.AdvanceTime(c.watchSeconds < 0 ? 1 : c.watchSeconds);
    // The ad is still open when its executor goes, and the caller must get NotViewed all the same.
    if (c.watchSeconds < 0) engine::Destroy(&service->rewardedExecuter->gameObject());
    else network().CloseShownAd();
    app.AdvanceTime(1);
    // Closing again and waiting another second gives a late, second answer the chance to appear
    // before the final comparison.
    network().CloseShownAd();  // whatever is left
    app.AdvanceTime(1);
    EXPECT_EQ(first, c.first);
    EXPECT_EQ(second, c.second);
  }
}

TEST_F(Executors, ARewardedRequestWithNothingReadyShowsTheToastOnlyWhenAsked) {
  engine::GameObject* canvas = engine::GameObject::Create("Canvas");
  ToastMessageGlobal* toast = ToastBuilder::Build(*canvas);
  // Nothing is loaded, so both rounds answer NotDisplayed and only the toast differs. The round
  // without a toast comes first, because a toast from the other one could still be on screen.
  for (bool asked : {false, true}) {
    SCOPED_TRACE(asked);
    Answers answers;
    AdsService::ShowRewardedAd(Record(answers), AdsPlacement::HundoRewarded, asked);
    app.Step();
    EXPECT_EQ(answers, Answers{AdViewResult::NotDisplayed});
    EXPECT_EQ(toast->IsShowing(), asked);
  }
  EXPECT_EQ(toast->text->text(), TextLocalisation::Text(TextNames::ingametext1));
  app.AdvanceTime(3.5);
  EXPECT_FALSE(toast->IsShowing());
}

TEST_F(Executors, RewardedLoadsStartOncePerWindowAndRetryOnlyInsideIt) {
  network().Faults().SetNoFill(AdFormat::Rewarded, true);
  RewardedAdExecutor& rewarded = *service->rewardedExecuter;
  rewarded.Load();
  // The second call falls into the window opened by the first and adds no request.
  rewarded.Load();
  EXPECT_EQ(network().LoadRequests(AdFormat::Rewarded), 1);
  app.AdvanceTime(29);
  const int inWindow = network().LoadRequests(AdFormat::Rewarded);
  EXPECT_GT(inWindow, 5);  // the poll asks again every 2 s after a failure
  rewarded.Load();         // 29 s after the first: still the same window
  // Now 32 s after the first Load. The call at 29 s did not extend the window, so the count must
  // stay still for the next 10 s.
  app.AdvanceTime(3);
  const int afterWindow = network().LoadRequests(AdFormat::Rewarded);
  app.AdvanceTime(10);
  EXPECT_EQ(network().LoadRequests(AdFormat::Rewarded), afterWindow);  // waits for the next Load
  // A Load after the window has closed opens a new one and sends its request immediately.
  rewarded.Load();
  EXPECT_EQ(network().LoadRequests(AdFormat::Rewarded), afterWindow + 1);
  network().Faults().SetNoFill(AdFormat::Rewarded, false);
  // No further Load is needed: the polling inside the new window picks up the ad once the network
  // has one.
  app.AdvanceTime(3);
  EXPECT_TRUE(rewarded.IsLoaded());
  EXPECT_FALSE(rewarded.IsLoading());
}

TEST_F(Executors, AnInterstitialAnswersViewedAsItStartsAndOnlyOnce) {
  LS::Set(SKe::Level, 20);
  AdsService::LoadInterstitialAd();
  app.AdvanceTime(1.1);
  Answers answers;
  AdsService::ShowIntersitialAd(Record(answers), AdsPlacement::SinglePlayerIntersititial);
  // The answer arrives within the show call, before a single frame has run.
  EXPECT_EQ(answers, Answers{AdViewResult::Viewed});  // before the ad closes
  app.Step();
  ASSERT_NE(network().ShownAd(), nullptr);
  EXPECT_EQ(network().LastPlacement(), "SinglePlayerIntersititial");
  EXPECT_GT(InterstitialAdExecutor::LastAdShowTime, engine::DateTime::MinValue());
  network().CloseShownAd();
  app.Step(3);
  // Closing the ad must not add a second entry.
  EXPECT_EQ(answers, Answers{AdViewResult::Viewed});
  EXPECT_EQ(AdsTracker::InterstitialCount, 1);

  // With nothing loaded, or a show that fails, the answer is NotDisplayed at once.
  Answers empty;
  // The one loaded ad has been used, so this request finds nothing to show.
  AdsService::ShowIntersitialAd(Record(empty), AdsPlacement::SinglePlayerIntersititial);
  EXPECT_EQ(empty, Answers{AdViewResult::NotDisplayed});
}

TEST_F(Executors, InterstitialLoadsRetryWithGrowingDelaysUntilOneLoads) {
  network().Faults().SetNoFill(AdFormat::Interstitial, true);
  InterstitialAdExecutor& inter = *service->intersititialExecuter;
  inter.Load();
  EXPECT_TRUE(inter.IsLoadingTried());
  app.AdvanceTime(20);
  EXPECT_GE(inter.RetryCount(), 3);
  const int requests = network().LoadRequests(AdFormat::Interstitial);
  app.AdvanceTime(40);  // past the load window the failures still lead to new tries
  EXPECT_GT(network().LoadRequests(AdFormat::Interstitial), requests);
  network().Faults().SetNoFill(AdFormat::Interstitial, false);
  // The delay grows with the retry count, so the wait is derived from it: a count of 5 allows 8 s.
  // A successful load sets the count back to 0.
  app.AdvanceTime(static_cast<double>(inter.RetryCount()) + 3);
  EXPECT_TRUE(inter.IsLoaded());
  EXPECT_EQ(inter.RetryCount(), 0);
}

TEST_F(Executors, ABannerThatFailsReloadsAfterTwoFourAndSixSeconds) {
  LS::Set(SKe::Level, 20);
  network().Faults().FailNextLoads(AdFormat::Banner, 3);
  AdsService::ShowBannerAd(AdsPlacement::SinglePlayerBanner);
  // Loads answer after 1 s: failures at 1, 4 and 9 s; reloads 2, 4 and 6 s after each.
  struct Step {
    double at;
    int requests;
  };
  double now = 0;
  // The times are totals, so each round advances by the difference, such as 3.1 - 2.9 = 0.2 s.
  // Each pair lies just before and just after a reload: 1 + 2 = 3, 4 + 4 = 8 and 9 + 6 = 15.
  for (const Step& s : {Step{2.9, 1}, Step{3.1, 2}, Step{7.9, 2}, Step{8.1, 3}, Step{14.9, 3}, Step{15.1, 4}}) {
    SCOPED_TRACE(s.at);
    app.AdvanceTime(s.at - now);
    now = s.at;
    EXPECT_EQ(network().LoadRequests(AdFormat::Banner), s.requests);
    EXPECT_FALSE(network().IsBannerVisible());
  }
  // The fourth load starts at 15 s and answers at 16 s; this moves the clock to 16.2 s.
  app.AdvanceTime(1.1);
  EXPECT_TRUE(network().IsBannerVisible());
  EXPECT_TRUE(service->bannerExecuter->IsVisible());
  EXPECT_EQ(service->bannerExecuter->Retry(), 0);
  EXPECT_EQ(AdsTracker::BannerCount, 1);

  // Hidden, and shown again without a new load.
  AdsService::HideBanners();
  app.Step();
  EXPECT_FALSE(network().IsBannerVisible());
  AdsService::ShowBannerAd(AdsPlacement::SinglePlayerBanner);
  app.Step();
  EXPECT_TRUE(network().IsBannerVisible());
  // Three failed loads and the one that succeeded; showing the hidden banner again adds none.
  EXPECT_EQ(network().LoadRequests(AdFormat::Banner), 4);
}

}  // namespace
