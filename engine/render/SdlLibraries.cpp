/*
 * Each library starts under a function-local once_flag, so later and concurrent callers only read
 * the stored result, and a failed start is never tried again.
 */
#include "engine/render/SdlLibraries.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <mutex>

#include "engine/core/Log.h"

namespace engine {

bool SdlLibraries::EnsureFonts() {
  static std::once_flag once;
  static bool ok = false;
  std::call_once(once, [] {
    ok = TTF_Init() == 0;
    if (!ok) Log::Error("Fonts unavailable: {}", TTF_GetError());
  });
  return ok;
}

bool SdlLibraries::EnsureImages() {
  static std::once_flag once;
  static bool ok = false;
  std::call_once(once, [] {
    const int wanted = IMG_INIT_PNG | IMG_INIT_JPG;
    // IMG_Init returns a mask of the decoders it has, so PNG without JPG counts as failure.
    ok = (IMG_Init(wanted) & wanted) == wanted;
    if (!ok) Log::Error("Picture decoders unavailable: {}", IMG_GetError());
  });
  return ok;
}

}  // namespace engine
