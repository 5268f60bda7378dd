#pragma once
// Base of the three ad executors: the ad network they drive (the process's platform services' ad
// SDK, none without services) and the answer of one result callback, once.
//
// Main thread only.
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/core/Event.h"

#include "game/ads/AdViewResult.h"
#include "game/core/BrindleBehaviour.h"

namespace platform {
class AdMediationSdk;
class Services;
}  // namespace platform

class AdObject : public BrindleBehaviour {
 public:
  using Callback = std::function<void(AdViewResult)>;

  // The empty hooks of the mediation's life cycle; nothing calls them.
  virtual void Clear() {}

  // Calls the callback (if any) with the result; a failure inside it is logged, never thrown.
  static void Answer(Callback callback, AdViewResult result, const char* where);

 protected:
  AdObject() = default;
  // A copy listens to nothing until it starts.
  AdObject(const AdObject& other) : BrindleBehaviour(other) {}

  // The ad network of the services this executor registered with (or of the current services before
  // it started); none without services.
  platform::AdMediationSdk* Sdk() const;
  // Keeps the current services for the executor's life, so its handlers are removed from the network
  // they were added to.
  platform::AdMediationSdk* Attach();

  // Adds a handler to an event of the network, removed again by StopListening.
  template <class... Args, class Handler>
  void Listen(engine::Event<Args...>& event, Handler handler) {
    const engine::EventHandle handle = event.Add(std::move(handler));
    unsubscribers.push_back([&event, handle] { event.Remove(handle); });
  }
  void StopListening();

 private:
  std::shared_ptr<platform::Services> services;
  std::vector<std::function<void()>> unsubscribers;
};
