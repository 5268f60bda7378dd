#include "game/economy/LuckyWheelPopupView.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Clock.h"
#include "game/ads/AdsTestFixture_test.h"
#include "game/config/GemConfig.h"
#include "game/economy/FreeGoldConfig.h"
#include "game/economy/HundoRewardedPopupView.h"
#include "game/economy/Wallet.h"
#include "game/localisation/StringsFixture_test.h"
#include "game/localisation/TextLocalisation.h"
#include "game/core/ToastMessageGlobal.h"
#include "game/scene/NavigationSceneBuilder.h"
#include "game/scene/ToastBuilder.h"
#include "game/scene/economy/EconomyPopupsBuilder.h"
#include "game/scene/economy/WalletBuilder.h"
#include "game/storage/LS.h"
#include "game/storage/SKe.h"
#include "game/ui/MenuActionUtility.h"

namespace {

// The ad fixture's network and ad service, with a navigator, the wallet and the economy's popups.
class LuckyWheelTest : public AdsFixture {
 public:
  void SetUp() override {
    AdsFixture::SetUp();
    strings.Write(Language::EN, {});
    TextLocalisation::Install();
    engine::GameObject* canvas = NavigationSceneBuilder::BuildCanvas();
    roots = NavigationSceneBuilder::Build(*canvas);
    engine::GameObject* objects = engine::GameObject::Create("EconomyServices");
    EconomyPopupsBuilder::Build(*objects, &roots.popupsContainer->gameObject());
    WalletBuilder::Build(*objects, *canvas);
    toast = ToastBuilder::Build(*canvas);
    roots.navigation->Initialize(roots.Roots());
    app.Step();
    app.AdvanceTime(1.1);  // a rewarded video is loaded
  }

  LuckyWheelPopupView* Wheel() { return roots.navigation->GetPopup<LuckyWheelPopupView>(); }
  std::string Top() {
    IGamePopupView* top = roots.navigation->CurrentPopup();
    return top ? top->ViewId() : "";
  }
  int ShownMarks() {
    int shown = 0;
    for (const auto& image : Wheel()->spinCountIndicatorsImages) shown += image->gameObject().activeSelf() ? 1 : 0;
    return shown;
  }
  // Presses the button and steps until the test video is on screen (a video not loaded yet is
  // tried again half a second later).
  void PressForVideo(engine::Button& button) {
    button.Press();
    for (int i = 0; i < 10 && !network().ShownAd(); ++i) app.AdvanceTime(0.25);
  }
  // Taps spin and watches the video to its reward, then closes it.
  void WatchSpinVideo() {
    PressForVideo(*Wheel()->spinButton);
    ASSERT_NE(network().ShownAd(), nullptr);
    app.AdvanceTime(5.2);
    network().CloseShownAd();
    app.Step(3);
  }

  StringsFixture strings;
  ToastMessageGlobal* toast = nullptr;
  NavigationSceneBuilder::Built roots;
};

TEST_F(LuckyWheelTest, AWatchedVideoPaysAndCountsTheSpinAtOnceAndACloseMidSpinLosesNothing) {
  MenuActionUtility::LuckyWheelPopup();
  ASSERT_EQ(Top(), "LuckyWheelPopupView");
  app.AdvanceTime(1);
  EXPECT_EQ(ShownMarks(), 6);
  WatchSpinVideo();
  ASSERT_TRUE(Wheel()->currentReward);
  const int prize = LuckyWheelPopupView::PrizeOf(*Wheel()->currentReward);
  EXPECT_GE(prize, 5);
  // Decided: stored and counted while the wheel still turns.
  app.AdvanceTime(0.5);
  EXPECT_TRUE(Wheel()->isSpinning);
  EXPECT_EQ(Wallet::Gold(), prize);
  EXPECT_EQ(FreeGoldConfig::SpinCount(), 1);

  Wheel()->closeButton->Press();
  app.AdvanceTime(2);
  EXPECT_EQ(Top(), "");
  EXPECT_FALSE(Wheel()->gameObject().activeSelf());
  EXPECT_EQ(Wallet::Gold(), prize);  // paid once, not again by the stopped spin
  EXPECT_EQ(FreeGoldConfig::SpinCount(), 1);

  MenuActionUtility::LuckyWheelPopup();
  app.AdvanceTime(1);
  EXPECT_EQ(ShownMarks(), 5);
  EXPECT_FALSE(Wheel()->isSpinning);
}

TEST_F(LuckyWheelTest, TheWheelStopsWithThePrizesSliceUnderThePointer) {
  MenuActionUtility::LuckyWheelPopup();
  app.AdvanceTime(1);
  for (int spin = 0; spin < 2; ++spin) {
    WatchSpinVideo();
    const LuckyWheelPopupView::SpinnerReward prize = *Wheel()->currentReward;
    app.AdvanceTime(5.5);
    EXPECT_FALSE(Wheel()->isSpinning);
    EXPECT_FLOAT_EQ(Wheel()->wheelTransform->localRotation(), 30.f * prize.WheelIndex - 1785.f);
    engine::GameObject* slice = nullptr;
    for (const auto& reward : LuckyWheelPopupView::Rewards())
      if (reward.WheelIndex == prize.WheelIndex) slice = reward.RewardObject.Get();
    ASSERT_NE(slice, nullptr);
    auto* label = slice->GetComponentInChildren<engine::Text>();
    EXPECT_EQ(label->text(), std::to_string(LuckyWheelPopupView::PrizeOf(prize)));
    const float angle = std::fmod(label->transform().rotation() + 3600.f, 360.f);
    EXPECT_NEAR(std::min(angle, 360.f - angle), 0.f, 0.01f) << "the label faces the pointer";
  }
}

TEST_F(LuckyWheelTest, AVideoClosedEarlyOrMissingGivesNoSpin) {
  MenuActionUtility::LuckyWheelPopup();
  app.AdvanceTime(1);
  Wheel()->spinButton->Press();
  app.AdvanceTime(2);
  ASSERT_NE(network().ShownAd(), nullptr);
  network().CloseShownAd();  // before its reward
  app.AdvanceTime(1);
  EXPECT_FALSE(Wheel()->isSpinning);
  EXPECT_FALSE(Wheel()->currentReward);
  EXPECT_EQ(Wallet::Gold(), 0);
  EXPECT_EQ(FreeGoldConfig::SpinCount(), 0);

  network().Faults().SetNoFill(platform::AdFormat::Rewarded, true);
  app.AdvanceTime(40);  // the loaded one was used; no new one comes
  Wheel()->spinButton->Press();
  Wheel()->spinButton->Press();  // ignored while the tries run
  app.AdvanceTime(10.5);         // 18 tries half a second apart, then the toast
  EXPECT_TRUE(toast->IsShowing());
  EXPECT_EQ(toast->text->text(), TextLocalisation::Text(TextNames::ingametext1));
  EXPECT_FALSE(Wheel()->isSpinning);
  EXPECT_EQ(Wheel()->trial, 0);
  EXPECT_EQ(FreeGoldConfig::SpinCount(), 0);
  EXPECT_EQ(Wallet::Gold(), 0);
}

TEST_F(LuckyWheelTest, AfterTheSixthSpinTheWheelRestsAndHandsOverToTheRewardedGold) {
  for (int i = 0; i < 5; ++i) FreeGoldConfig::IncreaseSpinCount();
  MenuActionUtility::LuckyWheelPopup();
  app.AdvanceTime(1);
  EXPECT_EQ(ShownMarks(), 1);
  WatchSpinVideo();
  const int prize = LuckyWheelPopupView::PrizeOf(*Wheel()->currentReward);
  app.AdvanceTime(1);
  EXPECT_TRUE(Wheel()->timer->activeSelf());
  EXPECT_EQ(Wheel()->timerText->text().substr(0, 5), "02:59");
  app.AdvanceTime(4.6);  // the spin is over: no mark left and the button rests
  EXPECT_EQ(ShownMarks(), 0);
  EXPECT_FALSE(Wheel()->spinButton->interactable());
  app.AdvanceTime(3 + 0.5);
  ASSERT_EQ(Top(), "HundoRewardedPopupView");
  auto* hundo = roots.navigation->GetPopup<HundoRewardedPopupView>();
  EXPECT_EQ(hundo->wheelTimerText->text().substr(0, 5), "02:59");

  // Each watched video pays the fixed amount at once; the popup stays for the next one.
  app.AdvanceTime(2);
  for (int video = 1; video <= 2; ++video) {
    PressForVideo(*hundo->videoButton);
    ASSERT_NE(network().ShownAd(), nullptr);
    app.AdvanceTime(5.2);
    network().CloseShownAd();
    app.Step(2);
    EXPECT_EQ(Wallet::Gold(), prize + video * GemConfig::HundoReward());
    app.AdvanceTime(2);
  }
  EXPECT_EQ(Top(), "HundoRewardedPopupView");

  // With no spin left, the menu's offer opens the rewarded gold instead of the wheel.
  hundo->closeButton->Press();
  app.AdvanceTime(1);
  EXPECT_EQ(Top(), "");
  MenuActionUtility::LuckyWheelPopup();
  EXPECT_EQ(Top(), "HundoRewardedPopupView");
  // Three hours later the spins are back.
  app.clock().Advance(3 * 3600);
  EXPECT_TRUE(FreeGoldConfig::HasSpin());
}

}  // namespace
