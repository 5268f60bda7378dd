/*
 * Turns attribution calls into named records of one shared EventLog. Start and SetCustomerUserId
 * also change state kept under the mutex, while custom events, purchases and ad revenue read the
 * user id back and put it in their own record. The id therefore has to be set before the events
 * that should carry it; until then they hold an empty string.
 */
#include "platform/events/EmbeddedAttributionService.h"

namespace platform {

using ojson = nlohmann::ordered_json;

EmbeddedAttributionService::EmbeddedAttributionService(std::string appId, std::shared_ptr<EventLog> log)
    : appId_(std::move(appId)), log_(std::move(log)) {}

void EmbeddedAttributionService::Start() {
  {
    std::lock_guard lock(mutex_);
    started_ = true;
  }
  // Written after the state lock is released. The log locks its own mutex, so the two are not held
  // together. A second Start writes a second line.
  log_->Record("start", ojson{{"appId", appId_}});
}

bool EmbeddedAttributionService::IsStarted() const {
  std::lock_guard lock(mutex_);
  return started_;
}

// Returns a copy, since another thread may replace the string. The mutex is not recursive, so
// calling this with it held would deadlock.
std::string EmbeddedAttributionService::CustomerUserId() const {
  std::lock_guard lock(mutex_);
  return customerUserId_;
}

void EmbeddedAttributionService::SetCustomerUserId(const std::string& userId) {
  {
    std::lock_guard lock(mutex_);
    customerUserId_ = userId;
  }
  log_->Record("customerUserId", ojson{{"customerUserId", userId}});
}

void EmbeddedAttributionService::SendEvent(const std::string& name, ojson values) {
  log_->Record(name, ojson{{"customerUserId", CustomerUserId()}, {"values", std::move(values)}});
}

void EmbeddedAttributionService::LogPurchase(const PurchaseRecord& p) {
  log_->Record("purchase", ojson{{"customerUserId", CustomerUserId()},
                                 {"name", p.name},
                                 {"productId", p.productId},
                                 {"price", p.price},
                                 {"currency", p.currency},
                                 {"transactionId", p.transactionId},
                                 {"values", p.values},
                                 {"isRestored", p.isRestored}});
}

void EmbeddedAttributionService::LogAdRevenue(const AdRevenueRecord& r) {
  log_->Record("adRevenue", ojson{{"customerUserId", CustomerUserId()},
                                  {"monetizationNetwork", r.monetizationNetwork},
                                  {"currency", r.currency},
                                  {"revenue", r.revenue},
                                  {"networkName", r.networkName},
                                  {"adType", r.adType}});
}

}  // namespace platform
