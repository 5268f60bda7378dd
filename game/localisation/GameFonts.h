#pragma once
// The game's font assets from the built resources: DejaVu Sans (Latin, Greek, Cyrillic), the main
// font, which falls back to Droid Sans Fallback for Chinese and Japanese characters; and the CJK font
// itself. Each is loaded once; a missing file gives the engine's default font.
//
// Main thread only.
#include <memory>

#include "engine/render/FontAsset.h"

class GameFonts {
 public:
  GameFonts() = delete;

  static std::shared_ptr<engine::FontAsset> Main();
  static std::shared_ptr<engine::FontAsset> Cjk();
};
