/*
 * Drives the service in a headless app whose clock and engine time the tests move by hand. Stored
 * values are set through LS before the service is created where its Start has to read them. The
 * results are then read from LS, Wallet and the service's own fields.
 */
#include "game/economy/ButterflyGiftService.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/Clock.h"
#include "engine/testing/HeadlessApp.h"
#include "game/economy/Wallet.h"
#include "game/storage/LS.h"
#include "game/storage/SKe.h"

namespace {

class ButterflyGiftServiceTest : public ::testing::Test {
 protected:
  ButterflyGiftService* Service() {
    auto* service = engine::GameObject::Create("ButterflyGiftService")->AddComponent<ButterflyGiftService>();
    // This step lets the service's Start run before the test goes on.
    app.Step();
    return service;
  }
  engine::testing::HeadlessApp app;
};

TEST_F(ButterflyGiftServiceTest, CountdownsAreShortFirstThenLongerAndShortAgainAfterSixHours) {
  LS::Set(SKe::Level, 3);
  ButterflyGiftService* service = Service();
  EXPECT_EQ(service->GetGiftDuration(), 10);  // a new player's first gift
  EXPECT_EQ(service->GetGiftDuration(), 310);
  std::set<int> later;
  // With even draws from three values, the chance that sixty of them miss one is about 3 *
  // (2/3)^60, far below one in a billion.
  for (int i = 0; i < 60; ++i) later.insert(service->GetGiftDuration());
  EXPECT_EQ(later, (std::set<int>{300, 360, 420}));
  app.clock().Advance(5.9 * 3600);
  // 5.9 hours since the short gift is still under six, so a long countdown is chosen.
  EXPECT_NE(service->GetGiftDuration(), 10);
  app.clock().Advance(1.2 * 3600);  // seven hours after the last short one
  EXPECT_EQ(service->GetGiftDuration(), 10);
  EXPECT_EQ(service->GetGiftDuration(), 310);
  LS::Set(SKe::Level, 8);  // on level 8 it is always short
  EXPECT_EQ(service->GetGiftDuration(), 10);
  // The stored 10 would lead to 310 on another level; level 8 is tested first and wins.
  EXPECT_EQ(service->GetGiftDuration(), 10);
}

TEST_F(ButterflyGiftServiceTest, TheTextCutsTheMinutesAndRoundsTheSeconds) {
  struct Case {
    double left;
    const char* text;
  };
  // 9.5 and 10.5 both show 10 because halves go to the even number, and -3 is raised to zero
  // first.
  const Case cases[] = {{75.6, "01:16"}, {59.6, "00:00"}, {310, "05:10"}, {9.5, "00:10"},
                        {10.5, "00:10"}, {0.2, "00:00"},  {-3, "00:00"}};
  for (const Case& c : cases) EXPECT_EQ(ButterflyGiftService::RemainingTimeText(c.left), c.text) << c.left;
}

TEST_F(ButterflyGiftServiceTest, TheActivationLevelMovesOnAtStartAndAfterEachGift) {
  struct Case {
    int level, stored, activation;
  };
  // Up to the start level the stored value holds when it is ahead; past it, the next level wins.
  const Case cases[] = {{3, 7, 7}, {6, 7, 7}, {7, 5, 8}, {30, 40, 31}, {30, 2, 31}};
  for (const Case& c : cases) {
    LS::Set(SKe::Level, c.level);
    LS::Set(SKe::ButterflyActivationLevel, c.stored);
    ButterflyGiftService* service = Service();
    EXPECT_EQ(LS::Get(SKe::ButterflyActivationLevel), c.activation) << "level " << c.level;
    EXPECT_EQ(service->lastActivationLevel, c.activation);
    // The old service goes before the next case creates its own, whose Start must read that case's
    // values.
    engine::Destroy(&service->gameObject());
    app.Step();
  }
}

TEST_F(ButterflyGiftServiceTest, AGiftPaysOnceWhenItsCountdownHasEndedAndItIsCollected) {
  LS::Set(SKe::Level, 20);
  engine::GameObject* wrapper = engine::GameObject::Create("Wrapper");
  // Timer and the template fill indexes 0 and 1, so a copy that was merely appended would sit at
  // 2. The check for index 1 below therefore proves that the copy was moved.
  engine::GameObject::Create("Timer", wrapper);
  engine::GameObject* present = engine::GameObject::Create("Gift", wrapper);
  present->SetActive(false);
  ButterflyGiftService* service = Service();
  service->wrapper = &wrapper->transform();
  service->giftTemplateButterfly = present;
  service->lastActivationLevel = 21;

  service->StartGiftTimer();
  EXPECT_TRUE(service->onGoing);
  EXPECT_FALSE(service->SouldActivateButterfly());
  ASSERT_TRUE(service->gift);
  EXPECT_EQ(service->gift->GetSiblingIndex(), 1);
  service->GiveRewards();  // a tap before the end does nothing
  EXPECT_EQ(Wallet::Gold(), 0);
  EXPECT_TRUE(service->onGoing);

  // The first countdown lasts 10 s. The loop starts after 1.5 s and looks every 0.3 s, so it sees
  // the end at about 10.2 s.
  app.AdvanceTime(10.5);
  EXPECT_TRUE(service->giftEarned);
  service->GiveRewards();
  service->GiveRewards();  // a second tap while the gift goes pays nothing more
  EXPECT_EQ(Wallet::Gold(), 30);
  EXPECT_FALSE(service->onGoing);
  EXPECT_EQ(LS::Get(SKe::ButterflyActivationLevel), 23);  // max(21 + 2, 20 + 2)
  EXPECT_EQ(service->lastActivationLevel, 23);
  // The steps let the destruction take effect, after which the Ref reads as empty.
  app.Step(2);
  EXPECT_FALSE(service->gift);
}

}  // namespace
