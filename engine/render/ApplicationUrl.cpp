// Application::OpenURL lives with the SDL backends: opening a link needs the window's platform.
#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <string>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"

namespace engine {
namespace {

// While this is empty, OpenURL goes on to SDL.
std::function<bool(std::string_view)>& Opener() {
  static std::function<bool(std::string_view)> opener;
  return opener;
}

[[maybe_unused]] const bool registered = OnProcessReset([] { Opener() = nullptr; });

bool AllowedScheme(std::string_view url) {
  std::string lower(url.substr(0, std::min<std::size_t>(url.size(), 8)));
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return lower.starts_with("https://") || lower.starts_with("http://") || lower.starts_with("mailto:");
}

}  // namespace

void Application::SetUrlOpener(std::function<bool(std::string_view)> opener) { Opener() = std::move(opener); }

bool Application::OpenURL(std::string_view url) {
  // Without the cast, bytes of UTF-8 text such as 0xC3 would be negative where char is signed and
  // count as control characters.
  const bool controlChars = std::any_of(url.begin(), url.end(), [](char c) { return static_cast<unsigned char>(c) < 0x20; });
  if (!AllowedScheme(url) || controlChars) {
    Log::Warning("OpenURL refused: {}", url);
    return false;
  }
  // The opener replaces SDL entirely and its result is returned as it is; it is asked only after
  // the checks above.
  if (Opener()) return Opener()(url);
  if (!SDL_WasInit(SDL_INIT_VIDEO)) {
    Log::Info("OpenURL (no window): {}", url);
    return false;
  }
  // A string_view need not end in a zero byte, which SDL_OpenURL relies on.
  const std::string copy(url);
  if (SDL_OpenURL(copy.c_str()) != 0) {
    Log::Warning("OpenURL failed for {}: {}", url, SDL_GetError());
    return false;
  }
  return true;
}

}  // namespace engine
