#include "engine/render/SoftwareRenderer.h"

#include <SDL.h>

#include "engine/core/Log.h"

namespace engine {

SoftwareRenderer::SoftwareRenderer(int width, int height) : width_(width), height_(height) {
  surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* r = surface_ ? SDL_CreateSoftwareRenderer(surface_) : nullptr;
  if (!r) Log::Error("Software surface unavailable: {}", SDL_GetError());
  Attach(r);
}

SoftwareRenderer::~SoftwareRenderer() {
  // The renderer draws into the surface, so it goes first.
  DestroyRenderer();
  if (surface_) SDL_FreeSurface(surface_);
}

}  // namespace engine
