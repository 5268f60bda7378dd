#pragma once
// The scene is main-thread only: other threads post work through MainThreadQueue. The entry points
// that change the scene call this, so a worker touching it fails loudly instead of racing.
namespace engine::detail {

// Throws std::logic_error naming `what` when called off the main thread.
void RequireMainThread(const char* what);

}  // namespace engine::detail
