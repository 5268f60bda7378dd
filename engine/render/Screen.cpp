/*
 * Answers screen queries from the current renderer, with a safe area that can be overridden and a
 * sleep setting passed on to SDL.
 */
#include "engine/render/Screen.h"

#include <SDL.h>

#include <optional>

#include "engine/core/ProcessState.h"
#include "engine/render/RenderContext.h"

namespace engine {
namespace {

// Empty means no override: safeArea() then follows the renderer's size on each call.
std::optional<Rect>& SafeArea() {
  static std::optional<Rect> area;
  return area;
}
int sleepTimeoutValue = SleepTimeout::SystemSetting;

[[maybe_unused]] const bool registered = OnProcessReset([] {
  SafeArea().reset();
  sleepTimeoutValue = SleepTimeout::SystemSetting;
});

}  // namespace

int Screen::width() { return RenderContext::renderer().width(); }
int Screen::height() { return RenderContext::renderer().height(); }
// Scales with the output height: 960 pixels give 160, 1920 give 320.
float Screen::dpi() { return 160.f * static_cast<float>(height()) / 960.f; }

Rect Screen::safeArea() {
  if (SafeArea()) return *SafeArea();
  return Rect(0, 0, static_cast<float>(width()), static_cast<float>(height()));
}
void Screen::SetSafeArea(const Rect& area) { SafeArea() = area; }
void Screen::ClearSafeArea() { SafeArea().reset(); }

int Screen::sleepTimeout() { return sleepTimeoutValue; }
void Screen::SetSleepTimeout(int value) {
  sleepTimeoutValue = value;
  // Without SDL's video part running, the value is only stored. Anything but NeverSleep lets the
  // screen saver run again.
  if (SDL_WasInit(SDL_INIT_VIDEO)) {
    if (value == SleepTimeout::NeverSleep) SDL_DisableScreenSaver();
    else SDL_EnableScreenSaver();
  }
}

}  // namespace engine
