#pragma once
// A test's device: temporary data and server folders, a manual time source, and platform::Services
// with no delays (time-outs of 5 s of manual time) and cheap password hashes. A second device on the
// same server is made with SecondDevice(). Await blocks on a task (tests only; never the game).
#include "engine/core/Task.h"
#include "engine/core/TimeSource.h"
#include "platform/Services.h"
#include "platform/testing/TempFolder.h"

#include <memory>

namespace platform::testing {

class TestServices {
 public:
  explicit TestServices(nlohmann::json settings = nlohmann::json::object());
  ~TestServices();

  Services& operator*() { return *services_; }
  Services* operator->() { return services_.get(); }
  std::shared_ptr<Services> SecondDevice(nlohmann::json settings = nlohmann::json::object());

  engine::ManualTimeSource& Clock() { return *clock_; }
  const TempFolder& Folder() const { return folder_; }
  std::filesystem::path ServerDir() const { return folder_ / "server"; }

 private:
  std::shared_ptr<Services> Make(const std::string& device, nlohmann::json settings);

  TempFolder folder_;
  std::shared_ptr<engine::ManualTimeSource> clock_;
  std::shared_ptr<Services> services_;
  int devices_ = 0;
};

template <typename T>
T Await(const engine::Task<T>& task) {
  task.Wait();
  return task.Result();
}

}  // namespace platform::testing
