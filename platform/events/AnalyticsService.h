#pragma once
// The analytics service: one event with named parameters. Fire and forget; any thread.
#include <nlohmann/json.hpp>

#include <string>

namespace platform {

class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;
  virtual void LogEvent(const std::string& name, nlohmann::ordered_json parameters) = 0;
};

}  // namespace platform
