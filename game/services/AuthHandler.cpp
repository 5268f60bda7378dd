/*
 * Gives the sign-in handlers their shared result delivery and access to the platform services.
 */
#include "game/services/AuthHandler.h"

#include <stdexcept>

#include "engine/core/MainThreadQueue.h"

void AuthHandler::Report(const AuthResultCallback& callback, AuthResult result) {
  if (!callback) return;
  if (engine::IsMainThread()) return callback(result);
  // Callback and result are captured by value, since the caller's may be gone when the queue runs.
  engine::MainThreadQueue::Post([callback, result = std::move(result)] { callback(result); });
}

std::shared_ptr<platform::Services> AuthHandler::RequireServices() {
  auto services = platform::Services::Current();
  if (!services) throw std::runtime_error("No platform services to sign in with");
  return services;
}
