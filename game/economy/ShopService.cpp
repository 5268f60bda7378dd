/*
 * Connects the game to the platform store. Initialize starts a routine that prepares the store
 * services and registers a listener with the full product list; the store then hands back its
 * controller, through which products are read and purchases begin. Each delivered purchase passes
 * through ProcessPurchase, which checks it, grants its items, records its transaction id and tells
 * the subscribers. The stored list of transaction ids keeps a purchase delivered twice from being
 * granted twice. The controller and extension pointers belong to the platform services and are
 * used only while those exist.
 */
#include "game/economy/ShopService.h"

#include <exception>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/Routine.h"
#include "game/core/DescriptiveError.h"
#include "game/core/UINavigation.h"
#include "game/economy/ShopConfig.h"
#include "game/economy/Wallet.h"
#include "game/services/RemoteProgressService.h"
#include "game/storage/LS.h"
#include "game/storage/SKe.h"
#include "game/tracking/Tracking.h"
#include "game/core/Guid.h"
#include "platform/Services.h"

// Forwards the store's callbacks to the scene's service while it lives; the store holds it weakly.
class ShopService::Listener final : public platform::StoreListener {
 public:
  // Keeps a ref instead of a plain reference, so a callback that arrives after the service is gone
  // finds nothing and returns.
  explicit Listener(ShopService& service) : service_(&service) {}

  void OnInitialized(platform::StoreController& controller, platform::StoreExtensions& extensions) override {
    if (ShopService* s = service_.Get()) s->OnInitialized(controller, extensions);
  }
  void OnInitializeFailed(platform::InitializationFailureReason reason,
                          const std::optional<std::string>& message) override {
    if (ShopService* s = service_.Get()) s->OnInitializeFailed(reason, message);
  }
  platform::PurchaseProcessingResult ProcessPurchase(const platform::PurchaseEventArgs& args) override {
    // Without the service nothing could be granted: the store keeps the purchase for the next start.
    ShopService* s = service_.Get();
    return s ? s->ProcessPurchase(args) : platform::PurchaseProcessingResult::Pending;
  }
  void OnPurchaseFailed(const platform::StoreProduct& product, platform::PurchaseFailureReason reason) override {
    if (ShopService* s = service_.Get()) s->OnPurchaseFailed(product, reason);
  }

 private:
  engine::Ref<ShopService> service_;
};

namespace {

void HideProgressBar() {
  // Looks the navigation up at each call, as a store callback may arrive when no navigation
  // exists.
  if (UINavigation* navigation = UINavigation::FindInstance()) navigation->HideProgressBar();
}

std::vector<platform::ProductDefinition> ProductDefinitions() {
  std::vector<platform::ProductDefinition> definitions;
  for (ProductId id : AllProductIds()) {
    const std::string name = ShopConfig::ProductIdToString(id);
    // The type follows from the name: an id containing "no_ads" is bought once and kept, and every
    // other id, such as gem_1 or hintpack_pu1x20, can be bought again.
    definitions.push_back({name, name.find("no_ads") != std::string::npos ? platform::ProductType::NonConsumable
                                                                           : platform::ProductType::Consumable});
  }
  return definitions;
}

ShopProduct MakeShopProduct(ProductId id, const platform::StoreProduct& product) {
  ShopProduct shopProduct;
  shopProduct.Id = id;
  shopProduct.ProductMetadata = product.metadata;
  shopProduct.ShopItems = ShopConfig::ItemsOf(id);
  // The discount keeps its default of 0, which goes together with the product being its own
  // original.
  shopProduct.OriginalProductId = id;
  return shopProduct;
}

}  // namespace

void ShopService::Initialize() {
  // Set before the routine starts, so it records that initialization was begun, not that it
  // succeeded; isInitialized tells that.
  initializeStarted = true;
  StartRoutine(InitializeRoutine());
}

engine::Routine ShopService::InitializeRoutine() {
  std::shared_ptr<platform::Services> current = platform::Services::Current();
  services = current;
  if (!current) co_return;
  // The task is kept in an optional because it is created inside the try block but awaited outside
  // it: co_await is not allowed in a catch handler, and the wait needs no guard.
  std::optional<engine::Task<void>> core;
  try {
    core = current->Purchases().InitializeServices(environment);
  } catch (...) {
    DescriptiveError::Log(std::current_exception(), "init_shop");
    co_return;
  }
  co_await WaitForTask(*core, 0);
  // A fault of the core services is logged, and the store is still initialized.
  if (core->IsFaulted()) {
    engine::Log::Error("Shop exception");
    DescriptiveError::Log(core->Exception(), "Shop exception");
  }
  current = services.lock();
  if (!current) co_return;
  // The service owns the listener and the store holds it weakly, so resetting this pointer in
  // OnDestroy ends the callbacks.
  listener = std::make_shared<Listener>(*this);
  current->Purchases().Initialize(listener, ProductDefinitions());
}

void ShopService::OnInitialized(platform::StoreController& controller, platform::StoreExtensions& extensions) {
  // The pointers are stored before isInitialized turns true, so whoever waits for the flag, as the
  // shop popup does, finds a controller.
  storeController = &controller;
  storeExtensions = &extensions;
  isInitialized = true;
}

void ShopService::OnInitializeFailed(platform::InitializationFailureReason reason,
                                     const std::optional<std::string>& message) {
  std::string text(platform::EnumName(reason));
  // The message is optional; without it the reason's name stands alone.
  if (message) text += " " + *message;
  DescriptiveError::Log(text, "init_shop");
}

void ShopService::OnDestroy() {
  // The store may outlive this scene: it must not reach a controller kept by a dead service.
  listener.reset();
  storeController = nullptr;
  storeExtensions = nullptr;
  isInitialized = false;
  BrindleSingleton::OnDestroy();
}

// The raw pointer is valid only as long as the platform services live, so every use goes through
// this check instead of the field.
platform::StoreController* ShopService::Controller() const { return services.expired() ? nullptr : storeController; }

// Without a controller the call does nothing, and no error event is sent.
void ShopService::InitiatePurchase(const std::string& storeId) {
  if (platform::StoreController* controller = Controller()) controller->InitiatePurchase(storeId);
}

std::map<ProductId, ShopProduct> ShopService::GetProducts() const {
  std::map<ProductId, ShopProduct> products;
  platform::StoreController* controller = Controller();
  if (!controller) return products;
  for (const platform::StoreProduct& product : controller->Products()) {
    const auto id = ShopConfig::StringToProductId(product.definition.id);
    // Unknown identifiers are logged and skipped, so one stray store entry does not empty the
    // shop.
    if (!id) {
      engine::Log::Error("The store lists a product the game does not know: {}", product.definition.id);
      continue;
    }
    // emplace keeps the first entry: if the store lists both "lv_gem_1" and "gem_1", they map to
    // the same id and the one listed first is used.
    products.emplace(*id, MakeShopProduct(*id, product));
  }
  return products;
}

std::optional<platform::StoreProduct> ShopService::GetProduct(ProductId id) const {
  platform::StoreController* controller = Controller();
  if (!controller) {
    DescriptiveError::Log(fmt::format("product with id {} could not be found. storeControllerStatus: null", EnumName(id)),
                          "ShopService.GetProduct");
    return std::nullopt;
  }
  for (const platform::StoreProduct& product : controller->Products()) {
    // An identifier that names no product gives an empty optional, which equals no id.
    if (ShopConfig::StringToProductId(product.definition.id) == id) return product;
  }
  return std::nullopt;
}

std::optional<ShopProduct> ShopService::GetNoAdShopProduct() const {
  auto products = GetProducts();
  auto it = products.find(ProductId::no_ads);
  if (it == products.end()) return std::nullopt;
  return it->second;
}

void ShopService::RestorePurchase() {
  // Checked before the progress bar is shown, since without a store no callback would come to hide
  // it.
  if (!storeExtensions || services.expired()) return;
  if (UINavigation* navigation = UINavigation::FindInstance()) navigation->ShowProgressBar();
  // The bar goes away whether the restore succeeded or not. The callback captures nothing, so it
  // can run after this service is gone.
  storeExtensions->RestoreTransactions([](bool) { HideProgressBar(); });
}

std::set<std::string> ShopService::ProcessedTransactions() {
  std::set<std::string> ids;
  try {
    const auto list = nlohmann::json::parse(LS::Get(kProcessedTransactionsKey, "[]"));
    for (const auto& id : list) ids.insert(id.get<std::string>());
  } catch (const std::exception&) {
    engine::Log::Error("The list of granted purchases is damaged and reads as empty");
  }
  return ids;
}

void ShopService::StoreProcessedTransaction(const std::string& transactionId) {
  std::set<std::string> ids = ProcessedTransactions();
  // A set ignores an id it already holds, so recording the same transaction again changes nothing.
  ids.insert(transactionId);
  // The set is written as a JSON array of strings, the form that ProcessedTransactions reads back.
  LS::Set(kProcessedTransactionsKey, nlohmann::json(ids).dump());
}

// Decides whether the store may finish a purchase: Complete ends it, Pending keeps it for a later
// delivery. The checks run in a fixed order, receipt, repeated transaction, known product, wallet,
// and only a purchase that passes all four is granted.
platform::PurchaseProcessingResult ShopService::ProcessPurchase(const platform::PurchaseEventArgs& args) {
  using Result = platform::PurchaseProcessingResult;
  HideProgressBar();
  const platform::StoreProduct& product = args.purchasedProduct;
  const std::string& storeId = product.definition.id;
  const std::optional<ProductId> id = ShopConfig::StringToProductId(storeId);
  const std::shared_ptr<platform::Services> current = services.lock();
  if (!current || !current->Purchases().VerifyReceipt(product.receipt, product.transactionID, storeId)) {
    DescriptiveError::Log(fmt::format("The receipt of transaction {} ({}) does not verify; nothing is granted",
                                      product.transactionID, storeId),
                          "ShopService.ProcessPurchase");
    if (id) OnPurchaseError.Invoke(*id, platform::PurchaseFailureReason::SignatureInvalid);
    return Result::Complete;
  }
  // The store may deliver a finished purchase again, for instance when the app ended before the
  // answer arrived. It is answered with Complete and without a second grant or event.
  if (ProcessedTransactions().contains(product.transactionID)) {
    engine::Log::Info("Transaction {} ({}) was granted before; it is finished again", product.transactionID, storeId);
    return Result::Complete;
  }
  if (!id) {
    DescriptiveError::Log(fmt::format("The store delivered an unknown product {}; nothing is granted", storeId),
                          "ShopService.ProcessPurchase");
    // Recorded although nothing was granted, so a repeated delivery stops at the check above
    // instead of logging the error again.
    StoreProcessedTransaction(product.transactionID);
    return Result::Complete;
  }
  // Has to come before Grant, which uses the wallet without a check. The transaction is not
  // recorded here, so the later delivery can still be granted.
  if (!Wallet::Instance()) {
    engine::Log::Error("No wallet to grant {} into; the store keeps the purchase", storeId);
    return Result::Pending;
  }
  // The store's entry of the product may be missing (no longer listed): the event goes without price.
  const platform::ProductMetadata listed = ListedMetadata(*id);
  Tracking::TrackPurchaseCompleted(*id, listed.localizedPrice, listed.isoCurrencyCode,
                                   Tracking::StoreProduct{storeId, product.transactionID});
  try {
    Grant(*id);
  } catch (...) {
    DescriptiveError::Log(std::current_exception(), "ShopService.Grant");
  }
  StoreProcessedTransaction(product.transactionID);
  // Read by the shop popup to keep the starter pack's card hidden on later visits.
  if (*id == ProductId::starter_pack) LS::Set(SKe::HasBoughtStarterPack, true);
  // Subscribers are told after the grant and the starter-pack flag are stored, because the shop
  // popup redraws at once and reads both the ads setting and that flag.
  OnPurchaseCompleted.Invoke(*id);
  // The routine takes its own copy of the product, since args is only a reference and the routine
  // runs on for many seconds after this call returns.
  StartRoutine(PurchaseLogRoutine(product));
  return Result::Complete;
}

// Pays out the product's catalogue row item by item. The starter pack adds 1000 gold, 10 Hint and
// 5 TargetedHint power-ups and switches ads off; a product without a row runs no turn of the loop
// and leaves HasUserShopped untouched. The caller has made sure that a wallet exists.
void ShopService::Grant(ProductId id) {
  Wallet* wallet = Wallet::Instance();
  for (const ShopItem& item : ShopConfig::ItemsOf(id)) {
    switch (item.ItemType) {
      // No flying gold here: the purchase is credited without the wallet's animation.
      case ShopItemType::Gem: wallet->EarnedGold(item.Amount, GoldAnimationType::NoAnimation); break;
      case ShopItemType::NoAds: LS::Set(SKe::HasAds, false); break;
      case ShopItemType::PU1: wallet->AddPowerUpAmount(PowerUpType::Hint, item.Amount); break;
      case ShopItemType::PU2: wallet->AddPowerUpAmount(PowerUpType::TargetedHint, item.Amount); break;
      case ShopItemType::PU3: wallet->AddPowerUpAmount(PowerUpType::Wand, item.Amount); break;
      case ShopItemType::PU4: break;
      default: throw std::out_of_range("ShopItemType");
    }
    LS::Set(SKe::HasUserShopped, true);
    RemoteProgressService::Flush();
  }
}

void ShopService::OnPurchaseFailed(const platform::StoreProduct& product, platform::PurchaseFailureReason reason) {
  engine::Log::Error("Failure reason: {}", platform::EnumName(reason));
  // Comes before the check for an unknown product, so the bar disappears on that early return too.
  HideProgressBar();
  const std::optional<ProductId> id = ShopConfig::StringToProductId(product.definition.id);
  if (!id) {
    engine::Log::Error("A purchase of an unknown product failed: {}", product.definition.id);
    return;
  }
  const platform::ProductMetadata listed = ListedMetadata(*id);
  Tracking::TrackPurchaseFailed(*id, listed.localizedPrice, listed.isoCurrencyCode);
  // Subscribers get the store's own reason; unknown products never reach them, as the event needs
  // a ProductId.
  OnPurchaseError.Invoke(*id, reason);
}

platform::ProductMetadata ShopService::ListedMetadata(ProductId id) const {
  const auto products = GetProducts();
  auto it = products.find(id);
  // Unlisted products give default metadata, whose empty currency code is what PurchaseLogRoutine
  // takes as the sign to fall back.
  return it == products.end() ? platform::ProductMetadata{} : it->second.ProductMetadata;
}

// The purchase's log line goes out five times, 10 s apart, under one log id.
engine::Routine ShopService::PurchaseLogRoutine(platform::StoreProduct product) {
  co_await engine::NextFrame();
  // Created once outside the loop, so the repeated lines can be recognized as one purchase.
  const std::string logId = Guid::NewGuid();
  const auto id = ShopConfig::StringToProductId(product.definition.id);
  const std::string productName = id ? ShopConfig::ProductIdToString(*id) : std::string();
  const platform::ProductMetadata listed = id ? ListedMetadata(*id) : product.metadata;
  // Currency and price are chosen by the same test, so a price from the listing is never paired
  // with a currency from the purchase.
  const std::string currency = listed.isoCurrencyCode.empty() ? product.metadata.isoCurrencyCode : listed.isoCurrencyCode;
  const double price = listed.isoCurrencyCode.empty() ? product.metadata.localizedPrice : listed.localizedPrice;
  // A price without a currency says nothing, so it is sent as empty text; with one, 4.99 becomes
  // "4.99".
  const std::string localPrice = currency.empty() ? std::string() : fmt::format("{}", price);
  for (int i = 0; i < kPurchaseLogRepeats; ++i) {
    Tracking::TrackSuccessfullPurchase(logId, product.transactionID, productName, product.definition.id, currency,
                                       localPrice);
    co_await engine::WaitForSeconds(kPurchaseLogSeconds);
  }
}
