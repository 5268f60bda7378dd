#pragma once
// The records of the in-app purchase SDK as the game's shop calls it: a product's definition (store
// identifier and kind), the store's metadata of a listed product (localized price as a number and as
// text, ISO currency code, title), a listed product with the transaction and receipt of its latest
// purchase, the arguments of a purchase to process, and the reasons of failed starts and purchases.
// Plain values; any thread.
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class ProductType { Consumable, NonConsumable };

struct ProductDefinition {
  std::string id;  // the store identifier
  ProductType type = ProductType::Consumable;
};

struct ProductMetadata {
  double localizedPrice = 0;         // in the local currency, e.g. 4.99
  std::string localizedPriceString;  // as the store shows it, e.g. "4,99 €"
  std::string isoCurrencyCode;       // "EUR"
  std::string localizedTitle;
};

struct StoreProduct {
  ProductDefinition definition;
  ProductMetadata metadata;
  bool availableToPurchase = true;
  // Of the purchase being delivered (empty otherwise).
  std::string transactionID;
  std::string receipt;
};

struct PurchaseEventArgs {
  StoreProduct purchasedProduct;
};

// What the listener answers for a delivered purchase: Complete finishes the transaction; Pending keeps
// it on the store's list, to be confirmed later or delivered again at the next start.
enum class PurchaseProcessingResult { Complete, Pending };

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

enum class PurchaseFailureReason {
  PurchasingUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  SignatureInvalid,
  UserCancelled,
  PaymentDeclined,
  DuplicateTransaction,
  Unknown,
};

// The enumerator names ("UserCancelled"), as the store's callers log and report them.
std::string_view EnumName(InitializationFailureReason reason);
std::string_view EnumName(PurchaseFailureReason reason);

}  // namespace platform
