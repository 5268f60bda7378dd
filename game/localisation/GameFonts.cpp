/*
 * Keeps each font in a file-level pointer from its first request on, and drops both on a process
 * reset so that the next request loads them again.
 */
#include "game/localisation/GameFonts.h"

#include "engine/core/ProcessState.h"

namespace {
std::shared_ptr<engine::FontAsset> main;
std::shared_ptr<engine::FontAsset> cjk;

[[maybe_unused]] const bool registered = engine::OnProcessReset([] {
  main.reset();
  cjk.reset();
});
}  // namespace

std::shared_ptr<engine::FontAsset> GameFonts::Cjk() {
  if (!cjk) cjk = engine::FontAsset::Load("Fonts/DroidSansFallback");
  if (!cjk) cjk = engine::FontAsset::Default();
  return cjk;
}

std::shared_ptr<engine::FontAsset> GameFonts::Main() {
  if (!main) {
    main = engine::FontAsset::Load("Fonts/DejaVuSans");
    if (main) {
      // Attached only in the call that loads the font, so repeated calls do not add it twice.
      if (auto fallback = engine::FontAsset::Load("Fonts/DroidSansFallback")) main->fallbacks.push_back(fallback);
    } else {
      main = engine::FontAsset::Default();
    }
  }
  return main;
}
