// The challenge promotion, end to end through the automation driver: during single play its button,
// once switched on for the kind the rule chose, sits by the board; a tap opens its popup, whose
// button goes straight into the advertised challenge, the expedition's ticket paid with gold first.
// Nothing in the game switches the button on yet, so the road switches it on itself.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/GameRun.h"
#include "game/config/AB.h"
#include "game/config/Expeditions.h"
#include "game/core/AS.h"
#include "game/economy/Wallet.h"
#include "game/gameplay/Bootstrap.h"
#include "game/gameplay/GameplayView.h"
#include "game/gameplay/managers/GameplayActionsManager.h"
#include "game/modes/ChallengePromoButton.h"
#include "game/modes/ChallengePromoView.h"
#include "game/modes/ExpeditionCarousel.h"
#include "game/storage/LS.h"
#include "game/storage/LSh.h"
#include "game/storage/SKe.h"

namespace lorvane {
namespace {

TEST(PromotionRoad, ThePopupGoesStraightIntoTheAdvertisedChallenge) {
  struct Case {
    const char* name;
    bool expedition;
    int goldOverFee;  // the expedition's fee; the daily challenge costs nothing
    bool starts;
  };
  const Case cases[] = {
      {"daily", false, 0, true},
      {"expedition", true, 0, true},
      {"expedition-short", true, -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const auto folder =
        std::filesystem::temp_directory_path() / ("lorvane-road-promo-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    int fee = 0;
    {
      GameRun game(folder / "preferences.sqlite", [&](const engine::testing::HeadlessApp&) {
        AS::Language = Language::EN;
        LS::Set("Expeditions__ABTEST__value", 1);
        auto test = AB::Test<Expeditions>();
        test->Start();
        AB::Register(test);
        LS::Set(SKe::Level, 30);
        fee = c.expedition ? ExpeditionCarousel::GetCurrentExpedition()->EntryFee : 0;
        LS::Set(SKe::GoldAmount, fee + c.goldOverFee);
      });
      auto* navigation = engine::FindObjectOfType<UINavigation>();
      ASSERT_TRUE(navigation);
      navigation->ToScreen<GameplayView>();
      game.Run("wait 7");  // the level laid out and the action buttons slid in
      navigation->CloseAllPopups();  // the lucky wheel that the start offers
      game.Run("wait 1");
      ChallengePromoButton* promo = ChallengePromoButton::Instance();
      ASSERT_TRUE(promo);
      GameplayActionsManager::IsExpedition = c.expedition;
      promo->SetEnabled(true);
      game.Run("frames 2");
      game.Screenshot(std::string("promotion-button-") + c.name + ".png");
      game.Press(promo);
      ASSERT_EQ(GameRun::TopPopup(), "ChallengePromoView");
      EXPECT_TRUE(promo->popupOpened);
      game.Screenshot(std::string("promotion-") + c.name + ".png");

      ChallengePromoView* popup = ChallengePromoView::Instance();
      engine::Button* go = c.expedition ? popup->expeditionBuyButton.Get() : popup->dailyButton.Get();
      ASSERT_TRUE(go && go->gameObject().activeInHierarchy());
      game.Run(GameRun::TapOn(go, 2));
      EXPECT_EQ(Wallet::Gold(), c.starts ? c.goldOverFee : fee + c.goldOverFee);
      EXPECT_EQ(Bootstrap::IsChallenge(), c.starts);
      if (c.starts) {
        EXPECT_EQ(game.Screen(), "GameplayView");
        ASSERT_TRUE(LSh::ActiveChallenge);
        EXPECT_EQ(LSh::ActiveChallenge->IsExpedition, c.expedition);
        EXPECT_TRUE(promo->challengeStarted);  // its event went out as started
      } else {
        EXPECT_EQ(GameRun::TopPopup(), "ShopPopupView");  // the wallet offers gold
      }
      LSh::ResetActiveChallenge();
      Bootstrap::GameMode = GameMode::SinglePlayer;
    }
    std::filesystem::remove_all(folder);
  }
}

}  // namespace
}  // namespace lorvane
