/*
 * Runs the wallet against a headless app and checks what ends up in storage, on the gold counter
 * and in the layer where gems fly. The fixture builds a small canvas and hands its label, layer
 * and coin icon to a fresh Wallet. The tests then change balances through the wallet or directly
 * through LS, and advance app time to let the animations play. Wallet::ScreenGem,
 * Wallet::GemScale, ShopPopupView::NoGoldContext and SinglePlayerBroker::LastPuzzle are static, so
 * the tables of cases set or reset them row by row. The last test needs no wallet and checks the
 * level reward of GoldConfig.
 */
#include "game/economy/Wallet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/testing/HeadlessApp.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/economy/GoldConfig.h"
#include "game/economy/ShopPopupView.h"
#include "game/content/CrosswordPuzzle.h"
#include "game/gameplay/SinglePlayerBroker.h"
#include "game/gameplay/ui/WheelLetterView.h"
#include "game/storage/LS.h"
#include "game/storage/LocalStorageManager.h"
#include "game/storage/SKe.h"

namespace {

class WalletTest : public ::testing::Test {
 protected:
  // The body creates scene objects, which works because app is a member and so is already
  // constructed when the body starts. The wallet gets its label, layer and icon by hand here, in
  // place of scene data.
  WalletTest() {
    engine::GameObject* canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    engine::GameObject* counter = engine::GameObject::Create("GoldCounter", canvas);
    engine::GameObject* label = engine::GameObject::Create("Amount", counter);
    text = label->AddComponent<engine::Text>();
    engine::GameObject* icon = engine::GameObject::Create("Coin", counter);
    icon->transform().SetSizeDelta({60, 60});
    icon->transform().SetPosition({900, 1800});
    layer = engine::GameObject::Create("FlyingGems", canvas);
    wallet = engine::GameObject::Create("Wallet")->AddComponent<Wallet>();
    wallet->coinAmountText = text;
    wallet->UI = layer;
    wallet->CoinIconTransform = &icon->transform();
  }

  // A gem picture on screen with a sparkle child, as callers hand it over.
  engine::GameObject* ScreenGem(const char* name) {
    // The picture is parented to the flying layer itself, so it is counted by Flying() along with
    // the copies made from it.
    engine::GameObject* gem = engine::GameObject::Create(name, layer);
    gem->transform().SetSizeDelta({120, 120});
    gem->transform().SetPosition({540, 900});
    gem->AddComponent<engine::Image>();
    engine::GameObject::Create("Sparkle", gem);
    return gem;
  }
  std::size_t Flying() const { return layer->GetChildren().size(); }

  // Must stay a member of the fixture: it has to exist before the constructor body creates the
  // first object. The pointers below do not own what they point to.
  engine::testing::HeadlessApp app;
  engine::Text* text = nullptr;
  engine::GameObject* layer = nullptr;
  Wallet* wallet = nullptr;
};

// Follows one wallet through defaults, outside writes, the save journal and listeners. The steps
// build on each other: the balances left by one block are the starting numbers of the next.
TEST_F(WalletTest, BalancesLiveInStorageAndStartAsTheDefaults) {
  EXPECT_EQ(Wallet::Gold(), 0);
  EXPECT_EQ(wallet->PowerUpAmount(PowerUpType::Hint), 1);
  EXPECT_EQ(wallet->PowerUpAmount(PowerUpType::TargetedHint), 1);
  EXPECT_EQ(wallet->PowerUpAmount(PowerUpType::Wand), 1);
  EXPECT_EQ(wallet->PowerUpAmount(PowerUpType::Incense), 0);
  EXPECT_EQ(wallet->PowerUpAmount(PowerUpType::None), 0);
  // A value that matches no known power-up reads as 0, just like None, instead of failing.
  EXPECT_EQ(wallet->PowerUpAmount(static_cast<PowerUpType>(9)), 0);

  // Written behind the wallet's back (a cloud restore), read at once; the counter follows a refresh.
  LS::Set(SKe::GoldAmount, 250);
  // Incense is set to 4 so that counting it by mistake would show: the total has to stay 1 + 1 + 1
  // = 3, not 7.
  LS::Set(SKe::InsenceAmount, 4);
  EXPECT_EQ(Wallet::Gold(), 250);
  EXPECT_EQ(wallet->TotalPowerUpAmount(), 3);  // incense is not counted
  // A negative amount takes nothing away, yet the call still refreshes the counter, which is how
  // the 250 written to storage reaches the label.
  wallet->EarnedGold(-5, GoldAnimationType::NoAnimation);
  EXPECT_EQ(Wallet::Gold(), 250);
  EXPECT_EQ(text->text(), "250");

  // Every write is stored at once and enters the journal of cloud save.
  LocalStorageManager::FlushChanges();
  // The flush just before empties the journal, so the entries read below stem from these two
  // calls: 250 + 30 = 280 gold, and 1 - 5 wands, which is held at 0.
  wallet->EarnedGold(30, GoldAnimationType::NoAnimation);
  wallet->AddPowerUpAmount(PowerUpType::Wand, -5);
  EXPECT_EQ(LS::Get(SKe::GoldAmount), 280);
  EXPECT_EQ(LS::Get(SKe::WandAmount), 0);  // never below 0
  const ChangeTrack journal = LocalStorageManager::FlushChanges();
  EXPECT_EQ(journal.Integers.at("GoldAmount"), 280);
  EXPECT_EQ(journal.Integers.at("WandAmount"), 0);

  int heard = -1;
  // The listener receives the new total, not the difference: one default hint plus 2 reports 3.
  // After its removal the next hint raises the stored count to 4, but heard stays at 3.
  const auto handle = wallet->AddPowerUpAmountListener(PowerUpType::Hint, [&](std::int32_t count) { heard = count; });
  ASSERT_TRUE(handle);
  wallet->AddPowerUpAmount(PowerUpType::Hint, 2);
  EXPECT_EQ(heard, 3);
  wallet->RemovePowerUpAmountListener(PowerUpType::Hint, *handle);
  wallet->AddPowerUpAmount(PowerUpType::Hint, 1);
  EXPECT_EQ(heard, 3);
  // None has no amount to listen to, so no handle comes back.
  EXPECT_FALSE(wallet->AddPowerUpAmountListener(PowerUpType::None, [](std::int32_t) {}));
}

// Each row sets the balances, makes one purchase and compares the result, the stored gold, the
// stored hints and the shop flag. An owned power-up is used up before gold is touched; without
// one, gold pays and the count stays at 0, as with 130 - 100 = 30 for a hint.
TEST_F(WalletTest, SpendingPaysWhenCoveredAndOpensTheShopWhenShort) {
  struct Case {
    const char* name;
    std::int32_t gold;
    std::int32_t owned;  // hints
    bool spendGold;      // SpendGold(100), else BuyPowerUp(type)
    // Ignored in rows that spend gold directly.
    PowerUpType type;
    bool paid;
    std::int32_t goldAfter;
    // Counts hints whatever the type bought, so the wand and incense rows expect it unchanged.
    std::int32_t ownedAfter;
  };
  const std::vector<Case> cases = {
      {"exact gold", 100, 0, true, PowerUpType::None, true, 0, 0},
      {"gold short by one", 99, 0, true, PowerUpType::None, false, 99, 0},
      {"owned hint, no gold", 0, 1, false, PowerUpType::Hint, true, 0, 0},
      {"no hint, gold for one", 130, 0, false, PowerUpType::Hint, true, 30, 0},
      {"no hint, gold short", 50, 0, false, PowerUpType::Hint, false, 50, 0},
      {"wand at its own price", 300, 0, false, PowerUpType::Wand, true, 0, 0},
      {"incense has no price", 0, 0, false, PowerUpType::Incense, true, 0, 0},
      {"unknown type costs nothing", 10, 2, false, static_cast<PowerUpType>(7), true, 10, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LS::Set(SKe::GoldAmount, c.gold);
    LS::Set(SKe::HintAmount, c.owned);
    LS::Set(SKe::WandAmount, 0);
    // Cleared for each row, or a row that fell short would leave the flag set for the next one
    // that pays.
    ShopPopupView::NoGoldContext = false;
    const bool paid = c.spendGold ? wallet->SpendGold(100) : wallet->BuyPowerUp(c.type);
    EXPECT_EQ(paid, c.paid);
    EXPECT_EQ(Wallet::Gold(), c.goldAfter);
    EXPECT_EQ(LS::Get(SKe::HintAmount), c.ownedAfter);
    EXPECT_EQ(ShopPopupView::NoGoldContext, !c.paid);
    // The rows write gold straight to storage, which does not move the label. After a refused
    // payment it may still show an earlier row's number, so it is compared just when the balance
    // changed.
    if (c.goldAfter != c.gold) {
      EXPECT_EQ(text->text(), std::to_string(c.goldAfter));  // the counter follows a payment
    }
  }
  EXPECT_EQ(Wallet::PowerUpPrice(PowerUpType::Hint), 100);
  EXPECT_EQ(Wallet::PowerUpPrice(PowerUpType::TargetedHint), 200);
  EXPECT_EQ(Wallet::PowerUpPrice(PowerUpType::None), 0);
}

// The balance is stored at once, 40 + 3 = 43, while the label shows the gain first. The second
// flash starts 1.5 s into the first; had the old one kept running, it could overwrite "+50" or
// leave the label partly faded, hence the final checks on text and alpha.
TEST_F(WalletTest, PlusFlashShowsTheAmountThenTheStoredBalanceAndANewFlashReplacesTheOld) {
  LS::Set(SKe::GoldAmount, 40);
  wallet->EarnedGold(3, GoldAnimationType::LevelComplete);
  EXPECT_EQ(Wallet::Gold(), 43);
  app.AdvanceTime(1.5);
  EXPECT_EQ(text->text(), "+3");
  wallet->EarnedGold(50, GoldAnimationType::LevelComplete);  // the first flash stops where it is
  app.AdvanceTime(1.5);
  EXPECT_EQ(text->text(), "+50");
  app.AdvanceTime(3);
  EXPECT_EQ(text->text(), "93");
  EXPECT_FLOAT_EQ(text->color().a, 1.f);
}

// The number of copies follows the amount but is held between 5 and 10: 3 gold launches 5, 7
// launches 7 and 50 launches 10.
TEST_F(WalletTest, FlyingGemsLaunchFiveToTenCopiesAndClearOnlyTheirOwnSource) {
  struct Case {
    std::int32_t amount;
    std::size_t copies;
  };
  for (const Case& c : std::vector<Case>{{3, 5}, {7, 7}, {50, 10}}) {
    SCOPED_TRACE(c.amount);
    engine::GameObject* gem = ScreenGem("Gem");
    Wallet::ScreenGem = gem;
    Wallet::GemScale = 0.5f;
    const std::int32_t before = Wallet::Gold();
    wallet->EarnedGold(c.amount, GoldAnimationType::FlyingGems);
    EXPECT_EQ(Wallet::Gold(), before + c.amount);  // stored before anything flies
    std::size_t launched = 0;  // each new copy is counted once and renamed
    // The effect clears ScreenGem once its launches are done, which ends the loop; the limit of
    // 200 frames keeps a stuck effect from hanging the test. Counting happens frame by frame
    // because copies disappear when they land.
    for (int frame = 0; frame < 200 && Wallet::ScreenGem; ++frame) {
      app.Step();
      for (engine::GameObject* copy : layer->GetChildren()) {
        if (copy == gem || copy->name() == "Counted") continue;
        copy->SetName("Counted");
        ++launched;
      }
    }
    EXPECT_FALSE(Wallet::ScreenGem);
    EXPECT_FLOAT_EQ(Wallet::GemScale, 1.f);
    EXPECT_EQ(launched, c.copies);
    for (engine::GameObject* copy : layer->GetChildren())
      if (copy != gem) {
        EXPECT_TRUE(copy->GetChildren().empty());  // only the picture flies
      }
    app.AdvanceTime(5);
    // The one object left is the source picture, which the effect does not destroy.
    EXPECT_EQ(Flying(), 1u);  // every copy is gone on arrival
    EXPECT_EQ(text->text(), std::to_string(Wallet::Gold()));
    // Removes the source and steps a frame, so that the next row's count of 1 again means its own
    // picture alone.
    engine::Destroy(gem);
    app.Step();
  }

  // A second caller hands over its own picture while the first effect launches: the first effect
  // keeps its source and leaves the second one's hand-over alone.
  engine::GameObject* first = ScreenGem("First");
  Wallet::ScreenGem = first;
  wallet->EarnedGold(10, GoldAnimationType::FlyingGems);
  // One frame lets the first effect pick up its source before the static hand-over is replaced.
  app.Step();
  engine::GameObject* second = ScreenGem("Second");
  Wallet::ScreenGem = second;
  Wallet::GemScale = 2.f;
  app.AdvanceTime(2);
  EXPECT_EQ(Wallet::ScreenGem.Get(), second);
  EXPECT_FLOAT_EQ(Wallet::GemScale, 2.f);

  // Without a picture the gold is stored and nothing flies (once the earlier copies have landed).
  app.AdvanceTime(3);
  Wallet::ScreenGem = nullptr;
  const std::int32_t before = Wallet::Gold();
  // The source pictures are still in the layer, so the count is compared with this starting number
  // rather than with 0.
  const std::size_t objects = Flying();
  wallet->EarnedGold(5, GoldAnimationType::FlyingGems);
  app.AdvanceTime(1);
  EXPECT_EQ(Wallet::Gold(), before + 5);
  EXPECT_EQ(Flying(), objects);
}

// Without wheel views the reward follows the puzzle's letters: 3 give 5, 6 give 20 and 7 give 25,
// and no puzzle gives 5. The last two rows keep the letters "AB" and change just the views, 8 for
// 30 and 2 for 50, which shows that views on the wheel take precedence.
TEST(GoldConfig, LevelRewardGrowsWithTheWheelLetters) {
  engine::testing::HeadlessApp app;
  struct Case {
    const char32_t* letters;  // none: no last puzzle
    int wheelViews;
    std::int32_t reward;
  };
  for (const Case& c : std::vector<Case>{{nullptr, 0, 5}, {U"CAT", 0, 5}, {U"PLANET", 0, 20}, {U"PLANETS", 0, 25},
                                         {U"AB", 8, 30}, {U"AB", 2, 50}}) {
    SCOPED_TRACE(c.reward);
    // The puzzle is static and would otherwise carry over from the row before.
    SinglePlayerBroker::LastPuzzle.reset();
    if (c.letters) {
      SinglePlayerBroker::LastPuzzle = std::make_shared<CrosswordPuzzle>();
      SinglePlayerBroker::LastPuzzle->Letters = c.letters;
    }
    std::vector<engine::GameObject*> views;
    for (int i = 0; i < c.wheelViews; ++i) {
      views.push_back(engine::GameObject::Create("WheelLetter"));
      views.back()->AddComponent<WheelLetterView>();
    }
    EXPECT_EQ(GoldConfig::LevelReward(), c.reward);
    // The views must be gone before the next row, since the reward depends on those present in the
    // scene.
    for (engine::GameObject* view : views) engine::Destroy(view);
    app.Step();
  }
}

}  // namespace
