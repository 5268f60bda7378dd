/*
 * Drives the ad-free offer through its two outcomes: hours without ads earned by watching videos,
 * and the product bought in the shop. SetUp builds the navigation, the popup and the shop on top
 * of the fixture, Open shows the popup, and WatchOne plays one video through to its close. Time
 * moves only through app.AdvanceTime, so loading, playback and the countdown take the seconds the
 * test gives them. The checks read the popup's texts and active objects along with the state kept
 * by AdsService and LS.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/ads/AdsControl.h"
#include "game/ads/AdsTestFixture_test.h"
#include "game/config/RemoteConfig.h"
#include "game/economy/ShopService.h"
#include "game/economy/Wallet.h"
#include "game/gameplay/Bootstrap.h"
#include "game/localisation/TextLocalisation.h"
#include "game/scene/NavigationSceneBuilder.h"
#include "game/scene/ads/AdsControlBuilder.h"
#include "game/services/ServerTimeService.h"
#include "game/storage/LS.h"
#include "game/storage/SKe.h"

namespace {

// The ad-free offer under the navigator, over the fixture's ad network, with a shop whose store
// sells at once.
class AdsControlTest : public AdsFixture {
 public:
  void SetUp() override {
    AdsFixture::SetUp();
    // Two videos earn three hours here; the expected "0/2", the '3' in the hours text and the
    // "03:00:00" countdown all follow from these values.
    RemoteConfig::UpdateConfig("Global", {{"AdCountForAdblockReward", "2"}, {"AdblockRewardTimeInHours", "3"}});
    TextLocalisation::Install();
    auto* canvas = NavigationSceneBuilder::BuildCanvas();
    const auto roots = NavigationSceneBuilder::Build(*canvas);
    popup = AdsControlBuilder::Build(roots.popupsContainer->gameObject());
    navigation = roots.navigation;
    navigation->Initialize(roots.Roots());
    engine::GameObject::Create("Wallet")->AddComponent<Wallet>();
    services->StoreSandbox().Faults().sheetAnswer = platform::SheetAnswer::Buy;
    shop = engine::GameObject::Create("ShopService")->AddComponent<ShopService>();
    shop->Initialize();
    app.AdvanceTime(1);
  }
  void Open() {
    navigation->OpenPopup<AdsControl>();
    app.AdvanceTime(0.5);
  }
  // Plays the offered video to its reward and closes it.
  void WatchOne() {
    app.AdvanceTime(1.1);  // the video has loaded
    popup->Watch();
    app.AdvanceTime(5.2);
    network().CloseShownAd();
    app.AdvanceTime(0.3);
  }

  AdsControl* popup = nullptr;
  UINavigation* navigation = nullptr;
  ShopService* shop = nullptr;
};

TEST_F(AdsControlTest, WatchedVideosEarnTheAdFreeHoursWhoseCountdownEndsThem) {
  Open();
  EXPECT_EQ(popup->watchedCountText->text(), "0/2");
  EXPECT_NE(popup->watchText->text().find('2'), std::string::npos);
  EXPECT_NE(popup->hoursText->text().find('3'), std::string::npos);
  EXPECT_EQ(popup->priceText->text(), "$2.99");
  EXPECT_TRUE(popup->hoursObject->activeSelf());
  EXPECT_FALSE(popup->timerObject->activeSelf());

  WatchOne();
  EXPECT_EQ(popup->watchedCountText->text(), "1/2");
  EXPECT_FALSE(AdsService::HasAdblock());
  WatchOne();
  EXPECT_TRUE(AdsService::HasAdblock());  // the second video starts the period
  EXPECT_FALSE(AdsService::HasAds());
  EXPECT_TRUE(popup->timerObject->activeSelf());
  EXPECT_FALSE(popup->hoursObject->activeSelf());
  // WatchOne lets 0.3 s pass after the close, so the countdown may still read three full hours or
  // may have just dropped below them. Both are accepted.
  const std::string shown = popup->timerText->text();
  EXPECT_TRUE(shown == "03:00:00" || shown.starts_with("02:59:")) << shown;

  // While the period runs the watch button does nothing.
  const int loads = network().LoadRequests(platform::AdFormat::Rewarded);
  popup->Watch();
  app.AdvanceTime(0.5);
  EXPECT_EQ(network().ShownAd(), nullptr);
  // The request count is compared as well as the shown ad, so a tap that merely started loading
  // another video would fail the test too.
  EXPECT_EQ(network().LoadRequests(platform::AdFormat::Rewarded), loads);

  // 40 minutes before the end the timer says so; at the end it reads zero and the offer is back.
  LS::Set(SKe::AdblockActiveTime, ServerTimeService::Now().AddSeconds(40 * 60 + 0.5));
  // Of the 2400.5 s set above, 0.31 s are spent here. About 2400.2 s remain, which reads as 40
  // minutes with the fraction dropped.
  app.AdvanceTime(0.31);
  EXPECT_EQ(popup->timerText->text(), "00:40:00");
  LS::Set(SKe::AdblockActiveTime, ServerTimeService::Now().AddSeconds(1));
  // Runs half a second past the end without touching the popup, so the popup has to swap its boxes
  // back by itself.
  app.AdvanceTime(1.5);
  EXPECT_FALSE(AdsService::HasAdblock());
  EXPECT_TRUE(popup->hoursObject->activeSelf());
  EXPECT_FALSE(popup->timerObject->activeSelf());
  EXPECT_EQ(AdsControl::TimeLeft(), "00:00:00");
}

TEST_F(AdsControlTest, BuyingNoAdsClosesTheOfferAndTakesTheAdsAway) {
  Open();
  popup->Buy();
  app.AdvanceTime(1);
  EXPECT_FALSE(LS::Get(SKe::HasAds));
  EXPECT_FALSE(AdsService::HasAds());
  EXPECT_EQ(navigation->CurrentPopup(), nullptr);
  EXPECT_FALSE(Bootstrap::IsGameplayLocked);
}

}  // namespace
