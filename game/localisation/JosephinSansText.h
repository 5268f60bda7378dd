#pragma once
// Gives any label (localised or not) the font switch of FallbackText: it keeps whatever text its
// label has and re-renders it in the font of the stored language.
//
// Main thread only. Registered with the text catalogue while enabled.
#include <memory>
#include <vector>

#include "engine/render/FontAsset.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Text.h"
#include "game/localisation/ILocalisationChangedListener.h"
#include "game/core/Language.h"

class JosephinSansText : public engine::Behaviour, public ILocalisationChangedListener {
 public:
  JosephinSansText() = default;
  JosephinSansText(const JosephinSansText&) = default;

  bool isExternal = false;  // kept with the scene data; nothing reads it
  int buffer = 5;
  std::shared_ptr<engine::FontAsset> asset;
  std::shared_ptr<engine::FontAsset> fallbackAsset;
  std::shared_ptr<engine::FontAsset> fallbackAsset2;
  std::shared_ptr<engine::FontAsset> cjkAsset;
  std::vector<Language> noJLangs = {Language::BU, Language::RU, Language::UK, Language::GR};
  bool toUpwards = false;
  bool upwarded = false;

  void LocalisationChanged() override;
  void SetAssets();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;
  void VisitRefs(engine::RefVisitor& v) override {
    Behaviour::VisitRefs(v);
    v(text);
  }

 private:
  void Refresh();
  engine::Ref<engine::Text> text;
};
