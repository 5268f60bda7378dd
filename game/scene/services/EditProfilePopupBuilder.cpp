/*
 * Lays out the profile card from top to bottom on the frame that AccountPopupParts provides: name
 * caption and field, avatar caption and grid, confirm button. The grid is left empty; the view
 * receives its transform together with a hidden avatar to fill it from. EditProfilePopupView is
 * added last and gets pointers to the finished parts, and no click handler is attached here.
 */
#include "game/scene/services/EditProfilePopupBuilder.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"
#include "game/scene/SceneParts.h"
#include "game/scene/UserAvatarBuilder.h"
#include "game/scene/services/AccountPopupParts.h"
#include "game/services/EditProfilePopupView.h"
#include "game/ui/UserAvatar.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {

const Color kInk = Color::FromRgb(0x3D3A5C);
const Color kMuted = Color::FromRgb(0x8A87A8);
const Color kField = Color::FromRgb(0xF2EEFF);
// Used for the grid cells and for the avatar template alike, so an avatar made from the template
// fits its cell.
constexpr float kAvatarSize = 148;

// Builds the field's face and its two texts, then connects them to the input component, which
// needs both: one for the typed name and one for the placeholder.
engine::InputField* NameField(GameObject* content) {
  GameObject* field = SceneParts::Top("NameField", content, 285, Vector2{800, 130});
  auto* face = SceneParts::Rounded(field, kField, 40, true);
  auto* input = field->AddComponent<engine::InputField>();
  input->SetTargetGraphic(face);
  input->SetContentType(engine::InputField::ContentType::Name);
  // Limits the input to 30 characters.
  input->SetCharacterLimit(30);
  GameObject* placeholderObject = SceneParts::Fill("Placeholder", field);
  // The stretched text is 70 narrower than the field, 35 on either side. The typed text below uses
  // the same inset and alignment, so both start at the same place.
  placeholderObject->transform().SetSizeDelta(Vector2{-70, 0});
  auto* placeholder = AccountPopupParts::LocalisedLabel(placeholderObject, TextNames::ingame266, 50, kMuted, false);
  placeholder->SetFontStyle(engine::FontStyle::Italic);
  placeholder->SetAlignment(engine::TextAnchor::MiddleLeft);
  GameObject* typedObject = SceneParts::Fill("Text", field);
  typedObject->transform().SetSizeDelta(Vector2{-70, 0});
  auto* typed = SceneParts::Label(typedObject, "", 54, kInk, engine::TextAnchor::MiddleLeft, true);
  input->SetTextComponent(typed);
  input->SetPlaceholder(placeholder);
  return input;
}

}  // namespace

EditProfilePopupView* EditProfilePopupBuilder::Build(GameObject& popupsRoot) {
  const AccountPopupParts::Card card =
      AccountPopupParts::Build("EditProfilePopupView", popupsRoot, Vector2{960, 1400}, TextNames::ingame265);
  GameObject* content = card.content;
  // Below the header's sun and gold.
  content->transform().SetAnchoredPosition(Vector2{0, -110});

  GameObject* nameCaption = SceneParts::Top("NameCaption", content, 210, Vector2{800, 70});
  AccountPopupParts::LocalisedLabel(nameCaption, TextNames::ingame266, 40, kMuted, true)
      ->SetAlignment(engine::TextAnchor::MiddleLeft);
  engine::InputField* field = NameField(content);

  GameObject* avatarCaption = SceneParts::Top("AvatarCaption", content, 440, Vector2{800, 70});
  AccountPopupParts::LocalisedLabel(avatarCaption, TextNames::ingame267, 40, kMuted, true)
      ->SetAlignment(engine::TextAnchor::MiddleLeft);

  // The avatar grid scrolls inside a masked view.
  GameObject* scrollObject = SceneParts::Top("AvatarScroll", content, 520, Vector2{880, 650});
  auto* scroll = scrollObject->AddComponent<engine::ScrollRect>();
  // Leaves only vertical scrolling.
  scroll->SetHorizontal(false);
  GameObject* viewport = SceneParts::Fill("Viewport", scrollObject);
  viewport->AddComponent<engine::RectMask2D>();
  SceneParts::Rounded(viewport, Color(1, 1, 1, 0.01f), 0, true);  // drags start anywhere in the view
  GameObject* grid = GameObject::Create("Avatars", viewport);
  auto& grt = grid->transform();
  // Anchored along the top edge of the viewport with the pivot at the top, the grid takes the
  // viewport's width and grows downwards as rows are added. Its own height starts at zero and is
  // left to the ContentSizeFitter.
  grt.SetAnchors(Vector2{0, 1}, Vector2{1, 1});
  grt.SetPivot(Vector2{0.5f, 1});
  grt.SetAnchoredPosition(Vector2{});
  grt.SetSizeDelta(Vector2{0, 0});
  auto* layout = grid->AddComponent<engine::GridLayoutGroup>();
  layout->SetCellSize(Vector2{kAvatarSize, kAvatarSize});
  layout->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
  // Five cells of 148 and four gaps of 24 take 836 of the 880 units; a sixth column would need
  // 1008. Three rows take 492 units before padding and fit the 650 high view, while four take 664,
  // so scrolling begins with the sixteenth avatar.
  layout->SetConstraintCount(5);
  layout->SetSpacing(Vector2{24, 24});
  layout->SetPadding(engine::RectOffset{0, 0, 8, 8});
  layout->SetChildAlignment(engine::TextAnchor::UpperCenter);
  grid->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
  scroll->SetViewport(&viewport->transform());
  scroll->SetContent(&grt);

  // Hangs on the content and not on the grid, so the grid layout gives it no cell, and it stays
  // switched off as a pattern.
  UserAvatar* avatarTemplate = UserAvatarBuilder::Build(*content, "AvatarTemplate", Vector2{0, 0}, kAvatarSize);
  avatarTemplate->gameObject().SetActive(false);

  GameObject* confirmObject = SceneParts::Top("ConfirmButton", content, 1210, Vector2{620, 140});
  auto* confirmFace = SceneParts::Gradient(confirmObject, Color::FromRgb(0x2FB36B), Color::FromRgb(0x6FDB94), 70, true);
  auto* confirm = confirmObject->AddComponent<engine::Button>();
  confirm->SetTargetGraphic(confirmFace);
  AccountPopupParts::LocalisedLabel(SceneParts::Fill("Label", confirmObject), TextNames::ConfirmText, 58,
                                    Color::white, true);

  auto* popup = card.root->AddComponent<EditProfilePopupView>();
  popup->contentTransform = &grt;
  popup->avatarTemplate = avatarTemplate;
  popup->closeButton = AccountPopupParts::CloseButton(*content);
  // The card's backdrop serves as a second close button beside the one on the card.
  popup->closeButton2 = card.backdrop;
  popup->confirmButton = confirm;
  popup->usernameInputField = field;
  return popup;
}
