#pragma once
// The embedded store: the in-app purchase SDK on one machine. It lists the registered products that
// its console prices (StoreSandboxSettings), in the local currency; a purchase shows the confirm
// sheet (PurchaseSheetView) on the top canvas, or is answered at once by the fault plan, and ends in
// exactly one answer: a delivery with a receipt signed under the store's key, or a failure (cancelled,
// declined, unavailable, another purchase on the sheet). A delivered transaction is kept in the data
// folder until the game answers it Complete (or confirms it later), so one that a killed run never
// finished is delivered again after the next start. Nothing leaves the machine and nothing is charged.
//
// Time: the start and each answer come after the set delays on the engine's time source, in the
// frame's tween stage (FrameQueue), never inside the call; tests step them on the manual clock.
//
// Concurrency: main thread only. Made with std::make_shared (the queue and the sheet hold weak handles).
#include "platform/core/FrameQueue.h"
#include "platform/core/PlatformSettings.h"
#include "platform/purchases/PurchaseFaultPlan.h"
#include "platform/purchases/PurchaseSheetView.h"
#include "platform/purchases/PurchasingSdk.h"
#include "platform/purchases/TransactionLog.h"

#include "engine/scene/Ref.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class TokenSigner;

class SandboxStore final : public PurchasingSdk,
                           public StoreController,
                           public StoreExtensions,
                           public std::enable_shared_from_this<SandboxStore> {
 public:
  // `transactionsFile`: the device's record (empty: kept in memory only); `signer`: the store's key.
  SandboxStore(StoreSandboxSettings settings, std::filesystem::path transactionsFile,
               std::shared_ptr<const TokenSigner> signer);

  engine::Task<void> InitializeServices(const std::string& environment) override;
  void Initialize(std::weak_ptr<StoreListener> listener, std::vector<ProductDefinition> products) override;
  bool VerifyReceipt(const std::string& receipt, const std::string& transactionId,
                     const std::string& productId) const override;

  std::vector<StoreProduct> Products() const override;
  std::optional<StoreProduct> WithID(const std::string& id) const override;
  void InitiatePurchase(const std::string& id) override;
  void ConfirmPendingPurchase(const StoreProduct& product) override;

  void RestoreTransactions(std::function<void(bool)> done) override;

  // Tests and manual trials.
  PurchaseFaultPlan& Faults() { return faults_; }
  bool IsInitialized() const { return initialized_; }
  const std::string& Environment() const { return environment_; }
  PurchaseSheetView* ShownSheet() const { return sheet_.Get(); }
  // Answers the sheet on screen as its buttons do; false when none is shown.
  bool TapBuy();
  bool TapCancel();
  const TransactionLog& Transactions() const { return log_; }
  // The price text of an amount in the local currency ("$4.99", "4,99 €").
  std::string FormatPrice(double amount) const;
  void Pump() { queue_->Pump(); }

 private:
  std::optional<StoreProduct> Listed(const std::string& id) const;
  void Answer(SheetAnswer answer, const StoreProduct& product);
  void Charge(const StoreProduct& product);
  void Deliver(const StoreTransaction& transaction);
  void Fail(const StoreProduct& product, PurchaseFailureReason reason);
  bool IsNonConsumable(const std::string& id) const;
  std::string SignReceipt(const std::string& transactionId, const std::string& productId) const;

  StoreSandboxSettings settings_;
  std::shared_ptr<const TokenSigner> signer_;
  std::shared_ptr<FrameQueue> queue_;
  PurchaseFaultPlan faults_;
  TransactionLog log_;
  std::string environment_;
  bool servicesStarted_ = false;
  bool initializing_ = false;
  bool initialized_ = false;
  std::weak_ptr<StoreListener> listener_;
  std::vector<ProductDefinition> definitions_;
  bool purchasing_ = false;  // a purchase is on the sheet or waiting for its answer
  engine::Ref<PurchaseSheetView> sheet_;
};

}  // namespace platform
