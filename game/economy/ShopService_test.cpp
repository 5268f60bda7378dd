/*
 * Runs the shop against the sandbox store and checks what a purchase leaves behind: the recorded
 * events, the wallet's balances, the storage flags and the attribution log. The fixture's Start
 * builds one run of the game, and calling it again with the same device name acts as a restart
 * that keeps the store's record. A purchase test calls Initialize, buys, and then compares Take
 * with the exact events expected. Faults planted in the sandbox steer how the next purchase or
 * delivery goes.
 */
#include "game/economy/ShopService.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/core/PreferenceStore.h"
#include "game/economy/ShopConfig.h"
#include "game/economy/Wallet.h"
#include "game/setup/StartupFixture_test.h"
#include "game/storage/LS.h"
#include "game/storage/SKe.h"

namespace {

using platform::PurchaseFailureReason;
using platform::SheetAnswer;

// The scene's wallet and shop on a device whose store answers at once and whose sheet is answered by
// the fault plan; every event of the shop is written down.
class ShopServiceTest : public StartupFixture {
 public:
  void SetUp() override {
    wallet = engine::GameObject::Create("Wallet")->AddComponent<Wallet>();
    Start();
  }

  // A run of the game on this device: new services (the store's record stays) and a new shop.
  void Start(const std::string& device = "device") {
    // Null on the call from SetUp. On a restart the old shop is destroyed and a frame passes
    // before its successor is created.
    if (shop) {
      engine::Destroy(&shop->gameObject());
      app.Step();
    }
    // Without delays the store answers within a few frames, which the short fixed steps in Buy and
    // the tests count on.
    StartServices({{"storeSandbox", {{"initDelaySeconds", 0}, {"purchaseDelaySeconds", 0}, {"sheetAnswer", "buy"}}}}, device);
    shop = engine::GameObject::Create("ShopService")->AddComponent<ShopService>();
    // The handlers belong to this shop object, so a restart has to attach them again. The events
    // list itself is not cleared here; only Take empties it.
    shop->OnPurchaseCompleted.Add([this](ProductId id) { events.push_back("completed " + std::string(EnumName(id))); });
    shop->OnPurchaseError.Add([this](ProductId id, PurchaseFailureReason reason) {
      events.push_back("error " + std::string(EnumName(id)) + " " + std::string(platform::EnumName(reason)));
    });
    // Faults planted for an earlier run are dropped, so a test sets its faults after Start, not
    // before.
    store().Faults() = {};
    store().Faults().sheetAnswer = SheetAnswer::Buy;
  }
  void Initialize() {
    shop->Initialize();
    // Initialize on the shop returns at once and finishes in a routine, so frames are stepped
    // until it reports ready.
    ASSERT_TRUE(StepUntil([&] { return shop->IsInitialized(); }, 10));
  }
  void Buy(ProductId id) {
    shop->InitiatePurchase(ShopConfig::ProductIdToString(id));
    app.Step(3);
  }
  // Hands over the events and leaves the list empty, so each comparison covers only what happened
  // since the last Take.
  std::vector<std::string> Take() { return std::exchange(events, {}); }

  // Fetched through services on each call, because a restart replaces them.
  platform::SandboxStore& store() { return services->StoreSandbox(); }

  Wallet* wallet = nullptr;
  ShopService* shop = nullptr;
  std::vector<std::string> events;
};

TEST_F(ShopServiceTest, EveryProductGrantsItsCatalogueRowAtOnce) {
  struct Case {
    ProductId product;
    // Amounts are gains over the balance before the purchase, not totals.
    int gold, hints, targetedHints, wands;
    bool adsOff, shopped, starterPack;
  };
  for (const Case& c : {
           // A product without a row still completes and raises its event, but grants nothing and
           // does not mark the user as a shopper.
           Case{ProductId::gem_2, 1600, 0, 0, 0, false, true, false},
           Case{ProductId::gem_6, 25000, 0, 0, 0, false, true, false},
           Case{ProductId::no_ads, 0, 0, 0, 0, true, true, false},
           Case{ProductId::hintpack_pu1x50, 0, 50, 0, 0, false, true, false},
           Case{ProductId::starter_pack, 1000, 10, 5, 0, true, true, true},
           Case{ProductId::bundle_1, 0, 0, 0, 0, false, false, false},  // sold by no card: no row
       }) {
    SCOPED_TRACE(std::string(EnumName(c.product)));
    // Wiped preferences and a device name of its own keep one case's grants, flags and store
    // record out of the next.
    engine::Preferences().DeleteAll();
    Start(std::string(EnumName(c.product)));
    Initialize();
    const int gold = Wallet::Gold(), hints = wallet->PowerUpAmount(PowerUpType::Hint),
              targeted = wallet->PowerUpAmount(PowerUpType::TargetedHint),
              wands = wallet->PowerUpAmount(PowerUpType::Wand);
    Buy(c.product);
    EXPECT_EQ(Take(), (std::vector<std::string>{"completed " + std::string(EnumName(c.product))}));
    EXPECT_EQ(Wallet::Gold() - gold, c.gold);
    EXPECT_EQ(wallet->PowerUpAmount(PowerUpType::Hint) - hints, c.hints);
    EXPECT_EQ(wallet->PowerUpAmount(PowerUpType::TargetedHint) - targeted, c.targetedHints);
    EXPECT_EQ(wallet->PowerUpAmount(PowerUpType::Wand) - wands, c.wands);
    EXPECT_EQ(LS::Get(SKe::HasAds), !c.adsOff);
    EXPECT_EQ(LS::Get(SKe::HasUserShopped), c.shopped);
    EXPECT_EQ(LS::Get(SKe::HasBoughtStarterPack), c.starterPack);
    // The transaction has to be closed with the store even when nothing was granted; one left
    // pending would be delivered again in a later run.
    EXPECT_TRUE(store().Transactions().Pending().empty());
  }
}

TEST_F(ShopServiceTest, APurchaseIsGrantedOnceHoweverOftenItComesAndOnlyWithAGoodReceipt) {
  Initialize();
  // The same transaction arrives twice: gold ends at 500, not 1000, with a single event.
  store().Faults().DeliverNextTwice(1);
  Buy(ProductId::gem_1);
  EXPECT_EQ(Wallet::Gold(), 500);
  EXPECT_EQ(Take(), (std::vector<std::string>{"completed gem_1"}));

  store().Faults().BreakNextReceipts(1);
  Buy(ProductId::gem_3);
  EXPECT_EQ(Wallet::Gold(), 500);
  EXPECT_EQ(Take(), (std::vector<std::string>{"error gem_3 SignatureInvalid"}));

  // Charged, then the run dies before the shop hears of it: the next run grants it, once.
  store().Faults().InterruptNextDeliveries(1);
  Buy(ProductId::gem_2);
  EXPECT_EQ(Wallet::Gold(), 500);
  EXPECT_TRUE(Take().empty());
  // The same device and untouched preferences, so the 500 gold and the store's unfinished purchase
  // both carry over.
  Start();
  store().Faults().unlisted = {"gem_2"};  // the store no longer lists it: the purchase still counts
  Initialize();
  app.Step(2);
  // 500 from gem_1 plus 1600 from gem_2; the rejected gem_3 added nothing. The single event below
  // also shows that gem_3 does not come back in this run.
  EXPECT_EQ(Wallet::Gold(), 2100);
  EXPECT_EQ(Take(), (std::vector<std::string>{"completed gem_2"}));
  // A third run proves that the recovered purchase was closed: nothing is delivered or granted
  // again.
  Start();
  Initialize();
  app.Step(2);
  EXPECT_EQ(Wallet::Gold(), 2100);
  EXPECT_TRUE(Take().empty());
}

TEST_F(ShopServiceTest, APurchaseIsTrackedOnceAndLoggedFiveTimesUnderOneId) {
  Initialize();
  // Drops what start-up logged, since the list of names is compared exactly.
  services->EmbeddedAttribution().Log().ClearMemory();
  Buy(ProductId::gem_2);
  // Five logs ten seconds apart span 40 seconds, so 45 reaches the last one when the first comes
  // with the purchase.
  app.AdvanceTime(45);
  std::vector<std::string> names;
  std::set<std::string> logIds;
  for (const auto& event : services->EmbeddedAttribution().Log().Recent()) {
    names.push_back(event.name);
    // Some events nest their fields under "values" and others keep them at the top level; both
    // shapes are read.
    const auto& values = event.fields.contains("values") ? event.fields.at("values") : event.fields;
    if (event.name == "successfulInAppPurchase") {
      logIds.insert(values.at("logId").get<std::string>());
      EXPECT_EQ(values.at("productId"), "gem_2");
      EXPECT_EQ(values.at("localPrice"), "2.99");
      EXPECT_EQ(values.at("isoCurrencyCode"), "USD");
    }
    if (event.name == "purchaseCompleted") {
      EXPECT_EQ(values.at("purchaseType"), "gem_2Purchase");
    }
  }
  EXPECT_EQ(names, (std::vector<std::string>{"purchaseCompleted", "purchase", "successfulInAppPurchase", "successfulInAppPurchase",
                                             "successfulInAppPurchase", "successfulInAppPurchase",
                                             "successfulInAppPurchase"}));
  // The set folds equal ids together, so a size of one means that all five repeats carry the same
  // id.
  EXPECT_EQ(logIds.size(), 1u);
}

TEST_F(ShopServiceTest, CancelledAndFailedPurchasesGrantNothing) {
  struct Case {
    SheetAnswer answer;
    // Not the sheet's Decline answer: here the player agrees to buy and the store itself fails the
    // purchase.
    bool declined;
    const char* event;
  };
  Initialize();
  for (const Case& c : {Case{SheetAnswer::Cancel, false, "error gem_4 UserCancelled"},
                        Case{SheetAnswer::Decline, false, "error gem_4 PaymentDeclined"},
                        Case{SheetAnswer::Buy, true, "error gem_4 Unknown"}}) {
    SCOPED_TRACE(c.event);
    store().Faults().sheetAnswer = c.answer;
    // Planted for one purchase only, which the Buy below uses up.
    if (c.declined) store().Faults().FailNextPurchases(1, PurchaseFailureReason::Unknown);
    Buy(ProductId::gem_4);
    EXPECT_EQ(Take(), (std::vector<std::string>{c.event}));
    EXPECT_EQ(Wallet::Gold(), 0);
    EXPECT_FALSE(LS::Get(SKe::HasUserShopped));
  }
}

TEST_F(ShopServiceTest, BeforeTheStoreStartsThereIsNothingToSell) {
  EXPECT_TRUE(shop->GetProducts().empty());
  // A purchase asked for too early is dropped silently: no sheet opens and no error event is
  // raised.
  shop->InitiatePurchase("gem_1");
  app.Step(3);
  EXPECT_TRUE(Take().empty());
  EXPECT_EQ(store().ShownSheet(), nullptr);

  Initialize();
  const auto products = shop->GetProducts();
  // Products without a catalogue row, such as bundle_1, are listed too.
  EXPECT_EQ(products.size(), static_cast<std::size_t>(kProductIdCount));
  EXPECT_EQ(products.at(ProductId::gem_5).ShopItems, ShopConfig::ItemsOf(ProductId::gem_5));
  EXPECT_EQ(products.at(ProductId::gem_5).ProductMetadata.localizedPriceString, "$19.99");
  EXPECT_TRUE(shop->GetNoAdShopProduct().has_value());
}

TEST(ShopConfig, StoreIdentifiersMapBackToProductsAndUnknownOnesToNone) {
  struct Case {
    const char* storeId;
    std::optional<ProductId> id;
  };
  // Several store identifiers may name one product, as gem_3 and lv_gem_3 do. The match is on the
  // whole string: noads1 is known while noads is not.
  for (const Case& c : {Case{"gem_3", ProductId::gem_3}, Case{"lv_gem_3", ProductId::gem_3},
                        Case{"noads1", ProductId::no_ads}, Case{"no_ads", ProductId::no_ads},
                        Case{"starter_pack", ProductId::starter_pack}, Case{"gem_7", std::nullopt},
                        Case{"", std::nullopt}, Case{"noads", std::nullopt}}) {
    SCOPED_TRACE(c.storeId);
    EXPECT_EQ(ShopConfig::StringToProductId(c.storeId), c.id);
  }
  // The identifier a product is sold under must lead back to that same product, or a delivered
  // purchase could not be matched to what was bought.
  for (ProductId id : AllProductIds()) {
    EXPECT_EQ(ShopConfig::StringToProductId(ShopConfig::ProductIdToString(id)), id);
  }
}

}  // namespace
