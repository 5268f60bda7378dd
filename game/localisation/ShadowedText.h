#pragma once
// A localised label with a drop shadow of its own: at start it clones its object under the same
// parent (drawn in front, 3 units left and up) to carry the text, and turns its own label into the
// grey shadow. Both follow language changes.
//
// Main thread only.
#include <memory>
#include <vector>

#include "engine/render/Color.h"
#include "engine/render/FontAsset.h"
#include "game/core/Language.h"
#include "game/localisation/LocalisedText.h"

class ShadowedText : public LocalisedText {
 public:
  ShadowedText() = default;
  ShadowedText(const ShadowedText&) = default;

  // Set on the copy that carries the front text.
  bool IsSecondary = false;
  engine::Color shadowColor{0.282353f, 0.282353f, 0.282353f, 1.f};
  std::shared_ptr<engine::FontAsset> asset;
  std::shared_ptr<engine::FontAsset> fallbackAsset;
  int buffer = 2;  // kept with the scene data; nothing reads it
  std::vector<Language> noJLangs = {Language::BU, Language::RU, Language::UK, Language::GR};

  void LocalisationChanged() override;
  void SetText() override;
  void SetAssets();

  engine::Text* shadowLabel() const { return shadow.Get(); }
  engine::Text* frontLabel() const { return text.Get(); }

 protected:
  void Start() override;
  void OnEnable() override;
  void VisitRefs(engine::RefVisitor& v) override {
    LocalisedText::VisitRefs(v);
    v(shadow, text);
  }

 private:
  engine::Ref<engine::Text> shadow;
  engine::Ref<engine::Text> text;
};
