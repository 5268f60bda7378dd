/*
 * Builds the language picker and the flag button it is filled from. The card's parts are created
 * first, from the header down to the close button, and the LanguagePopupView is added to the root
 * last and handed pointers to them. The root stays inactive throughout. Filling the grid, choosing
 * a language and confirming it are left to the popup; the one handler attached here is the close
 * button's.
 */
#include "game/scene/LanguagePopupBuilder.h"

#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Toggle.h"
#include "game/localisation/LanguageButtonView.h"
#include "game/localisation/LocalisedText.h"
#include "game/scene/PopupParts.h"
#include "game/scene/SceneParts.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {

const Color kInk = Color::FromRgb(0x3D3A5C);
const Color kAccent = Color::FromRgb(0x7B5CFA);
const Color kAccentLight = Color::FromRgb(0xA98BFF);
const Color kCard = Color::FromRgb(0xFFFDF9);
const Color kRow = Color::FromRgb(0xF2EEFF);

}  // namespace

// Makes one inactive flag button. The toggle carries the chosen state and the view gets the toggle
// and the flag image, so a copy can be given its language and picture later.
GameObject* LanguagePopupBuilder::BuildButtonTemplate(GameObject& parent) {
  GameObject* o = GameObject::Create("LanguageButton", &parent);
  o->SetActive(false);
  o->transform().SetSizeDelta(Vector2{290, 100});
  // The corner radius of 50 is half the height of 100, which makes the ends fully round. If the
  // height changes, the ring's radius below has to change with it.
  auto* face = SceneParts::Rounded(o, kRow, 50, true);
  auto* toggle = o->AddComponent<engine::Toggle>();
  toggle->SetTargetGraphic(face);
  // The ring that shows the chosen language.
  GameObject* ring = SceneParts::Fill("Selected", o);
  auto* ringShape = SceneParts::Rounded(ring, kAccent, 50);
  ringShape->SetOutlineWidth(7);
  // As the toggle's graphic, the ring shows only while the toggle is on. The start state is then
  // set without notifying, so no listener takes it for a tap.
  toggle->SetGraphic(ringShape);
  toggle->SetIsOnWithoutNotify(false);

  GameObject* flagObject = GameObject::Create("Flag", o);
  auto& frt = flagObject->transform();
  frt.SetAnchors(Vector2{0, 0.5f}, Vector2{0, 0.5f});
  frt.SetPivot(Vector2{0, 0.5f});
  frt.SetAnchoredPosition(Vector2{16, 0});
  frt.SetSizeDelta(Vector2{62, 42});
  auto* flag = flagObject->AddComponent<engine::Image>();
  flag->SetPreserveAspect(true);
  flag->SetRaycastTarget(false);

  GameObject* labelObject = SceneParts::Fill("Label", o);
  auto& lrt = labelObject->transform();
  lrt.SetAnchors(Vector2{0, 0}, Vector2{1, 1});
  lrt.SetPivot(Vector2{0, 0.5f});
  // The label stretches with the button but is 94 narrower and starts 88 from the left: on a
  // 290-wide button it runs from 88 to 284. The flag takes 16 to 78, which leaves 10 units between
  // them.
  lrt.SetSizeDelta(Vector2{-94, 0});
  lrt.SetAnchoredPosition(Vector2{88, 0});
  auto* label = SceneParts::Label(labelObject, "", 28, kInk, engine::TextAnchor::MiddleLeft);
  label->SetHorizontalOverflow(engine::HorizontalWrapMode::Wrap);

  auto* view = o->AddComponent<LanguageButtonView>();
  view->selectButton = toggle;
  view->flag = flag;
  return o;
}

LanguagePopupView* LanguagePopupBuilder::Build(GameObject& popupsRoot) {
  GameObject* root = SceneParts::Fill("LanguagePopupView", &popupsRoot);
  root->SetActive(false);
  SceneParts::Rounded(root, Color(0.12f, 0.10f, 0.22f, 0.6f), 0, true);  // takes the touches under it

  // Low enough that the menu's sun, which stays above every popup, leaves the header readable.
  GameObject* card = SceneParts::Centre("Content", root, Vector2{0, -70}, Vector2{980, 1500});
  // Only the starting pose: the card is left at half size here and has to be scaled up when the
  // popup opens.
  card->transform().SetLocalScale(Vector2{0.5f, 0.5f});
  GameObject* shadow = SceneParts::Fill("Shadow", card);
  shadow->transform().SetAnchoredPosition(Vector2{0, -14});
  SceneParts::Rounded(shadow, Color(0.15f, 0.1f, 0.3f, 0.25f), 64);
  SceneParts::Rounded(SceneParts::Fill("Face", card), kCard, 64, true);

  GameObject* header = SceneParts::Top("Header", card, 0, Vector2{980, 210});
  auto* band = SceneParts::Gradient(header, kAccent, kAccentLight, 64);
  // Rounds just two of the band's corners, with the same 64 as the card's face, so that the band
  // follows the card's outline and ends in a straight edge on its other side.
  band->SetCornerRadii(engine::CornerRadii{0, 0, 64, 64});
  GameObject* headerLabel = SceneParts::Fill("HeaderLabel", header);
  SceneParts::Label(headerLabel, "Select Language", 66, Color::white, engine::TextAnchor::MiddleCenter, true);
  // LocalisedText is attached while the label is off, so its key is in place before the component
  // is first enabled.
  headerLabel->SetActive(false);
  headerLabel->AddComponent<LocalisedText>()->textNames = TextNames::LanguageSelectionText;
  headerLabel->SetActive(true);

  GameObject* titleObject = SceneParts::Top("Title", card, 232, Vector2{900, 96});
  auto* title = SceneParts::Label(titleObject, "", 60, kAccent, engine::TextAnchor::MiddleCenter, true);
  // Zero scale hides the title while leaving it active; it stays invisible until something scales
  // it up. The confirm button below starts the same way.
  titleObject->transform().SetLocalScale(Vector2{0, 0});

  // The scroll view and its grid.
  GameObject* scrollObject = SceneParts::Top("ScrollView", card, 340, Vector2{900, 930});
  const SceneParts::VerticalScroll list = SceneParts::MakeVerticalScroll(scrollObject, "Layout");
  auto* grid = list.content->AddComponent<engine::GridLayoutGroup>();
  grid->SetConstraint(engine::GridLayoutGroup::Constraint::FixedColumnCount);
  // Three buttons of 290 with two gaps of 10 take 890 of the 900 units available. A fourth column
  // or a wider button would not fit.
  grid->SetConstraintCount(3);
  grid->SetSpacing(Vector2{10, 16});
  grid->SetPadding(engine::RectOffset{0, 0, 6, 6});

  // The confirm button, hidden until a language is tapped.
  GameObject* confirmObject = SceneParts::Top("ConfirmButton", card, 1300, Vector2{640, 150});
  auto* confirmFace = SceneParts::Gradient(confirmObject, Color::FromRgb(0x2FB36B), Color::FromRgb(0x6FDB94), 75, true);
  auto* confirm = confirmObject->AddComponent<engine::Button>();
  confirm->SetTargetGraphic(confirmFace);
  auto* confirmText = SceneParts::Label(SceneParts::Fill("Label", confirmObject), "Confirm", 60, Color::white,
                                        engine::TextAnchor::MiddleCenter, true);
  confirmObject->transform().SetLocalScale(Vector2{0, 0});

  auto* close = PopupParts::CloseButton(card);

  // Goes under the card and not into the grid, so the grid's children are just the buttons the
  // popup adds.
  GameObject* templateObject = BuildButtonTemplate(*card);

  auto* popup = root->AddComponent<LanguagePopupView>();
  popup->languageTemplate = templateObject;
  popup->languageLayout = grid;
  popup->confirmButton = confirm;
  popup->confirmButtonText = confirmText;
  popup->scrollView = &scrollObject->transform();
  popup->title = title;
  popup->closeButton = close;
  // The handler keeps a Ref and looks it up at each click, so a click that arrives after the popup
  // is gone does nothing instead of using a dead pointer.
  engine::Ref<LanguagePopupView> popupRef(popup);
  close->onClick().Add([popupRef] {
    if (auto* view = popupRef.Get()) view->OnClosePopup();
  });
  return popup;
}
