#pragma once
// The sandbox store's record of one device's transactions, in the data folder's
// "store-transactions.json": the transactions delivered to the game but not yet finished (pending:
// delivered again after the next start) and the non-consumable products the device owns. Every change
// is written at once and atomically, so a killed run loses nothing that was charged; a damaged file
// reads as empty (and is logged).
//
// Concurrency: main thread only, like the store that owns it.
#include <filesystem>
#include <set>
#include <string>
#include <vector>

namespace platform {

struct StoreTransaction {
  std::string transactionId;
  std::string productId;
  std::string receipt;
};

class TransactionLog {
 public:
  explicit TransactionLog(std::filesystem::path file);

  const std::vector<StoreTransaction>& Pending() const { return pending_; }
  bool Owns(const std::string& productId) const { return owned_.contains(productId); }

  void AddPending(const StoreTransaction& transaction);
  // Finishes a pending transaction; a non-consumable becomes owned. False when it was not pending.
  bool Finish(const std::string& transactionId, bool nonConsumable);

 private:
  void Load();
  void Save() const;

  std::filesystem::path file_;
  std::vector<StoreTransaction> pending_;
  std::set<std::string> owned_;
};

}  // namespace platform
