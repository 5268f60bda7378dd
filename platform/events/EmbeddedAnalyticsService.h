#pragma once
// Analytics sink: "analytics-events.jsonl" in the data folder, one line per event with its
// "parameters". Any thread.
#include "platform/events/AnalyticsService.h"
#include "platform/events/EventLog.h"

#include <memory>

namespace platform {

class EmbeddedAnalyticsService final : public AnalyticsService {
 public:
  explicit EmbeddedAnalyticsService(std::shared_ptr<EventLog> log) : log_(std::move(log)) {}

  void LogEvent(const std::string& name, nlohmann::ordered_json parameters) override {
    log_->Record(name, nlohmann::ordered_json{{"parameters", std::move(parameters)}});
  }

  EventLog& Log() { return *log_; }

 private:
  std::shared_ptr<EventLog> log_;
};

}  // namespace platform
