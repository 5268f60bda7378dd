/*
 * Checks the bank's arithmetic against real storage keys: filling up to the cap, picking up a
 * value written from outside, paying and emptying on collect, and raising the cap to its ceiling.
 * The tests drive the public methods and read the results back from PiggyBankService, LS and
 * Wallet.
 */
#include "game/economy/PiggyBankService.h"

#include <gtest/gtest.h>

#include "engine/testing/HeadlessApp.h"
#include "game/config/GemConfig.h"
#include "game/economy/Wallet.h"
#include "game/gameplay/Bootstrap.h"
#include "game/storage/LS.h"
#include "game/storage/SKe.h"

namespace {

class PiggyBankServiceTest : public ::testing::Test {
 protected:
  // Creates a bank on its own object and steps the app once before handing it over.
  PiggyBankService* Bank() {
    auto* bank = engine::GameObject::Create("PiggyBankService")->AddComponent<PiggyBankService>();
    app.Step();
    return bank;
  }
  // GoogleTest builds a new fixture for each test, so each one gets its own app.
  engine::testing::HeadlessApp app;
};

TEST_F(PiggyBankServiceTest, WordsFillTheBankUpToItsCapAndASecretWordAddsOnlyWhatFits) {
  Bootstrap::GameMode = GameMode::Challenge;
  PiggyBankService* bank = Bank();
  // The counts below rely on this cap: nine words of 1 gold stop one short of it.
  ASSERT_EQ(GemConfig::CacheBoxStartMax(), 10);
  for (int i = 0; i < 9; ++i) bank->BonusWordFound(false);
  EXPECT_FLOAT_EQ(PiggyBankService::GoldAmount(), 9.f);
  EXPECT_FALSE(PiggyBankService::IsFull());
  bank->BonusWordFound(true);
  EXPECT_FLOAT_EQ(PiggyBankService::GoldAmount(), 10.f);
  EXPECT_TRUE(PiggyBankService::IsFull());
  bank->BonusWordFound(true);
  EXPECT_FLOAT_EQ(PiggyBankService::GoldAmount(), 10.f);
  EXPECT_EQ(PiggyBankService::finalGoldAmount(), 10);
}

TEST_F(PiggyBankServiceTest, AValueARestoreStoredIsTheOneTheNextWordAddsTo) {
  PiggyBankService* bank = Bank();
  bank->BonusWordFound(false);
  // A cloud restore writes the store behind the service's back.
  LS::Set(SKe::PiggBankGoldAmount, 6.f);
  bank->BonusWordFound(false);
  // 6 from the store plus 1 makes 7; a total remembered from the first word would have given 2.
  EXPECT_FLOAT_EQ(LS::Get(SKe::PiggBankGoldAmount), 7.f);
  LS::Set(SKe::PiggBankGoldAmount, 0.f);
  bank->BonusWordFound(false);
  EXPECT_FLOAT_EQ(LS::Get(SKe::PiggBankGoldAmount), 1.f);
}

TEST_F(PiggyBankServiceTest, ACollectPaysTheBankOnceAndRaisesTheCapOnlyForAFullOne) {
  struct Case {
    float gold;
    int storedCap;
    int paid;
    int capAfter;
  };
  const Case cases[] = {
      {10.f, -1, 10, 20},  // a new player's full bank: the first raise stores 20
      {7.f, 20, 7, 20},    // not full: the cap stays
      {0.f, -1, 0, 10},    // empty: nothing happens
      {40.f, 40, 40, 40},  // at the ceiling the cap stays
      {2.5f, 20, 2, 20},   // halves round to even
  };
  PiggyBankService* bank = Bank();
  for (const Case& c : cases) {
    // Each row writes both keys, so nothing carries over from the row before. Wallet gold does add
    // up over the rows, which is why the checks compare differences.
    LS::Set(SKe::PiggBankGoldAmount, c.gold);
    LS::Set(SKe::CacheBoxMaxGold, c.storedCap);
    const int before = Wallet::Gold();
    bank->OnBuyButtonClick();
    EXPECT_EQ(Wallet::Gold() - before, c.paid) << c.gold;
    EXPECT_EQ(PiggyBankService::GetCacheBoxMaxGold(), c.capAfter) << c.gold;
    // The 2.5 row ends at 0 too: the half lost in rounding does not stay in the bank.
    EXPECT_FLOAT_EQ(PiggyBankService::GoldAmount(), 0.f) << c.gold;
    // A second press finds the bank empty.
    bank->OnBuyButtonClick();
    EXPECT_EQ(Wallet::Gold() - before, c.paid) << c.gold;
  }
}

TEST_F(PiggyBankServiceTest, TheCapGrowsByItsStepAndNeverPassesTheCeiling) {
  LS::Set(SKe::CacheBoxMaxGold, -1);
  EXPECT_EQ(PiggyBankService::GetCacheBoxMaxGold(), 10);
  // The repeated 40s are raises made at the ceiling, which must change nothing.
  const int expected[] = {20, 30, 40, 40, 40};
  for (int cap : expected) {
    PiggyBankService::IncreaseCacheBoxMaxGold();
    EXPECT_EQ(PiggyBankService::GetCacheBoxMaxGold(), cap);
  }
}

}  // namespace
