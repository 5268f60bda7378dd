/*
 * Opens an SDL window, gives it a renderer and hands that to the base class, which the size
 * queries and presenting then reach through sdl(). Construction reports failure through the log
 * and ok() rather than by throwing.
 */
#include "engine/render/WindowRenderer.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {

WindowRenderer::WindowRenderer(const std::string& title, int width, int height) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Log::Error("No video: {}", SDL_GetError());
    return;
  }
  // SDL reads this hint when a texture is created, so it has to be set before the first one.
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  // Touches and the mouse arrive as themselves; SDL's copies of one as the other are not wanted.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  // Android's back button then arrives as a key event instead of closing the activity.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                             SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) {
    Log::Error("No window: {}", SDL_GetError());
    return;
  }
  SDL_Renderer* r = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  if (!r) {
    Log::Warning("No accelerated renderer ({}); drawing in software", SDL_GetError());
    r = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
  }
  if (!r) Log::Error("No renderer: {}", SDL_GetError());
  Attach(r);
}

// This cannot be left to the base destructor, which runs only after this body has already
// destroyed the window.
WindowRenderer::~WindowRenderer() {
  // The renderer belongs to the window, so it goes first.
  DestroyRenderer();
  if (window_) SDL_DestroyWindow(window_);
}

// Measured in output pixels, which can exceed the window's size on high-density displays; 0
// without a renderer.
int WindowRenderer::width() const {
  int w = 0, h = 0;
  if (sdl()) SDL_GetRendererOutputSize(sdl(), &w, &h);
  return w;
}

int WindowRenderer::height() const {
  int w = 0, h = 0;
  if (sdl()) SDL_GetRendererOutputSize(sdl(), &w, &h);
  return h;
}

void WindowRenderer::Present() { SDL_RenderPresent(sdl()); }

}  // namespace engine
