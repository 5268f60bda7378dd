/*
 * Reads the sheet setting's text and spends the counted faults one at a time.
 */
#include "platform/purchases/PurchaseFaultPlan.h"

namespace platform {

SheetAnswer PurchaseFaultPlan::ParseSheetAnswer(const std::string& text) {
  if (text == "buy") return SheetAnswer::Buy;
  if (text == "cancel") return SheetAnswer::Cancel;
  if (text == "decline") return SheetAnswer::Decline;
  return SheetAnswer::Ask;
}

void PurchaseFaultPlan::FailNextPurchases(int count, PurchaseFailureReason reason) {
  // Counts add up, but the reason is shared: a later call also changes it for failures still
  // waiting.
  failPurchases_ += count;
  failReason_ = reason;
}

std::optional<PurchaseFailureReason> PurchaseFaultPlan::TakePurchaseFailure() {
  if (!Take(failPurchases_)) return std::nullopt;
  return failReason_;
}

bool PurchaseFaultPlan::Take(int& count) {
  if (count <= 0) return false;
  --count;
  return true;
}

}  // namespace platform
