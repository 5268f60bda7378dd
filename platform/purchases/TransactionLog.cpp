#include "platform/purchases/TransactionLog.h"

#include "engine/core/Log.h"
#include "platform/core/FileUtil.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <utility>

namespace platform {

using json = nlohmann::json;

TransactionLog::TransactionLog(std::filesystem::path file) : file_(std::move(file)) { Load(); }

void TransactionLog::Load() {
  if (file_.empty()) return;
  const auto text = files::ReadFile(file_);
  if (!text) return;
  try {
    const json data = json::parse(*text);
    for (const json& t : data.at("pending")) {
      pending_.push_back({t.at("transactionId").get<std::string>(), t.at("productId").get<std::string>(),
                          t.at("receipt").get<std::string>()});
    }
    for (const json& id : data.at("owned")) owned_.insert(id.get<std::string>());
  } catch (const json::exception& e) {
    engine::Log::Error("sandbox store: the transaction record is damaged and reads as empty: {}", e.what());
    pending_.clear();
    owned_.clear();
  }
}

void TransactionLog::Save() const {
  if (file_.empty()) return;
  json pending = json::array();
  for (const StoreTransaction& t : pending_) {
    pending.push_back({{"transactionId", t.transactionId}, {"productId", t.productId}, {"receipt", t.receipt}});
  }
  const json data{{"pending", pending}, {"owned", owned_}};
  files::WriteFileAtomically(file_, data.dump(2), true);
}

void TransactionLog::AddPending(const StoreTransaction& transaction) {
  pending_.push_back(transaction);
  Save();
}

bool TransactionLog::Finish(const std::string& transactionId, bool nonConsumable) {
  auto it = std::find_if(pending_.begin(), pending_.end(),
                         [&](const StoreTransaction& t) { return t.transactionId == transactionId; });
  if (it == pending_.end()) return false;
  if (nonConsumable) owned_.insert(it->productId);
  pending_.erase(it);
  Save();
  return true;
}

}  // namespace platform
