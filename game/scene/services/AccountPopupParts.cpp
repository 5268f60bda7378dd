/*
 * Supplies the common frame of the account popups. Build stacks a tappable backdrop, a shadow, the
 * card's face and a header with a localised title, and returns the pieces a popup needs to add its
 * own content. The popup comes back inactive, so the caller can finish it before it is shown.
 */
#include "game/scene/services/AccountPopupParts.h"

#include "engine/ui/Shape.h"
#include "game/localisation/LocalisedText.h"
#include "game/localisation/TextLocalisation.h"
#include "game/scene/PopupParts.h"
#include "game/scene/SceneParts.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace AccountPopupParts {

namespace {
const Color kAccent = Color::FromRgb(0x7B5CFA);
const Color kAccentLight = Color::FromRgb(0xA98BFF);
const Color kCard = Color::FromRgb(0xFFFDF9);
}  // namespace

engine::Text* LocalisedLabel(GameObject* object, TextNames text, float size, Color color, bool bold) {
  // The object is switched off while the components are added, so LocalisedText has its key before
  // it becomes active. The earlier state is then restored, and an object that was inactive stays
  // so.
  const bool wasActive = object->activeSelf();
  object->SetActive(false);
  auto* label = SceneParts::Label(object, TextLocalisation::Text(text), size, color, engine::TextAnchor::MiddleCenter, bold);
  object->AddComponent<LocalisedText>()->textNames = text;
  object->SetActive(wasActive);
  return label;
}

Card Build(const char* name, GameObject& popupsRoot, Vector2 size, TextNames title) {
  Card built;
  built.root = SceneParts::Fill(name, &popupsRoot);
  built.root->SetActive(false);
  GameObject* backdrop = SceneParts::Fill("Backdrop", built.root);
  auto* shade = SceneParts::Rounded(backdrop, Color(0.12f, 0.10f, 0.22f, 0.6f), 0, true);  // takes the touches under it
  built.backdrop = backdrop->AddComponent<engine::Button>();
  built.backdrop->SetTargetGraphic(shade);
  // No tint or other press effect, as the backdrop should not look like a button.
  built.backdrop->SetTransition(engine::Selectable::Transition::None);

  GameObject* card = SceneParts::Centre("Content", built.root, Vector2{0, 0}, size);
  card->transform().SetLocalScale(Vector2{0.5f, 0.5f});
  GameObject* shadow = SceneParts::Fill("Shadow", card);
  shadow->transform().SetAnchoredPosition(Vector2{0, -14});
  SceneParts::Rounded(shadow, Color(0.15f, 0.1f, 0.3f, 0.25f), 64);
  // Takes touches, so a tap on the card does not fall through to the backdrop behind it.
  SceneParts::Rounded(SceneParts::Fill("Face", card), kCard, 64, true);
  GameObject* header = SceneParts::Top("Header", card, 0, Vector2{size.x, 190});
  auto* band = SceneParts::Gradient(header, kAccent, kAccentLight, 64);
  // Two corners keep the face's radius of 64 and the other two are square, so the band follows the
  // card's rounded edge and ends in a straight line.
  band->SetCornerRadii(engine::CornerRadii{0, 0, 64, 64});
  LocalisedLabel(SceneParts::Fill("Title", header), title, 66, Color::white, true);
  built.content = card;
  return built;
}

engine::Button* CloseButton(GameObject& card) { return PopupParts::CloseButton(&card, 95); }

}  // namespace AccountPopupParts
