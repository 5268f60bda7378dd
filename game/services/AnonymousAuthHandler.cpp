/*
 * Signs in without a provider account: Register stores the callback, and SignIn awaits the service
 * without calling it.
 */
#include "game/services/AnonymousAuthHandler.h"

void AnonymousAuthHandler::Register(AuthResultCallback callback) { resultHandler = std::move(callback); }

engine::Task<void> AnonymousAuthHandler::SignIn(AuthResult) {
  auto services = RequireServices();
  co_await services->Auth().SignInAnonymouslyAsync();
}
