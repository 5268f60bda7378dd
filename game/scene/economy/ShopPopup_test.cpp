/*
 * Runs the shop popup and the no-ads offer against a sandbox store, with real navigation, wallet
 * and shop service. SetUp wires the scene but does not start the store, so each test chooses
 * whether the shop opens before or after prices exist. Time moves only through AdvanceTime, and
 * the helpers step far enough for the store to answer or a popup to open or close. The tests then
 * read the widgets, the saved flags and the wallet.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/economy/ShopConfig.h"
#include "game/economy/ShopPopupView.h"
#include "game/economy/ShopService.h"
#include "game/economy/Wallet.h"
#include "game/localisation/TextLocalisation.h"
#include "game/scene/NavigationSceneBuilder.h"
#include "game/scene/economy/NoAdsDiscountPopupBuilder.h"
#include "game/scene/economy/ShopPopupBuilder.h"
#include "game/setup/StartupFixture_test.h"
#include "game/storage/LS.h"
#include "game/storage/SKe.h"

namespace {

// The shop popup under the navigator, the scene's wallet and shop service, and a store that starts
// 0.5 s after the shop asks and answers its sheet by the fault plan.
class ShopPopup : public StartupFixture {
 public:
  // The services start first, and both popups are built before the navigator is initialised with
  // the roots that hold them.
  void SetUp() override {
    StartServices({{"storeSandbox", {{"initDelaySeconds", 0.5}, {"purchaseDelaySeconds", 0}, {"sheetAnswer", "buy"}}}});
    TextLocalisation::Install();
    auto* canvas = NavigationSceneBuilder::BuildCanvas();
    const auto roots = NavigationSceneBuilder::Build(*canvas);
    popup = ShopPopupBuilder::Build(roots.popupsContainer->gameObject());
    offer = NoAdsDiscountPopupBuilder::Build(roots.popupsContainer->gameObject());
    navigation = roots.navigation;
    navigation->Initialize(roots.Roots());
    engine::GameObject* services = engine::GameObject::Create("Services");
    wallet = engine::GameObject::Create("Wallet", services)->AddComponent<Wallet>();
    shop = engine::GameObject::Create("ShopService", services)->AddComponent<ShopService>();
    // The callback is static, so each test points it at its own counter again.
    ShopPopupView::OpenFreeGoldOffer = [this] { ++freeGoldOffers; };
  }
  void StartStore() {
    shop->Initialize();
    // Just over the store's start delay of 0.5 s, so its products have arrived on return.
    app.AdvanceTime(0.6);
  }
  void Open() {
    navigation->OpenPopup<ShopPopupView>();
    app.AdvanceTime(1.5);
  }
  void Back() {
    popup->OnBackClick();
    app.AdvanceTime(0.6);
  }
  // Gives null for an id without a card. The tests use the result directly, so they should ask
  // only for products the popup builds.
  ShopItemView* Card(ProductId id) {
    for (auto& card : popup->shopItemViews)
      if (card && card->shopProductId == id) return card.Get();
    return nullptr;
  }
  // Lists the active cards in the order the popup holds them, so comparing with an expected list
  // checks order as well as visibility.
  std::vector<ProductId> Shown() {
    std::vector<ProductId> shown;
    for (auto& card : popup->shopItemViews)
      if (card && card->gameObject().activeSelf()) shown.push_back(card->shopProductId);
    return shown;
  }
  platform::SandboxStore& store() { return services->StoreSandbox(); }

  ShopPopupView* popup = nullptr;
  NoAdsDiscountPopupView* offer = nullptr;
  UINavigation* navigation = nullptr;
  Wallet* wallet = nullptr;
  ShopService* shop = nullptr;
  int freeGoldOffers = 0;
};

// The order matters twice: it must match the list on screen, and the two offers that remove ads
// must come first because a test skips them by position.
const std::vector<ProductId> kAllCards{ProductId::starter_pack,    ProductId::no_ads,          ProductId::gem_1,
                                       ProductId::gem_2,           ProductId::gem_3,           ProductId::gem_4,
                                       ProductId::gem_5,           ProductId::gem_6,           ProductId::hintpack_pu1x20,
                                       ProductId::hintpack_pu1x50, ProductId::hintpack_pu1x100};

TEST_F(ShopPopup, TheCardsShowTheStorePricesAndTheCatalogueAmounts) {
  Open();  // the store is not started yet: the cards keep waiting, without prices
  EXPECT_EQ(Card(ProductId::gem_1)->shopItemPrice->text(), "");
  // The fault is set before the store starts, so the product is already missing when the shop
  // first receives its list.
  store().Faults().unlisted = {"gem_4"};
  StartStore();
  app.AdvanceTime(1);
  std::vector<ProductId> expected = kAllCards;
  std::erase(expected, ProductId::gem_4);  // the store does not sell it: its card goes
  EXPECT_EQ(Shown(), expected);
  for (ProductId id : expected) {
    SCOPED_TRACE(std::string(EnumName(id)));
    ShopItemView* card = Card(id);
    const auto product = shop->GetProduct(id);
    ASSERT_TRUE(product);
    EXPECT_EQ(card->shopItemPrice->text(), product->metadata.localizedPriceString);
    EXPECT_EQ(card->isoCurrencyCode, "USD");
    const auto items = ShopConfig::ItemsOf(id);
    ASSERT_FALSE(items.empty());  // every card's product grants something
    // A card may have fewer labels than its product has items: the starter pack shows three
    // amounts and leaves out the no-ads item. The check also keeps items[i] below in range.
    ASSERT_LE(card->shopItemAmounts.size(), items.size());
    for (std::size_t i = 0; i < card->shopItemAmounts.size(); ++i) {
      EXPECT_EQ(card->shopItemAmounts[i]->text(), "x" + std::to_string(items[i].Amount));
    }
  }
  EXPECT_TRUE(popup->headerExtras->activeSelf());
}

TEST_F(ShopPopup, AdsOffTakesTheAdFreeOffersAway) {
  // Ads are switched off before the store starts and the popup opens, so the very first showing
  // must already leave the offers out.
  LS::Set(SKe::HasAds, false);
  StartStore();
  Open();
  std::vector<ProductId> expected(kAllCards.begin() + 2, kAllCards.end());
  EXPECT_EQ(Shown(), expected);
  EXPECT_FALSE(popup->headerExtras->activeSelf());
}

TEST_F(ShopPopup, ABuyOnACardGrantsAtOnceAndTheStarterPackLeavesForGood) {
  StartStore();
  Open();
  Card(ProductId::gem_2)->OnBuyClick();
  app.AdvanceTime(1);
  EXPECT_EQ(Wallet::Gold(), 1600);
  // Any purchase hides the starter pack for the rest of the visit. Only buying the pack itself
  // keeps it away on the next opening, which the steps below tell apart.
  EXPECT_EQ(Card(ProductId::starter_pack)->gameObject().activeSelf(), false);  // after any purchase
  Back();
  Open();
  EXPECT_EQ(Card(ProductId::starter_pack)->gameObject().activeSelf(), true);  // not bought: it comes back

  Card(ProductId::starter_pack)->OnBuyClick();
  app.AdvanceTime(1);
  // The pack adds 1000 to the 1600 held after the first purchase.
  EXPECT_EQ(Wallet::Gold(), 2600);
  EXPECT_TRUE(LS::Get(SKe::HasBoughtStarterPack));
  Back();
  Open();
  EXPECT_EQ(Card(ProductId::starter_pack)->gameObject().activeSelf(), false);
  EXPECT_EQ(Card(ProductId::no_ads)->gameObject().activeSelf(), false);  // the pack took the ads away too
}

TEST_F(ShopPopup, LeavingAVisitForLackOfGoldWithoutBuyingOffersFreeGold) {
  struct Case {
    const char* name;
    bool noGold;
    bool buy;
    int offers;
  };
  StartStore();
  // The free gold offer needs both conditions: the visit began for lack of gold, and nothing was
  // bought. The second case breaks one of them, the third breaks the other.
  for (const Case& c : {Case{"short of gold, nothing bought", true, false, 1},
                        Case{"short of gold, bought", true, true, 0}, Case{"from the menu", false, false, 0}}) {
    SCOPED_TRACE(c.name);
    freeGoldOffers = 0;
    // Set anew for each case, because leaving the shop clears the flag, as checked after Back.
    ShopPopupView::NoGoldContext = c.noGold;
    Open();
    if (c.buy) {
      Card(ProductId::gem_1)->OnBuyClick();
      app.AdvanceTime(1);
    }
    Back();
    EXPECT_EQ(freeGoldOffers, c.offers);
    EXPECT_FALSE(ShopPopupView::NoGoldContext);
    EXPECT_EQ(navigation->CurrentPopup(), nullptr);
  }
}

TEST_F(ShopPopup, ToBottomSlidesTheListDownOnceAfterItSettles) {
  StartStore();
  engine::RectTransform& content = *popup->scroll->content();
  // Called while the popup is still closed, so the request has to be kept until the next opening.
  popup->ToBottom();
  navigation->OpenPopup<ShopPopupView>();
  // At 0.3 s the list must still be at the top; the slide is due within the following 1.2 s.
  app.AdvanceTime(0.3);
  EXPECT_FLOAT_EQ(content.anchoredPosition().y, 0);
  app.AdvanceTime(1.2);
  // The furthest scroll is the content's height less the visible height. It must be above 0, or a
  // list that never moved would pass the next check.
  const float bottom = content.sizeDelta().y - popup->scroll->viewport()->rect().height;
  EXPECT_GT(bottom, 0);
  EXPECT_NEAR(content.anchoredPosition().y, bottom, 1);
  Back();
  Open();
  EXPECT_FLOAT_EQ(content.anchoredPosition().y, 0);  // the next opening starts at the top
}

TEST_F(ShopPopup, TheNoAdsOfferGrowsItsDiscountAndSellsNoAds) {
  StartStore();
  struct Case {
    int shownBefore;
    int discount;
  };
  // The discount depends on the count including the current showing: 8 earlier ones make this the
  // ninth, still at 25, and 9 make it the tenth, at 50.
  for (const Case& c : {Case{0, 25}, Case{8, 25}, Case{9, 50}}) {
    SCOPED_TRACE(c.shownBefore);
    LS::Set(SKe::NoAdsOfferShowCount, c.shownBefore);
    navigation->OpenPopup<NoAdsDiscountPopupView>();
    app.AdvanceTime(0.7);
    EXPECT_EQ(LS::Get(SKe::NoAdsOfferShowCount), c.shownBefore + 1);
    EXPECT_EQ(offer->Discount(), c.discount);
    EXPECT_FALSE(offer->OfferedProduct());  // no discounted product is sold
    // Searches for the number alone, so the wording around it can change without breaking the
    // test.
    EXPECT_NE(offer->discountText->text().find(std::to_string(c.discount)), std::string::npos);
    EXPECT_EQ(offer->fullPriceText->text(), "$2.99");
    EXPECT_EQ(offer->offerPriceText->text(), "");
    offer->Close();
    app.AdvanceTime(0.5);
    EXPECT_EQ(navigation->CurrentPopup(), nullptr);
  }
  navigation->OpenPopup<NoAdsDiscountPopupView>();
  app.AdvanceTime(0.7);
  // Buying works although no discounted product is on sale: the purchase must still turn ads off
  // and close the popup.
  offer->OnBuy();
  app.AdvanceTime(1);
  EXPECT_FALSE(LS::Get(SKe::HasAds));
  EXPECT_EQ(navigation->CurrentPopup(), nullptr);
}

}  // namespace
