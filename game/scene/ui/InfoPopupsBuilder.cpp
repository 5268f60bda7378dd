/*
 * Builds two popups on the shared account card and one full screen of its own, each with a round
 * glyph badge. Badge and Action supply the parts they have in common, and the view component is
 * added once most of its parts exist. The terms popup and the connection screen hand their buttons
 * to the view, while the tutorial popup connects its button here. Some parts start at a reduced or
 * zero scale and stay so until other code scales them up.
 */
#include "game/scene/ui/InfoPopupsBuilder.h"

#include "engine/ui/Shape.h"
#include "game/core/GameScreen.h"
#include "game/localisation/LocalisedText.h"
#include "game/scene/PopupParts.h"
#include "game/scene/SceneParts.h"
#include "game/scene/services/AccountPopupParts.h"
#include "game/ui/OpenHyperlinks.h"
#include "game/ui/RequireInternetConnectionView.h"
#include "game/ui/TermsAndConditionView.h"
#include "game/ui/TutorialCompleteView.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {

// A round badge with a glyph, centred `top` below the parent's top edge.
GameObject* Badge(GameObject* parent, const char* name, float top, float diameter, Color bottom, Color upper,
                  const char* glyph) {
  // The glyph is sized from the badge, 0.55 of the diameter, so a badge of 220 gets a font size of
  // 121. Half the diameter as corner radius goes with the circle kind set below.
  GameObject* badge = SceneParts::Top(name, parent, top, Vector2{diameter, diameter});
  auto* disc = SceneParts::Gradient(badge, bottom, upper, diameter / 2);
  disc->SetKind(engine::Shape::Kind::Circle);
  SceneParts::Label(SceneParts::Fill("Glyph", badge), glyph, diameter * 0.55f, Color::white,
                    engine::TextAnchor::MiddleCenter, true);
  return badge;
}

engine::Button* Action(GameObject* content, const char* name, float top, TextNames caption) {
  // GreenButton hands the caption back through its last argument. The pointer is used right after
  // the call without a check, so this relies on the button always having a label.
  engine::Text* label = nullptr;
  engine::Button* button = PopupParts::GreenButton(content, name, top, Vector2{560, 140}, &label);
  label->gameObject().AddComponent<LocalisedText>()->textNames = caption;
  return button;
}

}  // namespace

TermsAndConditionView* InfoPopupsBuilder::BuildTerms(GameObject& popupsRoot) {
  const AccountPopupParts::Card card =
      AccountPopupParts::Build("TermsAndConditionView", popupsRoot, Vector2{880, 1000}, TextNames::PrivacyAndDataText);
  GameObject* content = card.content;
  GameObject* icon = Badge(content, "Icon", 240, 220, Color::FromRgb(0x5A6FD6), Color::FromRgb(0x8B9BF0), "\u2714");
  // At scale zero the icon is present but invisible, and so is the accept button further down. The
  // view receives both, and the popup cannot be accepted by a tap until the button has been scaled
  // up.
  icon->transform().SetLocalScale(Vector2{0, 0});
  GameObject* textObject = SceneParts::Top("TermsText", content, 490, Vector2{760, 250});
  auto* terms = SceneParts::Label(textObject, "", 46, PopupParts::kInk, engine::TextAnchor::MiddleCenter, false);
  // Rich text lets the terms carry markup inside the string, which is still empty here.
  terms->SetSupportRichText(true);
  terms->SetRaycastTarget(true);  // the link handler takes the taps on the text
  // Bound to the same text object that receives the taps, so the handler and the text it reads
  // belong together.
  textObject->AddComponent<OpenHyperlinks>()->text = terms;
  engine::Button* accept = Action(content, "AcceptButton", 800, TextNames::AcceptAndPlayText);
  accept->transform().SetLocalScale(Vector2{0, 0});

  auto* popup = card.root->AddComponent<TermsAndConditionView>();
  popup->acceptButton = accept;
  popup->termsText = terms;
  popup->icon = &icon->transform();
  return popup;
}

TutorialCompleteView* InfoPopupsBuilder::BuildTutorialComplete(GameObject& popupsRoot) {
  const AccountPopupParts::Card card =
      AccountPopupParts::Build("TutorialCompleteView", popupsRoot, Vector2{860, 940}, TextNames::CongratulationsText);
  GameObject* content = card.content;
  Badge(content, "Icon", 225, 190, Color::FromRgb(0xE8892B), Color::FromRgb(0xFFC533), "\u2605");
  auto* popup = card.root->AddComponent<TutorialCompleteView>();
  // The three lines start empty and are stored on the popup directly, which is why the component
  // is added before them.
  popup->text1 = SceneParts::Label(SceneParts::Top("Text1", content, 440, Vector2{760, 100}), "", 66,
                                   PopupParts::kInk, engine::TextAnchor::MiddleCenter, true);
  popup->text2 = SceneParts::Label(SceneParts::Top("Text2", content, 545, Vector2{760, 80}), "", 48,
                                   PopupParts::kInk, engine::TextAnchor::MiddleCenter, false);
  popup->text3 = SceneParts::Label(SceneParts::Top("Text3", content, 625, Vector2{760, 80}), "", 48,
                                   PopupParts::kMuted, engine::TextAnchor::MiddleCenter, false);
  engine::Button* ok = Action(content, "OkButton", 760, TextNames::OKText);
  // The handler holds a Ref and not the bare pointer. Get is checked on each click, so a click
  // that comes after the view is gone does nothing.
  engine::Ref<TutorialCompleteView> self(popup);
  auto close = [self] {
    if (TutorialCompleteView* view = self.Get()) view->OnClosePopup();
  };
  ok->onClick().Add(close);
  return popup;
}

RequireInternetConnectionView* InfoPopupsBuilder::BuildInternetScreen(GameObject& screensRoot) {
  GameObject* root = SceneParts::Fill("RequireInternetConnectionView", &screensRoot);
  // Switched off while it is being put together and on again at the end, so the view's fields are
  // already set when the screen becomes active.
  root->SetActive(false);
  root->AddComponent<GameScreen>();
  auto* shade = SceneParts::Gradient(root, Color::FromRgb(0x1B1640), Color::FromRgb(0x4A3C9C), 0, true);
  shade->SetRaycastTarget(true);  // nothing under the screen takes a tap
  GameObject* content = SceneParts::Centre("Content", root, Vector2{0, -60}, Vector2{900, 1100});
  // The content starts at half size, while the shade on the root covers the full screen from the
  // start.
  content->transform().SetLocalScale(Vector2{0.5f, 0.5f});
  GameObject* icon = Badge(content, "NoInternetIcon", 60, 320, Color::FromRgb(0xE0475B), Color::FromRgb(0xFF8A7A), "!");
  GameObject* title = SceneParts::Top("Title", content, 470, Vector2{860, 120});
  AccountPopupParts::LocalisedLabel(title, TextNames::ConnectionText1, 70, Color::white, true);
  GameObject* body = SceneParts::Top("Body", content, 600, Vector2{800, 200});
  AccountPopupParts::LocalisedLabel(body, TextNames::ConnectionText2, 50, Color::FromRgb(0xD9D3FF), false);

  auto* view = root->AddComponent<RequireInternetConnectionView>();
  // Placed on the root and not on the content, so the scale of the content does not affect it.
  view->closeButton = PopupParts::CloseButton(root, 180);
  view->noInternetIcon = icon;
  // Must stay after the assignments above. The screen is returned with its own active flag on,
  // unlike the leaderboard popup, which is returned switched off.
  root->SetActive(true);
  return view;
}
