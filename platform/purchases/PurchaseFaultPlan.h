#pragma once
// Faults and answers of the sandbox store, set by tests and headless scripts: how the confirm sheet is
// answered (shown and tapped, or answered at once), a start that fails (the services core or the
// store itself), products the store does not list, purchases that fail with a reason, receipts whose
// signature breaks, deliveries that never reach the game in this run (the app was killed: the
// transaction stays pending for the next start), and deliveries made twice (the store's re-delivery).
//
// Concurrency: main thread only, like the store it steers.
#include "platform/purchases/StoreTypes.h"

#include <optional>
#include <set>
#include <string>

namespace platform {

enum class SheetAnswer { Ask, Buy, Cancel, Decline };

class PurchaseFaultPlan {
 public:
  // "" / "ask", "buy", "cancel", "decline"; anything else asks.
  static SheetAnswer ParseSheetAnswer(const std::string& text);

  SheetAnswer sheetAnswer = SheetAnswer::Ask;
  bool failServices = false;
  std::optional<InitializationFailureReason> failInitialization;
  std::set<std::string> unlisted;

  void FailNextPurchases(int count, PurchaseFailureReason reason);
  void BreakNextReceipts(int count) { breakReceipts_ += count; }
  void InterruptNextDeliveries(int count) { interruptDeliveries_ += count; }
  void DeliverNextTwice(int count) { deliverTwice_ += count; }

  // Whether the purchase / receipt / delivery being made now takes a fault (consumes one).
  std::optional<PurchaseFailureReason> TakePurchaseFailure();
  bool TakeBrokenReceipt() { return Take(breakReceipts_); }
  bool TakeInterruptedDelivery() { return Take(interruptDeliveries_); }
  bool TakeDoubleDelivery() { return Take(deliverTwice_); }

 private:
  static bool Take(int& count);

  int failPurchases_ = 0;
  PurchaseFailureReason failReason_ = PurchaseFailureReason::PaymentDeclined;
  int breakReceipts_ = 0;
  int interruptDeliveries_ = 0;
  int deliverTwice_ = 0;
};

}  // namespace platform
