#pragma once
// Fault injection for one embedded service, set by tests (and by the app for manual trials):
// offline (calls never reach the server and fault when their time-out passes), an extra delay
// before every completion, an error every call faults with while it is set, and a number of next
// calls that fault. Thread-safe: tests set it on the main thread while service threads read it.
#include <mutex>
#include <optional>
#include <string>

namespace platform {

class FaultPlan {
 public:
  struct Faults {
    bool offline = false;
    double extraDelaySeconds = 0;
    std::optional<std::string> error;
  };

  void SetOffline(bool offline);
  void SetExtraDelay(double seconds);
  void SetError(std::optional<std::string> message);
  void FailNext(int count, std::string message);
  void Reset();

  // The faults that apply to the call being made now (consumes one of FailNext's calls).
  Faults TakeForCall();

 private:
  std::mutex mutex_;
  Faults faults_;
  int failNextCount_ = 0;
  std::string failNextMessage_;
};

}  // namespace platform
