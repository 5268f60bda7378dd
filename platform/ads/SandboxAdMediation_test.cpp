#include "platform/ads/SandboxAdMediation.h"

#include "engine/scene/Scene.h"
#include "engine/testing/HeadlessApp.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace platform {
namespace {

using engine::Vector2;

// The close button of a full-screen test ad: 480 units below the centre of the 1080x1920 canvas.
constexpr Vector2 kClose{540, 480};

// One network on a headless engine, with every event it raises written down in order.
struct Network {
  explicit Network(bool start = true, bool consent = false) {
    AdSandboxSettings settings;
    settings.loadDelaySeconds = 1;
    settings.rewardedVideoSeconds = 5;
    sdk = std::make_shared<SandboxAdMediation>(settings);
    if (start) {
      AdSdkConfiguration configuration;
      configuration.userConsent = consent;
      sdk->Init(configuration);
    }
    Listen("rewarded", sdk->RewardedEvents());
    Listen("interstitial", sdk->InterstitialEvents());
    auto& b = sdk->BannerEvents();
    b.Ready.Add([this] { events.push_back("banner ready"); });
    b.LoadFailed.Add([this](const std::string& m) { events.push_back("banner failed " + m); });
    b.Impression.Add([this](const std::optional<AdImpression>& i) { Impression("banner", i); });
  }

  void Listen(const std::string& name, FullscreenAdEvents& e) {
    e.Ready.Add([this, name](const std::string& network, double) { events.push_back(name + " ready " + network); });
    e.LoadFailed.Add([this, name](const std::string& m) { events.push_back(name + " failed " + m); });
    e.Opened.Add([this, name] { events.push_back(name + " opened"); });
    e.FailedToShow.Add([this, name] { events.push_back(name + " not shown"); });
    e.Dismissed.Add([this, name] { events.push_back(name + " dismissed"); });
    e.Completed.Add([this, name] { events.push_back(name + " completed"); });
    e.Impression.Add([this, name](const std::optional<AdImpression>& i) { Impression(name, i); });
  }

  void Impression(const std::string& name, const std::optional<AdImpression>& i) {
    if (!i) {
      events.push_back(name + " impression without data");
      return;
    }
    events.push_back(name + " impression " + i->adFormat + " " + i->networkName + " " + i->currency);
    revenue.push_back(i->revenue);
  }

  // The events since the last call.
  std::vector<std::string> Take() { return std::exchange(events, {}); }

  engine::testing::HeadlessApp app;
  std::shared_ptr<SandboxAdMediation> sdk;
  std::vector<std::string> events;
  std::vector<double> revenue;
};

using Events = std::vector<std::string>;

TEST(SandboxAdMediation, LoadsAnswerAfterTheDelayOnceAndByTheFaultPlan) {
  struct Case {
    const char* name;
    bool started;
    int failLoads;
    Events answer;
  };
  for (const Case& c : {
           Case{"fill", true, 0, {"interstitial ready SandboxNetwork"}},
           Case{"no fill", true, 1, {"interstitial failed No fill"}},
           Case{"not started", false, 0, {"interstitial failed The ad network has not been started"}},
       }) {
    SCOPED_TRACE(c.name);
    Network n(c.started);
    n.sdk->Faults().FailNextLoads(AdFormat::Interstitial, c.failLoads);
    n.sdk->LoadInterstitial();
    n.sdk->LoadInterstitial();  // a load while one runs is the same load
    n.app.AdvanceTime(0.9);
    EXPECT_TRUE(n.Take().empty());
    n.app.AdvanceTime(0.2);
    EXPECT_EQ(n.Take(), c.answer);
    EXPECT_EQ(n.sdk->IsInterstitialReady(), c.answer[0].find("ready") != std::string::npos);
    EXPECT_EQ(n.sdk->LoadRequests(AdFormat::Interstitial), 1);
    n.app.AdvanceTime(3);
    EXPECT_TRUE(n.Take().empty());
  }
}

TEST(SandboxAdMediation, ARewardedVideoRewardsAfterItsCountdownAndAnswersItsClose) {
  struct Case {
    const char* name;
    double watchSeconds;
    Events afterClose;
  };
  for (const Case& c : {Case{"watched", 5.2, {"rewarded completed", "rewarded dismissed"}},
                        Case{"closed early", 2, {"rewarded dismissed"}}}) {
    SCOPED_TRACE(c.name);
    Network n;
    n.sdk->LoadRewardedVideo();
    n.app.AdvanceTime(1.1);
    n.Take();
    n.sdk->ShowRewardedVideo("LuckyWheelRewarded");
    EXPECT_TRUE(n.Take().empty());  // never inside the call
    n.app.Step();
    EXPECT_EQ(n.Take(), (Events{"rewarded opened", "rewarded impression rewarded SandboxNetwork USD"}));
    ASSERT_NE(engine::Scene::Current()->Find("TestRewardedAd"), nullptr);
    EXPECT_EQ(n.sdk->LastPlacement(), "LuckyWheelRewarded");
    EXPECT_FALSE(n.sdk->IsRewardedVideoReady());  // the shown ad is spent
    n.app.AdvanceTime(c.watchSeconds);
    n.app.Tap(kClose);
    n.app.Step();
    EXPECT_EQ(n.Take(), c.afterClose);
    EXPECT_EQ(n.sdk->ShownAd(), nullptr);
    EXPECT_EQ(n.revenue, (std::vector<double>{0.02}));
  }
}

TEST(SandboxAdMediation, AShowThatPutsNothingOnScreenSaysSoOnce) {
  struct Case {
    const char* name;
    bool load;
    int failShows;
  };
  for (const Case& c : {Case{"nothing loaded", false, 0}, Case{"show fault", true, 1}}) {
    SCOPED_TRACE(c.name);
    Network n;
    n.sdk->Faults().FailNextShows(AdFormat::Interstitial, c.failShows);
    if (c.load) n.sdk->LoadInterstitial();
    n.app.AdvanceTime(1.1);
    n.Take();
    n.sdk->ShowInterstitial("SinglePlayerIntersititial");
    n.app.Step(3);
    EXPECT_EQ(n.Take(), (Events{"interstitial not shown"}));
    EXPECT_EQ(n.sdk->ShownAd(), nullptr);
    EXPECT_FALSE(n.sdk->IsInterstitialReady());
  }
}

TEST(SandboxAdMediation, AnAdThatGoesWithItsSceneIsDismissed) {
  Network n;
  n.sdk->LoadInterstitial();
  n.app.AdvanceTime(1.1);
  n.sdk->ShowInterstitial("SinglePlayerIntersititial");
  n.app.Step();
  n.Take();
  engine::Destroy(&n.sdk->ShownAd()->gameObject());
  n.app.Step(2);
  EXPECT_EQ(n.Take(), (Events{"interstitial dismissed"}));
  // The next ad can show.
  n.sdk->LoadInterstitial();
  n.app.AdvanceTime(1.1);
  n.sdk->ShowInterstitial("SinglePlayerIntersititial");
  n.app.Step();
  EXPECT_NE(n.sdk->ShownAd(), nullptr);
}

TEST(SandboxAdMediation, TheBannerShowsOnceLoadedAndHides) {
  Network n;
  n.sdk->ShowBanner();  // before a load: nothing to show
  n.app.Step();
  EXPECT_FALSE(n.sdk->IsBannerVisible());
  n.sdk->LoadBanner(BannerPosition::Bottom);
  n.app.AdvanceTime(1.1);
  EXPECT_EQ(n.Take(), (Events{"banner ready"}));
  n.sdk->ShowBanner();
  n.sdk->ShowBanner();
  n.app.Step();
  EXPECT_TRUE(n.sdk->IsBannerVisible());
  EXPECT_EQ(n.Take(), (Events{"banner impression banner SandboxNetwork USD"}));
  n.sdk->HideBanner();
  n.app.Step();
  EXPECT_FALSE(n.sdk->IsBannerVisible());
  EXPECT_EQ(engine::Scene::Current()->Find("TestBannerAd"), nullptr);
  EXPECT_EQ(n.revenue, (std::vector<double>{0.0004}));
}

TEST(SandboxAdMediation, TheAdSaysWhetherItIsPersonalisedByTheConsentGiven) {
  for (bool consent : {true, false}) {
    Network n(true, consent);
    n.sdk->Faults().DropNextImpressionData(AdFormat::Interstitial, 1);
    n.sdk->LoadInterstitial();
    n.app.AdvanceTime(1.1);
    n.Take();
    n.sdk->ShowInterstitial("SinglePlayerIntersititial");
    n.app.Step();
    EXPECT_EQ(n.Take(), (Events{"interstitial opened", "interstitial impression without data"}));
    engine::GameObject* label = engine::Scene::Current()->Find("TestInterstitialAd")->Find("Overlay")->Find("Content")->Find("Consent");
    ASSERT_NE(label, nullptr);
    auto* text = label->GetComponentInChildren<engine::Text>();
    EXPECT_EQ(text->text().rfind(consent ? "Personalised" : "Non-personalised", 0), 0u) << text->text();
  }
}

}  // namespace
}  // namespace platform
