#pragma once
// One flag button of the language picker: the language's native name and flag on a toggle; raises
// LanguageChanged when its toggle turns on.
#include <memory>

#include "engine/core/Event.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "game/core/Language.h"

class LanguageButtonView : public engine::Behaviour {
 public:
  LanguageButtonView() = default;
  // A copy starts without the original's toggle listener.
  LanguageButtonView(const LanguageButtonView& other)
      : engine::Behaviour(other), selectButton(other.selectButton), text(other.text), flag(other.flag),
        buttonLanguage(other.buttonLanguage) {}

  // Scene data.
  engine::Ref<engine::Toggle> selectButton;
  engine::Ref<engine::Text> text;  // the first label among the children, found on creation
  engine::Ref<engine::Image> flag;
  ::Language buttonLanguage = ::Language::AZ;
  engine::Event<::Language> LanguageChanged;

  // Shows the language: its native name and the flag "UI/Flags/{name}" (a missing flag is logged
  // with the language's name and leaves the picture as it is).
  void SetLanguage(::Language language);
  // The whole texture as a picture, pivot at its centre.
  static std::shared_ptr<engine::Sprite> CreateSprite(std::shared_ptr<engine::Texture> texture);
  void OnSelectButtonValueChanged(bool isSelected);

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void VisitRefs(engine::RefVisitor& v) override {
    engine::Behaviour::VisitRefs(v);
    v(selectButton, text, flag);
  }

 private:
  void Listen();
  engine::EventHandle toggleHandle{};
  bool listening = false;
};
