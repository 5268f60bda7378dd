#include "game/localisation/LanguageButtonView.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "engine/scene/GameObject.h"
#include "game/localisation/LanguageUtil.h"

void LanguageButtonView::Awake() { text = gameObject().GetComponentInChildren<engine::Text>(true); }

void LanguageButtonView::OnEnable() { Listen(); }

// Also run by SetLanguage: a button made and set up while its popup is being switched on is set up
// before its own OnEnable, and its toggle must already report to it.
void LanguageButtonView::Listen() {
  if (auto* toggle = selectButton.Get(); toggle && !listening) {
    toggleHandle = toggle->onValueChanged().Add([this](bool isOn) { OnSelectButtonValueChanged(isOn); });
    listening = true;
  }
}

void LanguageButtonView::OnDisable() {
  if (auto* toggle = selectButton.Get(); toggle && listening) toggle->onValueChanged().Remove(toggleHandle);
  listening = false;
}

void LanguageButtonView::SetLanguage(::Language language) {
  buttonLanguage = language;
  if (!text) Awake();  // a button set up before its first activation
  Listen();
  if (auto* label = text.Get()) {
    std::string name;
    try {
      name = LanguageUtil::GetNativeLanguageName(language);
    } catch (const std::exception&) {
    }
    label->SetText(name);
  }
  const std::string languageName(EnumName(language));
  auto texture = engine::Resources::LoadTexture("UI/Flags/" + languageName);
  if (!texture) {
    engine::Log::Warning(languageName);
    return;
  }
  if (auto* image = flag.Get()) image->SetSprite(CreateSprite(std::move(texture)));
}

std::shared_ptr<engine::Sprite> LanguageButtonView::CreateSprite(std::shared_ptr<engine::Texture> texture) {
  const float width = static_cast<float>(texture->width());
  const float height = static_cast<float>(texture->height());
  return engine::Sprite::Create(std::move(texture), engine::RectF{0, 0, width, height}, engine::PointF{0.5f, 0.5f});
}

void LanguageButtonView::OnSelectButtonValueChanged(bool isSelected) {
  if (isSelected) LanguageChanged.Invoke(buttonLanguage);
}
