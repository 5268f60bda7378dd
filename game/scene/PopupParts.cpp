/*
 * Assembles popup pieces from the `SceneParts` helpers, each function adding children to the
 * object it is given and returning the part a caller goes on to use. `Card` comes first, since the
 * header and buttons are placed against its edges.
 */
#include "game/scene/PopupParts.h"

#include "engine/ui/Shape.h"
#include "game/localisation/LocalisedText.h"
#include "game/scene/SceneParts.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace PopupParts {

GameObject* Card(GameObject* parent, const std::string& name, Vector2 size) {
  GameObject* card = SceneParts::Centre(name, parent, Vector2{0, 0}, size);
  GameObject* shadow = SceneParts::Fill("Shadow", card);
  shadow->transform().SetAnchoredPosition(Vector2{0, -14});
  // The shadow is made before the face, so it is the earlier sibling and lies beneath it; it takes
  // no touches.
  SceneParts::Rounded(shadow, Color(0.15f, 0.1f, 0.3f, 0.25f), 64);
  SceneParts::Rounded(SceneParts::Fill("Face", card), Color::FromRgb(0xFFFDF9), 64, true);
  return card;
}

engine::Text* Localised(GameObject* object, TextNames id, float size, Color color, bool bold) {
  // The object is off while its components are added, so `LocalisedText` has its id before it is
  // first enabled. It ends up active whatever its state was before.
  object->SetActive(false);
  auto* label = SceneParts::Label(object, "", size, color, engine::TextAnchor::MiddleCenter, bold);
  object->AddComponent<LocalisedText>()->textNames = id;
  object->SetActive(true);
  return label;
}

engine::Text* Header(GameObject* card, TextNames title) {
  // The width comes from the card's sizeDelta, which equals its real width because `Card` uses a
  // single-point anchor.
  GameObject* header = SceneParts::Top("Header", card, 0, Vector2{card->transform().sizeDelta().x, 200});
  auto* band = SceneParts::Gradient(header, Color::FromRgb(0x7B5CFA), Color::FromRgb(0xA98BFF), 64);
  band->SetCornerRadii(engine::CornerRadii{0, 0, 64, 64});
  return Localised(SceneParts::Fill("Title", header), title, 64, Color::white);
}

engine::Button* CloseButton(GameObject* card, float top) {
  GameObject* o = GameObject::Create("CloseButton", card);
  auto& rt = o->transform();
  rt.SetAnchors(Vector2{1, 1}, Vector2{1, 1});
  rt.SetPivot(Vector2{0.5f, 0.5f});
  // The centre lies 70 in from the right edge; with a width of 110 that leaves a gap of 15.
  rt.SetAnchoredPosition(Vector2{-70, -top});
  rt.SetSizeDelta(Vector2{110, 110});
  auto* face = SceneParts::Rounded(o, Color::FromRgb(0xFF7A8A), 55, true);
  face->SetKind(engine::Shape::Kind::Circle);
  auto* button = o->AddComponent<engine::Button>();
  button->SetTargetGraphic(face);
  SceneParts::Label(SceneParts::Fill("Label", o), "X", 56, Color::white, engine::TextAnchor::MiddleCenter, true);
  return button;
}

engine::Button* GreenButton(GameObject* card, const std::string& name, float top, Vector2 size, engine::Text** caption,
                            Color bottom, Color upper) {
  GameObject* o = SceneParts::Top(name, card, top, size);
  GameObject* shadow = SceneParts::Fill("Shadow", o);
  shadow->transform().SetAnchoredPosition(Vector2{0, -8});
  SceneParts::Rounded(shadow, Color(bottom.r * 0.5f, bottom.g * 0.5f, bottom.b * 0.5f, 0.45f), size.y / 2);
  auto* face = SceneParts::Gradient(SceneParts::Fill("Face", o), bottom, upper, size.y / 2, true);
  auto* button = o->AddComponent<engine::Button>();
  button->SetTargetGraphic(face);
  auto* label = SceneParts::Label(SceneParts::Fill("Label", o), "", 56, Color::white, engine::TextAnchor::MiddleCenter, true);
  // `caption` may be null. The label starts empty, so a caller has to fill it through this
  // pointer.
  if (caption) *caption = label;
  return button;
}

}  // namespace PopupParts
