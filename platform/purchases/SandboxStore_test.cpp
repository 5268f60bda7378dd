#include "platform/purchases/SandboxStore.h"

#include "engine/testing/HeadlessApp.h"
#include "platform/auth/TokenSigner.h"
#include "platform/core/Crypto.h"
#include "platform/testing/TempFolder.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace platform {
namespace {

using engine::Vector2;
using Events = std::vector<std::string>;

// The sheet's buttons on the 1080x1920 canvas.
constexpr Vector2 kBuy{540, 230};
constexpr Vector2 kCancel{540, 85};

// A listener that writes down every answer and answers deliveries as told.
struct Listener : StoreListener {
  void OnInitialized(StoreController& c, StoreExtensions&) override {
    controller = &c;
    events.push_back("initialized");
  }
  void OnInitializeFailed(InitializationFailureReason reason, const std::optional<std::string>&) override {
    events.push_back("init failed " + std::string(EnumName(reason)));
  }
  PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& args) override {
    delivered.push_back(args.purchasedProduct);
    events.push_back("delivered " + args.purchasedProduct.definition.id);
    return answer;
  }
  void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) override {
    events.push_back("failed " + product.definition.id + " " + std::string(EnumName(reason)));
  }
  Events Take() { return std::exchange(events, {}); }

  StoreController* controller = nullptr;
  PurchaseProcessingResult answer = PurchaseProcessingResult::Complete;
  std::vector<StoreProduct> delivered;
  Events events;
};

const std::vector<ProductDefinition> kProducts{
    {"gem_1", ProductType::Consumable}, {"no_ads", ProductType::NonConsumable}, {"unpriced", ProductType::Consumable}};

// One device's store on a headless engine; a second store on the same folder is the next run.
struct Device {
  explicit Device(const testing::TempFolder& folder, StoreSandboxSettings settings = {}) {
    settings.initDelaySeconds = 0.5;
    settings.purchaseDelaySeconds = 0.5;
    settings.prices = {{"gem_1", 0.99}, {"no_ads", 2.99}};
    signer = std::make_shared<const TokenSigner>(TokenSigner::FromKeyFile(folder / "store.key"));
    store = std::make_shared<SandboxStore>(settings, folder / "store-transactions.json", signer);
    listener = std::make_shared<Listener>();
  }
  void Start(bool services = true) {
    if (services) store->InitializeServices("production").Wait();
    store->Initialize(listener, kProducts);
    app.AdvanceTime(0.6);
  }

  engine::testing::HeadlessApp app;
  std::shared_ptr<const TokenSigner> signer;
  std::shared_ptr<SandboxStore> store;
  std::shared_ptr<Listener> listener;
};

TEST(SandboxStore, StartsAfterTheServicesCoreAndListsThePricedProductsInTheLocalCurrency) {
  testing::TempFolder folder;
  StoreSandboxSettings euro;
  euro.currency = "EUR";
  Device d(folder, euro);
  d.store->InitializeServices("production").Wait();
  d.store->Initialize(d.listener, kProducts);
  EXPECT_TRUE(d.listener->Take().empty());  // never inside the call
  d.app.AdvanceTime(0.6);
  EXPECT_EQ(d.listener->Take(), (Events{"initialized"}));
  EXPECT_EQ(d.store->Environment(), "production");
  const auto products = d.store->Products();
  ASSERT_EQ(products.size(), 2u);  // the unpriced product is not listed
  EXPECT_EQ(products[0].definition.id, "gem_1");
  EXPECT_EQ(products[0].metadata.localizedPriceString, "0,99 \u20AC");
  EXPECT_EQ(products[0].metadata.isoCurrencyCode, "EUR");
  EXPECT_DOUBLE_EQ(products[1].metadata.localizedPrice, 2.99);
  EXPECT_FALSE(d.store->WithID("unpriced"));

  struct Case {
    const char* name;
    bool services;
    bool failInit;
    std::set<std::string> unlisted;
    Events answer;
  };
  for (const Case& c : {
           Case{"no services core", false, false, {}, {"init failed PurchasingUnavailable"}},
           Case{"store down", true, true, {}, {"init failed AppNotKnown"}},
           Case{"nothing listed", true, false, {"gem_1", "no_ads"}, {"init failed NoProductsAvailable"}},
       }) {
    SCOPED_TRACE(c.name);
    testing::TempFolder other;
    Device e(other);
    if (c.failInit) e.store->Faults().failInitialization = InitializationFailureReason::AppNotKnown;
    e.store->Faults().unlisted = c.unlisted;
    e.Start(c.services);
    EXPECT_EQ(e.listener->Take(), c.answer);
    EXPECT_FALSE(e.store->IsInitialized());
    e.store->InitiatePurchase("gem_1");
    e.app.Step();
    EXPECT_EQ(e.listener->Take(), (Events{"failed gem_1 PurchasingUnavailable"}));
  }
  d.store->Faults().failServices = true;
  EXPECT_TRUE(d.store->InitializeServices("production").IsFaulted());
}

TEST(SandboxStore, EveryPurchaseEndsInOneAnswer) {
  struct Case {
    const char* name;
    const char* product;
    SheetAnswer answer;
    bool tapBuy;  // with the sheet: Buy, else Cancel
    bool decline;
    Events events;
  };
  for (const Case& c : {
           Case{"bought on the sheet", "gem_1", SheetAnswer::Ask, true, false, {"delivered gem_1"}},
           Case{"cancelled on the sheet", "gem_1", SheetAnswer::Ask, false, false, {"failed gem_1 UserCancelled"}},
           Case{"bought by the plan", "no_ads", SheetAnswer::Buy, false, false, {"delivered no_ads"}},
           Case{"cancelled by the plan", "gem_1", SheetAnswer::Cancel, false, false, {"failed gem_1 UserCancelled"}},
           Case{"declined by the plan", "gem_1", SheetAnswer::Decline, false, false, {"failed gem_1 PaymentDeclined"}},
           Case{"card declined", "gem_1", SheetAnswer::Buy, false, true, {"failed gem_1 PaymentDeclined"}},
           Case{"not listed", "unpriced", SheetAnswer::Ask, false, false, {"failed unpriced ProductUnavailable"}},
       }) {
    SCOPED_TRACE(c.name);
    testing::TempFolder folder;
    Device d(folder);
    d.Start();
    d.listener->Take();
    d.store->Faults().sheetAnswer = c.answer;
    if (c.decline) d.store->Faults().FailNextPurchases(1, PurchaseFailureReason::PaymentDeclined);
    d.store->InitiatePurchase(c.product);
    if (d.store->ShownSheet()) {
      d.store->InitiatePurchase("no_ads");  // the sheet takes one purchase at a time
      d.app.Step();
      EXPECT_EQ(d.listener->Take(), (Events{"failed no_ads ExistingPurchasePending"}));
      d.app.Tap(c.tapBuy ? kBuy : kCancel);
    }
    d.app.Step();
    d.app.AdvanceTime(0.6);
    EXPECT_EQ(d.listener->Take(), c.events);
    EXPECT_EQ(d.store->ShownSheet(), nullptr);
    d.app.AdvanceTime(5);
    EXPECT_TRUE(d.listener->Take().empty());
    for (const StoreProduct& p : d.listener->delivered) {
      EXPECT_TRUE(d.store->VerifyReceipt(p.receipt, p.transactionID, p.definition.id));
      EXPECT_FALSE(d.store->VerifyReceipt(p.receipt, p.transactionID, "gem_6"));
      EXPECT_FALSE(d.store->VerifyReceipt(p.receipt, "sandbox.other", p.definition.id));
    }
    EXPECT_TRUE(d.store->Transactions().Pending().empty());
  }
}

TEST(SandboxStore, AnOwnedNonConsumableIsNotSoldAgainButRestored) {
  testing::TempFolder folder;
  Device d(folder);
  d.store->Faults().sheetAnswer = SheetAnswer::Buy;
  d.Start();
  d.store->InitiatePurchase("no_ads");
  d.app.AdvanceTime(0.6);
  d.listener->Take();
  d.store->InitiatePurchase("no_ads");
  d.app.Step();
  EXPECT_EQ(d.listener->Take(), (Events{"failed no_ads DuplicateTransaction"}));
  bool restored = false;
  d.store->RestoreTransactions([&](bool ok) { restored = ok; });
  d.app.Step();
  EXPECT_TRUE(restored);
  EXPECT_EQ(d.listener->Take(), (Events{"delivered no_ads"}));
  const StoreProduct& last = d.listener->delivered.back();
  EXPECT_TRUE(d.store->VerifyReceipt(last.receipt, last.transactionID, "no_ads"));
}

TEST(SandboxStore, ChargedButUnfinishedTransactionsComeAgainAfterARestart) {
  testing::TempFolder folder;
  std::string transactionId;
  {
    Device first(folder);
    first.store->Faults().sheetAnswer = SheetAnswer::Buy;
    first.store->Faults().InterruptNextDeliveries(1);  // the run dies before the game hears of it
    first.Start();
    first.store->InitiatePurchase("gem_1");
    first.app.AdvanceTime(0.6);
    first.store->InitiatePurchase("no_ads");
    first.listener->answer = PurchaseProcessingResult::Pending;  // heard of, not finished
    first.app.AdvanceTime(0.6);
    EXPECT_EQ(first.listener->Take(), (Events{"initialized", "delivered no_ads"}));
    EXPECT_EQ(first.store->Transactions().Pending().size(), 2u);
    transactionId = first.store->Transactions().Pending()[0].transactionId;
  }
  Device second(folder);
  second.Start();
  second.app.Step();
  EXPECT_EQ(second.listener->Take(), (Events{"initialized", "delivered gem_1", "delivered no_ads"}));
  EXPECT_EQ(second.listener->delivered[0].transactionID, transactionId);
  EXPECT_TRUE(second.store->Transactions().Pending().empty());
  EXPECT_TRUE(second.store->Transactions().Owns("no_ads"));

  // A later confirmation finishes a transaction answered Pending; a broken receipt does not verify.
  second.listener->answer = PurchaseProcessingResult::Pending;
  second.store->Faults().sheetAnswer = SheetAnswer::Buy;
  second.store->Faults().BreakNextReceipts(1);
  second.store->InitiatePurchase("gem_1");
  second.app.AdvanceTime(0.6);
  const StoreProduct broken = second.listener->delivered.back();
  EXPECT_FALSE(second.store->VerifyReceipt(broken.receipt, broken.transactionID, "gem_1"));
  second.store->ConfirmPendingPurchase(broken);
  EXPECT_TRUE(second.store->Transactions().Pending().empty());
}

TEST(SandboxStore, ASheetThatLeavesWithItsSceneIsACancel) {
  testing::TempFolder folder;
  Device d(folder);
  d.Start();
  d.listener->Take();
  d.store->InitiatePurchase("gem_1");
  ASSERT_NE(d.store->ShownSheet(), nullptr);
  engine::Destroy(&d.store->ShownSheet()->gameObject());
  d.app.Step();
  d.app.Step();
  EXPECT_EQ(d.listener->Take(), (Events{"failed gem_1 UserCancelled"}));
  d.store->InitiatePurchase("gem_1");  // the sheet is free again
  EXPECT_NE(d.store->ShownSheet(), nullptr);
}

}  // namespace
}  // namespace platform
