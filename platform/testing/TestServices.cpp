/*
 * Builds services inside one temporary folder: a device gets its own data folder, while the server
 * and seed folders are common to the devices of one object.
 */
#include "platform/testing/TestServices.h"

#include "engine/core/DateTime.h"

namespace platform::testing {

TestServices::TestServices(nlohmann::json settings)
    : clock_(std::make_shared<engine::ManualTimeSource>(engine::DateTime::FromUnixMilliseconds(1'750'000'000'000))) {
  // Installed before the services are made, so time read through the time source during their
  // construction is already manual.
  engine::SetTimeSource(clock_);
  services_ = Make("device", std::move(settings));
}

TestServices::~TestServices() {
  services_.reset();
  engine::SetTimeSource(nullptr);
}

std::shared_ptr<Services> TestServices::SecondDevice(nlohmann::json settings) {
  // The counter rises before use, so the first extra device is "device1" beside the main "device".
  return Make("device" + std::to_string(++devices_), std::move(settings));
}

std::shared_ptr<Services> TestServices::Make(const std::string& device, nlohmann::json settings) {
  nlohmann::json all{{"databaseDelaySeconds", 0}, {"sdkDelaySeconds", 0}, {"timeoutSeconds", 5},
                     {"passwordHashIterations", 1000}, {"boardFiller", {{"players", 0}}}};
  // Replaces whole top-level keys: a passed "boardFiller" object takes the place of the default
  // one, without merging.
  if (settings.is_object()) all.update(settings);
  ServicesOptions options;
  options.dataDir = folder_ / device;
  options.serverDir = ServerDir();
  options.defaultSeedDir = folder_ / "seed";
  options.settings = std::move(all);
  return std::make_shared<Services>(std::move(options));
}

}  // namespace platform::testing
