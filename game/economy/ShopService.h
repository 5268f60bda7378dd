#pragma once
// The shop's link to the store: it registers every product with the platform's purchase SDK, starts
// purchases, checks each delivered purchase (its receipt under the store's key, and that its
// transaction was not granted before) and grants what the catalogue says, stored at once, before it
// tells the views through OnPurchaseCompleted; failures reach them through OnPurchaseError and grant
// nothing. The start-up loader starts the store once the start-up tasks ran; IsInitialized is the
// shop's readiness.
//
// Main thread only: the store answers on the main thread, inside a frame.
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/core/Event.h"
#include "game/core/BrindleSingleton.h"
#include "game/economy/ProductId.h"
#include "game/economy/ShopProduct.h"
#include "platform/purchases/PurchasingSdk.h"

namespace platform {
class Services;
}

class ShopService : public BrindleSingleton<ShopService> {
 public:
  static constexpr const char* environment = "production";
  // The local storage key of the transactions already granted (a JSON list of their ids).
  static constexpr const char* kProcessedTransactionsKey = "ShopProcessedTransactions";
  static constexpr int kPurchaseLogRepeats = 5;
  static constexpr float kPurchaseLogSeconds = 10.f;

  ShopService() = default;
  ShopService(const ShopService& other) : BrindleSingleton(other) {}

  // Raised after a purchase was granted, with its product.
  engine::Event<ProductId> OnPurchaseCompleted;
  // Raised after a purchase failed (nothing granted), with its product and the store's reason.
  engine::Event<ProductId, platform::PurchaseFailureReason> OnPurchaseError;

  // Starts the store's initialisation as a routine on this component and returns at once.
  void Initialize();
  bool InitializeStarted() const { return initializeStarted; }
  bool IsInitialized() const { return isInitialized && !services.expired(); }

  // Asks the store to sell the product with that store identifier; nothing before initialisation.
  void InitiatePurchase(const std::string& storeId);
  // One entry per product the store lists; empty before initialisation.
  std::map<ProductId, ShopProduct> GetProducts() const;
  // The store's product of that id; none before initialisation or when the store does not list it.
  std::optional<platform::StoreProduct> GetProduct(ProductId id) const;
  std::optional<ShopProduct> GetNoAdShopProduct() const;
  // Delivers again the owned non-consumables (no-ads); nothing before initialisation.
  void RestorePurchase();

 protected:
  void OnDestroy() override;

 private:
  class Listener;
  friend class Listener;

  engine::Routine InitializeRoutine();
  void OnInitialized(platform::StoreController& controller, platform::StoreExtensions& extensions);
  void OnInitializeFailed(platform::InitializationFailureReason reason, const std::optional<std::string>& message);
  platform::PurchaseProcessingResult ProcessPurchase(const platform::PurchaseEventArgs& args);
  void OnPurchaseFailed(const platform::StoreProduct& product, platform::PurchaseFailureReason reason);
  void Grant(ProductId id);
  // The listed product's price and currency; empty ones when the store does not list it.
  platform::ProductMetadata ListedMetadata(ProductId id) const;
  engine::Routine PurchaseLogRoutine(platform::StoreProduct product);
  static std::set<std::string> ProcessedTransactions();
  static void StoreProcessedTransaction(const std::string& transactionId);

  bool initializeStarted = false;
  bool isInitialized = false;
  // Held weakly: the store's controller lives as long as the services that made it.
  std::weak_ptr<platform::Services> services;
  platform::StoreController* Controller() const;
  std::shared_ptr<Listener> listener;
  platform::StoreController* storeController = nullptr;
  platform::StoreExtensions* storeExtensions = nullptr;
};
