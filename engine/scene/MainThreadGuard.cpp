/*
 * Turns a call from another thread into a std::logic_error that names the operation and points to
 * MainThreadQueue.
 */
#include "engine/scene/MainThreadGuard.h"

#include "engine/core/MainThreadQueue.h"

#include <stdexcept>
#include <string>

namespace engine::detail {

void RequireMainThread(const char* what) {
  if (!IsMainThread()) {
    throw std::logic_error(std::string(what) + " is main-thread only; post the work through MainThreadQueue");
  }
}

}  // namespace engine::detail
