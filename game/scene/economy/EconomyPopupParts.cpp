/*
 * Puts together the small widgets that the economy's builders place in their popups. Box centres
 * an object in its parent, and Caption supplies the text of the close button, the video mark and
 * the timer pill. Captions, plates and pills refuse touches, so a tap on them reaches the button
 * or surface beneath.
 */
#include "game/scene/economy/EconomyPopupParts.h"

#include "engine/ui/Button.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"
#include "game/scene/SceneShapes.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace EconomyPopupParts {

GameObject* Box(const std::string& name, GameObject* parent, Vector2 offset, Vector2 size) {
  return SceneShapes::Box(name, parent, {0.5f, 0.5f}, offset, size);
}

engine::Text* Caption(GameObject* object, float size, Color color, bool bold) {
  auto* text = object->AddComponent<engine::Text>();
  text->SetFontSize(size);
  text->SetColor(color);
  text->SetAlignment(engine::TextAnchor::MiddleCenter);
  if (bold) text->SetFontStyle(engine::FontStyle::Bold);
  text->SetRaycastTarget(false);
  return text;
}

engine::Button* CloseButton(GameObject* parent, Vector2 offset) {
  GameObject* close = Box("CloseButton", parent, offset, {110, 110});
  auto* face = close->AddComponent<engine::Shape>();
  face->SetKind(engine::Shape::Kind::Circle);
  face->SetGradient(Color::FromRgb(0xD9453B), Color::FromRgb(0xFF7A6E), 90.f);
  Caption(SceneShapes::Stretched("X", close), 64, Color::white)->SetText("\u2715");
  auto* button = close->AddComponent<engine::Button>();
  // The cross takes no touches, so the circle receives the tap, and as the target graphic it also
  // shows the button's state.
  button->SetTargetGraphic(face);
  return button;
}

GameObject* VideoMark(GameObject* button, Vector2 offset, Color sign) {
  GameObject* camera = Box("CameraIcon", button, offset, {92, 64});
  auto* plate = camera->AddComponent<engine::Shape>();
  plate->SetCornerRadius(16);
  plate->SetColor(Color(1, 1, 1, 0.95f));
  plate->SetRaycastTarget(false);
  Caption(SceneShapes::Stretched("Play", camera), 40, sign)->SetText("\u25B6");
  return camera;
}

engine::Text* TimerPill(GameObject* object, float height, float fontSize) {
  auto* face = object->AddComponent<engine::Shape>();
  // `height` has to match the object's own height, which is not set here: half of it rounds the
  // ends fully, as 35 does for a pill 70 high.
  face->SetCornerRadius(height / 2);
  face->SetColor(Color::FromRgb(0x3D3A5C));
  face->SetRaycastTarget(false);
  engine::Text* text = Caption(SceneShapes::Stretched("TimerText", object), fontSize, Color::white);
  text->SetText("00:00:00");
  return text;
}

engine::Shape* Backdrop(GameObject* root, float alpha) {
  // Callers make the backdrop before the popup's content, because later siblings draw over earlier
  // ones. With the default alpha of 0 it is present but invisible; the rewarded-gold popup passes
  // 0.72 and is dimmed from the start.
  GameObject* object = SceneShapes::Stretched("Shade", root);
  auto* shade = object->AddComponent<engine::Shape>();
  shade->SetColor(Color(0.05f, 0.04f, 0.12f, alpha));
  return shade;
}

}  // namespace EconomyPopupParts
