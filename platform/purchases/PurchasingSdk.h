#pragma once
// The in-app purchase SDK as the game's shop calls it. The services core is started first under an
// environment name; then the purchasing service is initialised with a listener and the product
// definitions. On success the listener gets the store controller (the listed products with their
// metadata, purchases, confirmation of pending ones) and the extensions (restore of earlier
// transactions); on failure a reason and a message. Every purchase started ends in exactly one
// answer: ProcessPurchase (with a signed receipt to check before granting) or OnPurchaseFailed.
// Transactions that were delivered but not answered Complete are delivered again after the next
// initialisation (also after a restart).
//
// Concurrency: main thread only; every callback is raised on the main thread, inside a frame, never
// inside the call that caused it.
#include "engine/core/Task.h"
#include "platform/purchases/StoreTypes.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class StoreController {
 public:
  virtual ~StoreController() = default;
  // Every product the store lists for this app, in definition order.
  virtual std::vector<StoreProduct> Products() const = 0;
  virtual std::optional<StoreProduct> WithID(const std::string& id) const = 0;
  // Starts the purchase of a listed product: the store's confirm sheet, then one answer.
  virtual void InitiatePurchase(const std::string& id) = 0;
  // Finishes a transaction that the listener answered Pending.
  virtual void ConfirmPendingPurchase(const StoreProduct& product) = 0;
};

class StoreExtensions {
 public:
  virtual ~StoreExtensions() = default;
  // Delivers again the transactions of owned non-consumables, then answers whether it could.
  virtual void RestoreTransactions(std::function<void(bool)> done) = 0;
};

class StoreListener {
 public:
  virtual ~StoreListener() = default;
  virtual void OnInitialized(StoreController& controller, StoreExtensions& extensions) = 0;
  virtual void OnInitializeFailed(InitializationFailureReason reason, const std::optional<std::string>& message) = 0;
  virtual PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& args) = 0;
  virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) = 0;
};

class PurchasingSdk {
 public:
  virtual ~PurchasingSdk() = default;
  // Starts the services core under the environment name ("production"); faults when it cannot.
  virtual engine::Task<void> InitializeServices(const std::string& environment) = 0;
  // The listener is held weakly: a listener that is gone gets nothing. A second initialisation
  // while one runs or has succeeded is ignored.
  virtual void Initialize(std::weak_ptr<StoreListener> listener, std::vector<ProductDefinition> products) = 0;
  // Checks a receipt of this store before anything is granted: the signature under the store's key,
  // and that it names this transaction and product.
  virtual bool VerifyReceipt(const std::string& receipt, const std::string& transactionId,
                             const std::string& productId) const = 0;
};

}  // namespace platform
