/*
 * Chooses the font first, then compares toUpwards, where the label belongs, with upwarded, where
 * it is now, and moves it only when they differ. Both flags belong to the caller and must be kept
 * between calls, or the label would drop again each time.
 */
#include "game/localisation/FontChoice.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

void FontChoice::Apply(engine::Text& label, Language language, const std::vector<Language>& noJLangs,
                       const Assets& assets, int buffer, bool& toUpwards, bool& upwarded) {
  std::shared_ptr<engine::FontAsset> font;
  const bool needsFallback = std::find(noJLangs.begin(), noJLangs.end(), language) != noJLangs.end();
  if (!needsFallback || !assets.fallbackAsset) {
    toUpwards = true;
    font = assets.asset;
    // The main font has no Chinese or Japanese letters.
    const bool cjk = language == Language::CH || language == Language::JPH || language == Language::JPK;
    if (cjk && assets.cjkAsset) font = assets.cjkAsset;
  } else {
    toUpwards = false;
    font = language == Language::GR ? assets.fallbackAsset : assets.fallbackAsset2;
  }
  label.SetFont(font);
  auto& rt = label.gameObject().transform();
  const engine::Vector2 p = rt.localPosition();
  // With y at 100 and buffer 5, the first main font gives 95 and later ones change nothing; a
  // fallback font then gives 100 again, provided buffer is unchanged.
  if (toUpwards && !upwarded) {
    upwarded = true;
    rt.SetLocalPosition(engine::Vector2{p.x, p.y - static_cast<float>(buffer)});
  } else if (!toUpwards && upwarded) {
    upwarded = false;
    rt.SetLocalPosition(engine::Vector2{p.x, p.y + static_cast<float>(buffer)});
  }
}
