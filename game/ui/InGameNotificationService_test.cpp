/*
 * Tests the card rules at two levels. Pick, RandomOrder and the item's Format are called directly
 * with tables of cases and need no scene. The fixture tests build the menu and the carousel, set
 * CharacterValue in place of the A/B reading, and run the real fill routine by stepping the app.
 * The stored purchase flags then decide which cards may come.
 */
#include "game/ui/InGameNotificationService.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "game/scene/ui/NotificationCarouselBuilder.h"
#include "game/localisation/StringsFixture_test.h"
#include "game/localisation/TextLocalisation.h"
#include "game/ui/MenuChromeFixture_test.h"
#include "game/ui/NotificationCarousel.h"
#include "game/ui/NotificationCarouselItem.h"

namespace {

// Every text of English and German as "<LANG>:<id>".
struct EnglishTexts : StringsFixture {
  EnglishTexts() {
    Write(Language::EN, {});
    Write(Language::DE, {});
  }
};

using T = InGameNotificationType;

TEST(NotificationCarouselRules, TheFirstAllowedKindOfTheOrderIsAdded) {
  const std::vector<T> order = {T::BuyStarterPack, T::BuyNoADS, T::Progress, T::SpinWheel};
  struct Case {
    const char* what;
    bool bought, hasAds;
    std::set<T> present;
    std::optional<T> added;
  };
  // In the last case the ad removal is ruled out and also present, and Progress is present, so the
  // search goes on to SpinWheel. In the one before, both allowed kinds are present and nothing is
  // left to add.
  const std::vector<Case> cases = {
      {"nothing bought, nothing shown", false, true, {}, T::BuyStarterPack},
      {"the starter pack bought", true, true, {}, T::BuyNoADS},
      {"bought and the ads off", true, false, {}, T::Progress},
      {"ads off only", false, false, {}, T::BuyStarterPack},
      {"the first ones shown already", false, true, {T::BuyStarterPack, T::BuyNoADS}, T::Progress},
      {"every allowed one shown", true, false, {T::Progress, T::SpinWheel}, std::nullopt},
      {"a shown card counts whatever the rules", true, false, {T::BuyNoADS, T::Progress}, T::SpinWheel},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(InGameNotificationService::Pick(order, c.bought, c.hasAds, [&](T t) { return c.present.count(t) > 0; }),
              c.added);
  }
}

TEST(NotificationCarouselRules, EveryPassDrawsAllSevenKindsInAFreshOrder) {
  // The fixed seed gives the same orders in each run, so the check for more than one distinct
  // order cannot fail by chance.
  RandomGenerator random(7);
  std::set<std::vector<T>> orders;
  for (int i = 0; i < 20; ++i) {
    const std::vector<T> order = InGameNotificationService::RandomOrder(random);
    // A set drops repeats, so a size of 7 means that no kind is missing from the order.
    EXPECT_EQ(std::set<T>(order.begin(), order.end()).size(), 7u);
    orders.insert(order);
  }
  EXPECT_GT(orders.size(), 1u);
}

TEST(NotificationCarouselText, OneQuotedPhraseBecomesALink) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"Spin the wheel!", "Spin the wheel!"},
      {"Open \"the shop\" now", "Open <color=#12ACFA><u>the shop</u></color> now"},
      {"\"Play\" today", "<color=#12ACFA><u>Play</u></color> today"},   // nothing before the quote
      {"A\"Play\" today", "<color=#12ACFA><u>Play</u></color> today"},  // one letter before it is left out
      {"Try \"this\" or \"that\"", "Try \"this\" or \"that\""},        // two phrases stay as they are
      {"An \"open quote", "An \"open quote"},
  };
  for (const auto& [text, shown] : cases) EXPECT_EQ(NotificationCarouselItem::Format(text), shown) << text;
}

// Bases are constructed in the order they are listed, so the texts are written before the menu
// chrome is built.
class NotificationCarouselTest : public EnglishTexts, public MenuChromeFixture, public ::testing::Test {
 protected:
  NotificationCarouselTest() : MenuChromeFixture(6) {
    engine::GameObject* services = engine::GameObject::Create("Services");
    service = NotificationCarouselBuilder::Build(built.display->inGameNotif->gameObject(), *services);
    app.Step(2);
  }
  // CharacterValue is static and would otherwise carry over into the next test.
  ~NotificationCarouselTest() override { InGameNotificationService::CharacterValue = nullptr; }

  // Create merely starts the routine, which waits for the load and then for another frame; the
  // steps let it finish before anything is checked.
  void Fill() {
    InGameNotificationService::Create();
    app.Step(3);
  }
  // Compared as a set because the order in which cards arrive is random.
  std::set<T> Shown() const {
    std::set<T> kinds;
    for (const auto& item : service->notifications->items) kinds.insert(item->NotificationType);
    return kinds;
  }

  InGameNotificationService* service = nullptr;
};

TEST_F(NotificationCarouselTest, WithTheAdsOffAndThePackBoughtFiveCardsComeThenItPagesOn) {
  InGameNotificationService::CharacterValue = [] { return 0; };
  LS::Set(SKe::HasBoughtStarterPack, true);
  LS::Set(SKe::HasAds, false);
  NotificationCarousel& carousel = *service->notifications;
  // Seven kinds less the starter pack and the ad removal leave five, so each of five fills must
  // add exactly one card.
  for (int fill = 1; fill <= 5; ++fill) {
    Fill();
    EXPECT_EQ(carousel.numberOfItems, fill);
  }
  EXPECT_EQ(Shown(), (std::set<T>{T::SpinWheel, T::TryChallenge, T::Not1, T::Not2, T::Progress}));
  EXPECT_EQ(carousel.currenPage, 4);  // each new card is shown
  EXPECT_EQ(carousel.pagination->gameObject().childCount(), 5u);
  Fill();
  EXPECT_EQ(carousel.numberOfItems, 5);
  EXPECT_EQ(carousel.currenPage, 0);  // the sixth fill pages on, round
  EXPECT_TRUE(service->anim1->activeSelf());
  EXPECT_FALSE(service->anim2->activeSelf());
  EXPECT_TRUE(service->container->activeSelf());
}

TEST_F(NotificationCarouselTest, TheCharacterTestAtTwoHidesTheHolderAndAddsNothing) {
  InGameNotificationService::CharacterValue = [] { return 2; };
  // Repeated fills show that the hidden carousel does not gather cards over time.
  for (int fill = 0; fill < 3; ++fill) Fill();
  EXPECT_TRUE(service->notifications->items.empty());
  EXPECT_FALSE(service->container->activeSelf());
}

TEST_F(NotificationCarouselTest, TheQuestsMessageStandsInForTheCardsAndACardFollowsTheLanguage) {
  InGameNotificationService::CharacterValue = [] { return 1; };
  NotificationCarousel& carousel = *service->notifications;
  ASSERT_TRUE(carousel.Add(T::SpinWheel));
  // A kind that is already in the carousel is refused.
  EXPECT_FALSE(carousel.Add(T::SpinWheel));
  const std::string english = carousel.items[0]->textContent->text();
  TextLocalisation::Install();
  LSh::SetLanguage(Language::DE);
  // The card was made before the language change, so a different text shows that an existing card
  // is refreshed in place.
  EXPECT_NE(carousel.items[0]->textContent->text(), english);
  carousel.ToMessage();
  EXPECT_FALSE(carousel.listTransform->gameObject().activeSelf());
  EXPECT_TRUE(carousel.message->activeSelf());
  carousel.ToSlider();
  EXPECT_TRUE(carousel.listTransform->gameObject().activeSelf());
  EXPECT_FALSE(carousel.message->activeSelf());
}

}  // namespace
