#pragma once
// A localised label that switches its font for the languages the main font serves badly and can
// set its last word smaller on a line of its own. Bulgarian, Russian and Ukrainian use
// `fallbackAsset2`, Greek `fallbackAsset`; Chinese and Japanese use `cjkAsset` when it is set; every
// other language the main `asset`, with the label `buffer` units lower. The stored language decides.
// A text given from outside (SetText(string)) is kept across language changes; the font still follows.
//
// Main thread only.
#include <memory>
#include <string>
#include <vector>

#include "engine/render/FontAsset.h"
#include "game/core/Language.h"
#include "game/localisation/LocalisedText.h"

class FallbackText : public LocalisedText {
 public:
  FallbackText() = default;
  FallbackText(const FallbackText&) = default;

  bool isExternal = false;
  int buffer = 5;
  bool overrideSizeLowLines = false;
  float lowLineRatio = 0.65f;
  std::shared_ptr<engine::FontAsset> asset;
  std::shared_ptr<engine::FontAsset> fallbackAsset;
  std::shared_ptr<engine::FontAsset> fallbackAsset2;
  std::shared_ptr<engine::FontAsset> cjkAsset;
  std::vector<Language> noJLangs = {Language::BU, Language::RU, Language::UK, Language::GR};
  bool toUpwards = false;
  bool upwarded = false;

  void LocalisationChanged() override;
  // Re-shows the localised text, unless an outside text is shown.
  void SetText() override;
  // Shows an outside text; the label is no longer localised.
  void SetText(std::string str);
  // "head\n<size=N>last</size>" with N the font size times `lowLineRatio`; an empty or all-blank
  // text, or one without a blank, comes back unchanged.
  std::string WrapWord(const std::string& input);
  void SetAssets();

  bool isSizeOverrided() const { return _isSizeOverrided; }

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  bool _isSizeOverrided = false;
};
