/*
 * Fills the sign-in card with a description, a column of provider buttons and a restore button.
 * ProviderButton makes one entry of the column and returns its button and check mark as a pair,
 * which Build then spreads over the matching fields of RegisterPopupView. No click handler is
 * attached and no sign-in state is read here; the view gets the finished parts to work with.
 */
#include "game/scene/services/RegisterPopupBuilder.h"

#include "engine/ui/LayoutElement.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/scene/SceneParts.h"
#include "game/scene/services/AccountPopupParts.h"
#include "game/services/RegisterPopupView.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {

const Color kInk = Color::FromRgb(0x3D3A5C);
const Color kMuted = Color::FromRgb(0x6E6A8E);
// The pill's radius, the layout size and the place of the check mark are all worked out from this
// size.
constexpr Vector2 kButtonSize{780, 140};

// Plain pointers into the popup's tree; the struct owns neither object and only carries them from
// ProviderButton to Build.
struct KindButton {
  engine::Button* button = nullptr;
  GameObject* checkMark = nullptr;
};

// A provider button of the column: a gradient pill with its caption and, at its left end, the check
// mark that tells this kind was the last sign-in.
KindButton ProviderButton(const char* name, GameObject* column, TextNames caption, Color bottom, Color top) {
  GameObject* o = GameObject::Create(name, column);
  // The size is given twice: on the rect itself and, through the LayoutElement, as the preferred
  // size that a layout group asks for.
  o->transform().SetSizeDelta(kButtonSize);
  auto* element = o->AddComponent<engine::LayoutElement>();
  element->SetPreferredWidth(kButtonSize.x);
  element->SetPreferredHeight(kButtonSize.y);
  // The shadow is a copy of the pill moved down by 10, in the button's lower colour at 60 percent
  // brightness and partly clear. A red of 58 out of 255, for example, becomes about 35.
  GameObject* shadow = SceneParts::Fill("Shadow", o);
  shadow->transform().SetAnchoredPosition(Vector2{0, -10});
  SceneParts::Rounded(shadow, Color(bottom.r * 0.6f, bottom.g * 0.6f, bottom.b * 0.6f, 0.45f), kButtonSize.y / 2);
  // The face is a child of the button object and takes the taps for it. A radius of half the
  // height, 70, turns the rectangle into a pill.
  auto* face = SceneParts::Gradient(SceneParts::Fill("Face", o), bottom, top, kButtonSize.y / 2, true);
  auto* button = o->AddComponent<engine::Button>();
  button->SetTargetGraphic(face);
  // The caption, centred, keeps clear of the check mark at the left end.
  GameObject* label = SceneParts::Fill("Label", o, 0);
  label->transform().SetSizeDelta(Vector2{-240, 0});
  AccountPopupParts::LocalisedLabel(label, caption, 42, Color::white, true)
      ->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);

  // The centre lies 78 in from the left end, at x = -390 + 78 = -312. With a width of 92 the mark
  // begins 32 from the pill's edge.
  GameObject* mark = SceneParts::Centre("CheckMark", o, Vector2{-kButtonSize.x / 2 + 78, 0}, Vector2{92, 92});
  auto* ring = SceneParts::Rounded(mark, Color::white, 46);
  ring->SetKind(engine::Shape::Kind::Circle);
  // The inset of 10 on each side leaves a white rim around the green dot: 92 - 20 = 72 across,
  // hence the radius of 36.
  GameObject* dot = SceneParts::Fill("Dot", mark, 10);
  SceneParts::Rounded(dot, Color::FromRgb(0x2FB36B), 36)->SetKind(engine::Shape::Kind::Circle);
  SceneParts::Label(SceneParts::Fill("Tick", dot), "\u2714", 48, Color::white, engine::TextAnchor::MiddleCenter, true);
  // Starts hidden on each button, so no kind is marked until something switches a mark on.
  mark->SetActive(false);
  return {button, mark};
}

}  // namespace

RegisterPopupView* RegisterPopupBuilder::Build(GameObject& popupsRoot) {
  const AccountPopupParts::Card card =
      AccountPopupParts::Build("RegisterPopupView", popupsRoot, Vector2{940, 1120}, TextNames::LoginText);
  // Below the header's sun and gold.
  card.content->transform().SetAnchoredPosition(Vector2{0, -90});
  GameObject* content = card.content;

  GameObject* description = SceneParts::Top("Description", content, 215, Vector2{800, 160});
  auto* text = AccountPopupParts::LocalisedLabel(description, TextNames::signin_desc1, 42, kMuted, false);
  // The description may run over several lines within its 800 units of width.
  text->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);

  GameObject* column = SceneParts::Top("Providers", content, 400, Vector2{820, 500});
  // The column shows the buttons in the order in which they are created below, with a spacing of
  // 34.
  SceneParts::KeepSizes(column->AddComponent<engine::VerticalLayoutGroup>(), engine::TextAnchor::UpperCenter, 34);
  const KindButton google = ProviderButton("GoogleButton", column, TextNames::signin_desc2, Color::FromRgb(0x3A73D9),
                                           Color::FromRgb(0x6FA2F2));
  const KindButton apple =
      ProviderButton("AppleButton", column, TextNames::ingame263, Color::FromRgb(0x1E1E24), Color::FromRgb(0x4A4A55));
  const KindButton facebook = ProviderButton("FacebookButton", column, TextNames::FacebookLoginText,
                                             Color::FromRgb(0x3B4F9A), Color::FromRgb(0x6478C8));
  const KindButton anonymous = ProviderButton("AnonymousButton", column, TextNames::signin_desc3,
                                              Color::FromRgb(0x8C6BF0), Color::FromRgb(0xB49BFF));

  GameObject* restore = SceneParts::Top("RestoreButton", content, 935, Vector2{560, 120});
  auto* restoreFace = SceneParts::Rounded(restore, Color::FromRgb(0xF2EEFF), 60, true);
  auto* restoreButton = restore->AddComponent<engine::Button>();
  restoreButton->SetTargetGraphic(restoreFace);
  AccountPopupParts::LocalisedLabel(SceneParts::Fill("Label", restore), TextNames::ingame264, 40, kInk, true);

  // Each button must go to the field of its own kind together with its check mark; the types are
  // the same, so a mix-up would still compile.
  auto* popup = card.root->AddComponent<RegisterPopupView>();
  popup->googleConnectButton = google.button;
  popup->appleConnectButton = apple.button;
  popup->fbConnectButton = facebook.button;
  popup->anonButton = anonymous.button;
  popup->googleCheckMark = google.checkMark;
  popup->appleCheckMark = apple.checkMark;
  popup->fbCheckMark = facebook.checkMark;
  popup->anonCheckMark = anonymous.checkMark;
  popup->buttonRestore = restoreButton;
  popup->closeButton = AccountPopupParts::CloseButton(*content);
  return popup;
}
