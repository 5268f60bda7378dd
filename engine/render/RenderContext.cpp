/*
 * Keeps the current renderer and the clear colour in one state built on first use.
 */
#include "engine/render/RenderContext.h"

#include "engine/core/ProcessState.h"

namespace engine {
namespace {

struct State {
  std::unique_ptr<Renderer> renderer;
  NullRenderer fallback{1080, 1920};
  Color clear = Color::FromRgb(0x20242C);
};

State& S() {
  static State s;
  return s;
}

// A process reset restores the colour only; the renderer stays set.
[[maybe_unused]] const bool registered = OnProcessReset([] { S().clear = Color::FromRgb(0x20242C); });

}  // namespace

Renderer& RenderContext::renderer() { return S().renderer ? *S().renderer : S().fallback; }

// Ownership of the old renderer passes to the caller, and references obtained from renderer() last
// only as long as that object.
std::unique_ptr<Renderer> RenderContext::SetRenderer(std::unique_ptr<Renderer> renderer) {
  auto old = std::move(S().renderer);
  S().renderer = std::move(renderer);
  return old;
}

Color RenderContext::clearColor() { return S().clear; }
void RenderContext::SetClearColor(Color color) { S().clear = color; }

}  // namespace engine
