#include "game/tracking/Tracking.h"

#include <exception>
#include <nlohmann/json.hpp>

#include "game/core/Common.h"
#include "game/core/DescriptiveError.h"
#include "platform/Services.h"

void Tracking::TrackABTest(const std::string& type, int result) {
  try {
    const auto services = platform::Services::Current();
    if (!services) return;
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    values["type"] = type;
    values["result"] = result;
    services->Attribution().SendEvent("ABTestTrack", std::move(values));
  } catch (...) {
    DescriptiveError::Log(std::current_exception(), "Tracking.TrackABTest");
  }
}

void Tracking::TrackLevelsetDownload(::Language language, const std::string& levelsetName) {
  try {
    const auto services = platform::Services::Current();
    if (!services) return;
    nlohmann::ordered_json values = nlohmann::ordered_json::object();
    values["timestamp"] = Common::Timestamp();
    values["language"] = std::string(EnumName(language));
    values["levelsetName"] = levelsetName;
    services->Attribution().SendEvent("levelsetDownload", std::move(values));
  } catch (...) {
    DescriptiveError::Log(std::current_exception(), "Tracking.TrackLevelsetDownload");
  }
}
