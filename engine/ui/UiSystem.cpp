/*
 * Registers one callback for each of the input, layout and render stages; Input::BeginFrame runs
 * before the event system's Process within a single callback, which fixes their order in the
 * frame.
 */
#include "engine/ui/UiSystem.h"

#include "engine/input/Input.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/UiRenderer.h"

namespace engine {

std::vector<Engine::SystemId> UiSystem::Install(Engine& engine) {
  return {
      engine.AddSystem(FrameStage::Input,
                       [] {
                         Input::BeginFrame();
                         EventSystem::current().Process();
                       }),
      engine.AddSystem(FrameStage::Layout, [] { LayoutRebuilder::LayoutAll(); }),
      engine.AddSystem(FrameStage::Render, [] { UiRenderer::RenderAll(); }),
  };
}

}  // namespace engine
