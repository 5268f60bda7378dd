#pragma once
// Attribution sink: "attribution-events.jsonl" in the data folder. Lines: "start", custom events
// under their own name with "customerUserId" and "values", "purchase" and "adRevenue" records.
// Concurrency: any thread (the event log and an atomic-guarded state).
#include "platform/events/AttributionService.h"
#include "platform/events/EventLog.h"

#include <memory>
#include <mutex>

namespace platform {

class EmbeddedAttributionService final : public AttributionService {
 public:
  EmbeddedAttributionService(std::string appId, std::shared_ptr<EventLog> log);

  void Start() override;
  bool IsStarted() const override;
  void SetCustomerUserId(const std::string& userId) override;
  void SendEvent(const std::string& name, nlohmann::ordered_json values) override;
  void LogPurchase(const PurchaseRecord& purchase) override;
  void LogAdRevenue(const AdRevenueRecord& revenue) override;

  EventLog& Log() { return *log_; }

 private:
  std::string CustomerUserId() const;

  std::string appId_;
  std::shared_ptr<EventLog> log_;
  mutable std::mutex mutex_;
  bool started_ = false;
  std::string customerUserId_;
};

}  // namespace platform
