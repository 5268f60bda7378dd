/*
 * Assembles the settings popup in one pass and returns its view. Build makes the card first, fills
 * it from top to bottom with rows, buttons and links at fixed offsets, and adds the view to the
 * card's root once the controls exist. The view receives the main controls through its fields,
 * while the close, privacy and contact clicks are wired here. Language changes reach the popup by
 * a separate path: a redraw hook that looks the view up when it runs.
 */
#include "game/scene/ui/SettingsPopupBuilder.h"

#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "game/economy/ShopService.h"
#include "game/localisation/LanguageChangeService.h"
#include "game/localisation/LocalisedText.h"
#include "game/scene/PopupParts.h"
#include "game/scene/SceneParts.h"
#include "game/scene/SwitchSprite.h"
#include "game/scene/ToggleButtonBuilder.h"
#include "game/scene/services/AccountPopupParts.h"
#include "game/ui/SettingsPopupView.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {

const Color kRow = Color::FromRgb(0xF2EEFF);
constexpr float kRowWidth = 780;
constexpr float kRowHeight = 132;
constexpr float kRowStep = 158;
// Offsets count down from the top of the card: rows 0 to 3 start at 240, 398, 556 and 714. The
// step of 158 leaves 26 units between rows that are 132 high.
constexpr float kFirstRow = 240;

GameObject* Row(GameObject* content, const char* name, int index, TextNames caption) {
  GameObject* row = SceneParts::Top(name, content, kFirstRow + kRowStep * static_cast<float>(index),
                                    Vector2{kRowWidth, kRowHeight});
  SceneParts::Rounded(row, kRow, 44);
  GameObject* labelObject = SceneParts::Fill("Caption", row);
  // The caption is stretched over the row, so a delta of -90 narrows it from 780 to 690 units and
  // keeps the text off the row's edges.
  labelObject->transform().SetSizeDelta(Vector2{-90, 0});
  AccountPopupParts::LocalisedLabel(labelObject, caption, 54, PopupParts::kInk, true)
      ->SetAlignment(engine::TextAnchor::MiddleLeft);
  return row;
}

// A plain toggle drawn as a switch: the off face takes the taps, the on face shows over it while on.
engine::Toggle* Switch(GameObject* row, const char* name) {
  // The offset is 780 / 2 - 130 = 260 from the row's centre, so a switch 170 wide ends at 345, 45
  // units short of the row's edge at 390.
  GameObject* root = SceneParts::Centre(name, row, Vector2{kRowWidth / 2 - 130, 0}, Vector2{170, 90});
  auto* off = root->AddComponent<engine::Image>();
  off->SetSprite(SwitchSprite::Get(false));
  GameObject* onObject = SceneParts::Fill("On", root);
  auto* on = onObject->AddComponent<engine::Image>();
  on->SetSprite(SwitchSprite::Get(true));
  // The on face lies over the off face, so it must let taps through to the graphic the toggle
  // listens on.
  on->SetRaycastTarget(false);
  auto* toggle = root->AddComponent<engine::Toggle>();
  toggle->SetTargetGraphic(off);
  toggle->SetGraphic(on);
  return toggle;
}

engine::Button* Pill(GameObject* content, const char* name, float top, float x, float width, TextNames caption,
                     Color bottom, Color upper) {
  engine::Text* label = nullptr;
  engine::Button* button = PopupParts::GreenButton(content, name, top, Vector2{width, 124}, &label, bottom, upper);
  // GreenButton is given only a distance from the top, so the sideways place is set afterwards; y
  // is negative because `top` counts downwards.
  button->transform().SetAnchoredPosition(Vector2{x, -top});
  // The caption is attached by its text name, not as a fixed string. This relies on GreenButton
  // having filled in `label`.
  label->gameObject().AddComponent<LocalisedText>()->textNames = caption;
  label->SetFontSize(50);
  return button;
}

// A quiet text link under the buttons.
engine::Button* Link(GameObject* content, const char* name, float top, float x, TextNames caption) {
  GameObject* o = SceneParts::Top(name, content, top, Vector2{370, 90}, x);
  // At alpha 0.01 the face is all but invisible, so only the label shows, yet the button still has
  // a 370 by 90 graphic as its target.
  auto* face = SceneParts::Rounded(o, Color(1, 1, 1, 0.01f), 30, true);
  auto* button = o->AddComponent<engine::Button>();
  button->SetTargetGraphic(face);
  AccountPopupParts::LocalisedLabel(SceneParts::Fill("Label", o), caption, 42, Color::FromRgb(0x7B5CFA), true);
  return button;
}

}  // namespace

SettingsPopupView* SettingsPopupBuilder::Build(GameObject& popupsRoot) {
  const AccountPopupParts::Card card =
      AccountPopupParts::Build("SettingsPopupView", popupsRoot, Vector2{900, 1250}, TextNames::SettingsText);
  GameObject* content = card.content;

  engine::Toggle* sound = Switch(Row(content, "SoundRow", 0, TextNames::SoundText), "SoundToggle");
  GameObject* musicRow = Row(content, "MusicRow", 1, TextNames::MusicText);
  // Music is a ToggleButton, not an engine Toggle like its neighbours, but it takes the same
  // offset of 260 and so lines up with them.
  ToggleButton* music = ToggleButtonBuilder::Build(*musicRow, "MusicToggle", Vector2{kRowWidth / 2 - 130, 0});
  engine::Toggle* reminders = Switch(Row(content, "NotificationRow", 2, TextNames::NotificationText), "NotificationToggle");

  GameObject* languageRow = Row(content, "LanguageRow", 3, TextNames::LanguageText);
  GameObject* languageObject = SceneParts::Centre("LanguageButton", languageRow, Vector2{kRowWidth / 2 - 170, 0},
                                                  Vector2{300, 96});
  auto* languageFace = SceneParts::Gradient(languageObject, Color::FromRgb(0x7B5CFA), Color::FromRgb(0xA98BFF), 48, true);
  auto* language = languageObject->AddComponent<engine::Button>();
  language->SetTargetGraphic(languageFace);
  SceneParts::Label(SceneParts::Fill("Label", languageObject), "", 44, Color::white, engine::TextAnchor::MiddleCenter, true);

  // Four rows take 4 * 158 = 632, so the buttons start at 240 + 632 + 30 = 902. Another row needs
  // a larger factor here, which moves the buttons and links down together.
  const float buttonsTop = kFirstRow + kRowStep * 4 + 30;
  engine::Button* login = Pill(content, "LoginButton", buttonsTop, -200, 370, TextNames::LoginText,
                               Color::FromRgb(0x23A25B), Color::FromRgb(0x5FD98A));
  engine::Button* profile = Pill(content, "ProfileButton", buttonsTop, 200, 370, TextNames::ingame265,
                                 Color::FromRgb(0xE8892B), Color::FromRgb(0xFFB454));
  engine::Button* restore = Pill(content, "RestorePurchaseButton", buttonsTop + 150, 0, 620,
                                 TextNames::RestorePurchasesText, Color::FromRgb(0x5A6FD6), Color::FromRgb(0x8B9BF0));
  engine::Button* privacy = Link(content, "PrivacyButton", buttonsTop + 170, -200, TextNames::PrivacyAndDataText);
  engine::Button* contact = Link(content, "FeedbackButton", buttonsTop + 170, 200, TextNames::ContactUsText);

  auto* popup = card.root->AddComponent<SettingsPopupView>();
  popup->languageButton = language;
  popup->soundToggle = sound;
  popup->musicToggle = music;
  popup->notificationToggle = reminders;
  popup->loginButton = login;
  popup->profileButton = profile;
  popup->restorePurchaseButton = restore;
  // Looked up once, while building: a ShopService created later does not reach this field.
  popup->shopManager = engine::FindObjectOfType<ShopService>(true);

  // The click handlers hold a Ref instead of the raw pointer and check it on each click, so a
  // click that outlives the view does nothing.
  engine::Ref<SettingsPopupView> self(popup);
  auto bind = [self](engine::Button* button, void (SettingsPopupView::*handler)()) {
    button->onClick().Add([self, handler] {
      if (SettingsPopupView* view = self.Get()) (view->*handler)();
    });
  };
  bind(AccountPopupParts::CloseButton(*content), &SettingsPopupView::OnClosePopup);
  bind(card.backdrop, &SettingsPopupView::OnClosePopup);
  bind(privacy, &SettingsPopupView::OnTermsClick);
  bind(contact, &SettingsPopupView::OnFeedbackClick);
  // This is a single slot, so building the popup again replaces the handler. The handler captures
  // nothing and finds the view when called, which makes it harmless while no view exists.
  LanguageChangeService::Redraw().settingsLanguageButton = [] {
    if (SettingsPopupView* view = SettingsPopupView::FindInstance()) view->SetLangButtonName();
  };
  return popup;
}
