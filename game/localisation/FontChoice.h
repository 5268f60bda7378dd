#pragma once
// The font switch that FallbackText and JosephinSansText share: which of their assets the stored
// language takes, and the 5-unit drop of a label that uses the main font (moved once, never twice).
#include <memory>
#include <vector>

#include "engine/render/FontAsset.h"
#include "engine/ui/Text.h"
#include "game/core/Language.h"

class FontChoice {
 public:
  struct Assets {
    const std::shared_ptr<engine::FontAsset>& asset;
    const std::shared_ptr<engine::FontAsset>& fallbackAsset;
    const std::shared_ptr<engine::FontAsset>& fallbackAsset2;
    const std::shared_ptr<engine::FontAsset>& cjkAsset;
  };

  // Gives `label` the font for `language`; sets `toUpwards` when it is the main font and moves the
  // label `buffer` units down (main font) or back up (fallback font) when it is not there yet.
  static void Apply(engine::Text& label, Language language, const std::vector<Language>& noJLangs,
                    const Assets& assets, int buffer, bool& toUpwards, bool& upwarded);
};
