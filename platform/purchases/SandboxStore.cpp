/*
 * Plays an app store inside the process: it lists products from settings, charges without money,
 * signs receipts and keeps transactions in a log file. InitializeServices must come before
 * Initialize's delayed work runs, or the listener gets a failure. A purchase then goes from
 * InitiatePurchase through the sheet to Answer, Charge and Deliver, or ends in Fail. Outcomes are
 * put on the frame queue, so the listener is not called from inside its own request. The log is
 * what carries a charged but unfinished purchase into the next run.
 */
#include "platform/purchases/SandboxStore.h"

#include "engine/core/Log.h"
#include "platform/auth/TokenSigner.h"
#include "platform/core/Crypto.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <utility>

namespace platform {
namespace {

constexpr const char* kStoreName = "SandboxStore";

// Two decimals with the given separator: 4.99 with ',' gives "4,99".
std::string Decimal(double amount, char separator) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.2f", amount);
  std::string text = buffer;
  std::replace(text.begin(), text.end(), '.', separator);
  return text;
}

// A product the store does not list: its identifier only, not for sale.
StoreProduct Unlisted(const std::string& id) {
  StoreProduct product;
  product.definition.id = id;
  product.availableToPurchase = false;
  return product;
}

}  // namespace

SandboxStore::SandboxStore(StoreSandboxSettings settings, std::filesystem::path transactionsFile,
                           std::shared_ptr<const TokenSigner> signer)
    : settings_(std::move(settings)),
      signer_(std::move(signer)),
      queue_(std::make_shared<FrameQueue>("sandbox store")),
      log_(std::move(transactionsFile)) {
  faults_.sheetAnswer = PurchaseFaultPlan::ParseSheetAnswer(settings_.sheetAnswer);
}

engine::Task<void> SandboxStore::InitializeServices(const std::string& environment) {
  if (faults_.failServices) {
    // The failure travels in the returned task, and servicesStarted_ stays as it was, so a
    // following Initialize can report it too.
    return engine::Task<void>::FromException(
        std::make_exception_ptr(std::runtime_error("The services core could not be started")));
  }
  environment_ = environment;
  servicesStarted_ = true;
  return engine::Task<void>::CompletedTask();
}

void SandboxStore::Initialize(std::weak_ptr<StoreListener> listener, std::vector<ProductDefinition> products) {
  // A repeated call is dropped without any callback. After a failed attempt both flags are false,
  // so the game may try again.
  if (initializing_ || initialized_) return;
  initializing_ = true;
  listener_ = std::move(listener);
  queue_->After(settings_.initDelaySeconds, [this, products = std::move(products)]() mutable {
    initializing_ = false;
    // Locked only when the delay is over, so a listener destroyed meanwhile gets nothing, and one
    // that is alive stays so during the callbacks.
    auto listener = listener_.lock();
    if (!listener) return;
    if (!servicesStarted_) {
      listener->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable,
                                   "The services core has not been started");
      return;
    }
    if (faults_.failInitialization) {
      listener->OnInitializeFailed(*faults_.failInitialization, std::nullopt);
      return;
    }
    definitions_ = std::move(products);
    // Products() works on the definitions just stored, although initialized_ is still false. If
    // none is both priced and listed, the start fails.
    if (Products().empty()) {
      listener->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable, std::nullopt);
      return;
    }
    // Set before the callback, so the listener can already use WithID and InitiatePurchase inside
    // OnInitialized.
    initialized_ = true;
    listener->OnInitialized(*this, *this);
    // What an earlier run was charged for but never finished comes again now.
    for (const StoreTransaction& transaction : log_.Pending()) {
      // Queued rather than delivered here, so OnInitialized returns before the first old purchase
      // arrives. Each one is captured by value.
      queue_->After(0, [this, transaction] { Deliver(transaction); });
    }
  });
}

// Accepts a receipt only if the signer verifies it and the signed claims name this store, this
// transaction and this product. A genuine receipt of another purchase therefore fails. Without a
// signer nothing is accepted.
bool SandboxStore::VerifyReceipt(const std::string& receipt, const std::string& transactionId,
                                 const std::string& productId) const {
  if (!signer_) return false;
  const auto claims = signer_->Verify(receipt);
  if (!claims || !claims->is_object()) return false;
  // The missing-claim default is an empty string, so an empty transaction id has to be refused
  // separately, or it would match a receipt without one.
  return claims->value("store", "") == kStoreName && claims->value("transactionId", "") == transactionId &&
         claims->value("productId", "") == productId && !transactionId.empty();
}

std::string SandboxStore::FormatPrice(double amount) const {
  const std::string& code = settings_.currency;
  if (code == "USD") return "$" + Decimal(amount, '.');
  if (code == "GBP") return "\u00A3" + Decimal(amount, '.');
  if (code == "EUR") return Decimal(amount, ',') + " \u20AC";
  if (code == "TRY") return "\u20BA" + Decimal(amount, ',');
  if (code == "JPY") return "\u00A5" + std::to_string(static_cast<long long>(std::llround(amount)));
  return Decimal(amount, '.') + " " + code;
}

// A product is listed when the game defined it, the settings price it and the fault plan does not
// hide it. This is evaluated on each call, so a change to the fault plan shows at once.
std::optional<StoreProduct> SandboxStore::Listed(const std::string& id) const {
  auto definition = std::find_if(definitions_.begin(), definitions_.end(),
                                 [&](const ProductDefinition& d) { return d.id == id; });
  auto price = settings_.prices.find(id);
  if (definition == definitions_.end() || price == settings_.prices.end() || faults_.unlisted.contains(id)) {
    return std::nullopt;
  }
  StoreProduct product;
  product.definition = *definition;
  product.metadata.localizedPrice = price->second;
  product.metadata.localizedPriceString = FormatPrice(price->second);
  product.metadata.isoCurrencyCode = settings_.currency;
  auto title = settings_.titles.find(id);
  // A product without a configured title shows its id.
  product.metadata.localizedTitle = title == settings_.titles.end() ? id : title->second;
  return product;
}

std::vector<StoreProduct> SandboxStore::Products() const {
  std::vector<StoreProduct> products;
  if (!initialized_ && definitions_.empty()) return products;
  for (const ProductDefinition& definition : definitions_) {
    if (auto product = Listed(definition.id)) products.push_back(std::move(*product));
  }
  return products;
}

std::optional<StoreProduct> SandboxStore::WithID(const std::string& id) const {
  // Before a successful start no product is found, even if definitions are already stored.
  if (!initialized_) return std::nullopt;
  return Listed(id);
}

bool SandboxStore::IsNonConsumable(const std::string& id) const {
  return std::any_of(definitions_.begin(), definitions_.end(), [&](const ProductDefinition& d) {
    return d.id == id && d.type == ProductType::NonConsumable;
  });
}

// Checks the request, then asks for the answer through the sheet or takes it from the fault plan.
// The checks run from the general to the particular, and the first that fails decides the reason
// the listener gets.
void SandboxStore::InitiatePurchase(const std::string& id) {
  std::optional<StoreProduct> product = WithID(id);
  // Even an unknown id needs a product to report the failure with; it then carries little more
  // than the id.
  StoreProduct subject = product.value_or(Unlisted(id));
  if (!initialized_) return Fail(subject, PurchaseFailureReason::PurchasingUnavailable);
  if (!product) return Fail(subject, PurchaseFailureReason::ProductUnavailable);
  if (purchasing_) return Fail(subject, PurchaseFailureReason::ExistingPurchasePending);
  // Only non-consumables are refused when owned; a consumable may be bought again and again.
  if (IsNonConsumable(id) && log_.Owns(id)) return Fail(subject, PurchaseFailureReason::DuplicateTransaction);
  // Stays set while the sheet is open and the charge is pending, and blocks a second purchase.
  // Charge or Fail clears it.
  purchasing_ = true;
  if (faults_.sheetAnswer != SheetAnswer::Ask) {
    const SheetAnswer answer = faults_.sheetAnswer;
    // A preset answer takes the same path as a tap, only without a sheet and from the queue.
    queue_->After(0, [this, answer, subject] { Answer(answer, subject); });
    return;
  }
  // The sheet belongs to the scene and may outlive the store, so its hooks hold the store weakly.
  std::weak_ptr<SandboxStore> weak = weak_from_this();
  auto answerWith = [weak, subject](SheetAnswer answer) {
    return [weak, subject, answer] {
      if (auto self = weak.lock()) self->Answer(answer, subject);
    };
  };
  PurchaseSheetView::Hooks hooks;
  hooks.bought = answerWith(SheetAnswer::Buy);
  hooks.cancelled = answerWith(SheetAnswer::Cancel);
  hooks.gone = hooks.cancelled;  // a sheet that vanished with its scene was not confirmed
  sheet_ = PurchaseSheetView::Show({subject.metadata.localizedTitle, subject.metadata.localizedPriceString},
                                   std::move(hooks));
}

bool SandboxStore::TapBuy() {
  PurchaseSheetView* sheet = sheet_.Get();
  // False tells the caller that no sheet is open to tap.
  if (!sheet) return false;
  sheet->Buy();
  return true;
}

bool SandboxStore::TapCancel() {
  PurchaseSheetView* sheet = sheet_.Get();
  if (!sheet) return false;
  sheet->Cancel();
  return true;
}

// Both the sheet's hooks and preset answers arrive here. Buying waits for the configured delay
// before the charge; the other answers end in Fail.
void SandboxStore::Answer(SheetAnswer answer, const StoreProduct& product) {
  sheet_ = nullptr;
  switch (answer) {
    case SheetAnswer::Buy:
    case SheetAnswer::Ask:
      queue_->After(settings_.purchaseDelaySeconds, [this, product] { Charge(product); });
      return;
    case SheetAnswer::Cancel: return Fail(product, PurchaseFailureReason::UserCancelled);
    case SheetAnswer::Decline: return Fail(product, PurchaseFailureReason::PaymentDeclined);
  }
}

std::string SandboxStore::SignReceipt(const std::string& transactionId, const std::string& productId) const {
  // Without a signer the receipt is empty, and VerifyReceipt refuses it.
  if (!signer_) return {};
  return signer_->Sign(
      {{"store", kStoreName}, {"transactionId", transactionId}, {"productId", productId}, {"environment", environment_}});
}

void SandboxStore::Charge(const StoreProduct& product) {
  // A planned failure strikes before anything is logged, so no pending transaction is left behind.
  if (auto reason = faults_.TakePurchaseFailure()) return Fail(product, *reason);
  StoreTransaction transaction;
  transaction.transactionId = "sandbox." + crypto::ToHex(crypto::RandomBytes(10));
  transaction.productId = product.definition.id;
  transaction.receipt = SignReceipt(transaction.transactionId, transaction.productId);
  // The fault is taken first, so it is used up even when there is no receipt to alter.
  if (faults_.TakeBrokenReceipt() && !transaction.receipt.empty()) {
    transaction.receipt.back() = transaction.receipt.back() == 'A' ? 'B' : 'A';
  }
  log_.AddPending(transaction);  // charged: from here on the purchase survives a killed run
  // Cleared before delivery, so the listener may start the next purchase from inside
  // ProcessPurchase.
  purchasing_ = false;
  // The transaction is already in the log as pending, so the next successful initialisation
  // delivers it.
  if (faults_.TakeInterruptedDelivery()) return;
  const bool twice = faults_.TakeDoubleDelivery();
  Deliver(transaction);
  // The second delivery carries the same transaction id and receipt, by which the game can
  // recognise it.
  if (twice) queue_->After(0, [this, transaction] { Deliver(transaction); });
}

void SandboxStore::Deliver(const StoreTransaction& transaction) {
  auto listener = listener_.lock();
  // With no listener the transaction is not finished and stays pending in the log.
  if (!listener) return;
  PurchaseEventArgs args;
  // A charged product that is no longer listed is still delivered, identified by its id alone.
  args.purchasedProduct = Listed(transaction.productId).value_or(Unlisted(transaction.productId));
  args.purchasedProduct.transactionID = transaction.transactionId;
  args.purchasedProduct.receipt = transaction.receipt;
  // Any other answer leaves the transaction open until ConfirmPendingPurchase.
  if (listener->ProcessPurchase(args) == PurchaseProcessingResult::Complete) {
    log_.Finish(transaction.transactionId, IsNonConsumable(transaction.productId));
  }
}

// Looks the transaction up by the id in the product, so the game must pass the product it got in
// ProcessPurchase; one from Products() has no transaction id filled in.
void SandboxStore::ConfirmPendingPurchase(const StoreProduct& product) {
  log_.Finish(product.transactionID, IsNonConsumable(product.definition.id));
}

void SandboxStore::Fail(const StoreProduct& product, PurchaseFailureReason reason) {
  queue_->After(0, [this, product, reason] {
    // That reason refuses a second request while the first is still running, so the flag belongs
    // to the first and must stay set.
    if (reason != PurchaseFailureReason::ExistingPurchasePending) purchasing_ = false;
    if (auto listener = listener_.lock()) listener->OnPurchaseFailed(product, reason);
  });
}

void SandboxStore::RestoreTransactions(std::function<void(bool)> done) {
  queue_->After(0, [this, done = std::move(done)] {
    // Before a successful start nothing is delivered and the answer is false.
    if (initialized_) {
      for (const ProductDefinition& definition : definitions_) {
        if (definition.type != ProductType::NonConsumable || !log_.Owns(definition.id)) continue;
        // A restored transaction keeps one id per product, so a game that processed it once skips it.
        const std::string id = "restored." + definition.id;
        // Signed afresh under the restored id, so the receipt matches the transaction it is
        // delivered with.
        StoreTransaction restored{id, definition.id, SignReceipt(id, definition.id)};
        Deliver(restored);
      }
    }
    // Called after the deliveries. True means the store was ready, even if nothing was owned.
    if (done) done(initialized_);
  });
}

}  // namespace platform
