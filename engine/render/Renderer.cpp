/*
 * Carries out a requested frame capture, at most once per request.
 */
#include "engine/render/Renderer.h"

#include "engine/core/Log.h"

namespace engine {

void Renderer::WritePendingCapture() {
  if (!pendingCapture_) return;
  const std::string path = std::move(*pendingCapture_);
  // Moving the path out leaves the optional set, so without this each later call would capture
  // again.
  pendingCapture_.reset();
  auto frame = Capture();
  if (!frame || !frame->EncodeToPNG(path)) Log::Warning("Screen capture not written: {}", path);
}

}  // namespace engine
