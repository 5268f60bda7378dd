/*
 * Builds the panels, cards, pill buttons and loading spinner of a scene out of plain shapes,
 * without any image. The larger widgets are made from the placing and panel functions above them:
 * a parent object holds separate children for shadow, face and label. The functions keep no state;
 * the parent given to each one holds the result.
 */
#include "game/scene/SceneWidgets.h"

#include <cmath>

#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FilledCircle.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"
#include "game/core/UIAnimation.h"

using engine::GameObject;
using engine::Vector2;

GameObject* SceneWidgets::Stretched(const std::string& name, GameObject* parent, float inset) {
  GameObject* o = GameObject::Create(name, parent);
  engine::RectTransform& rt = o->transform();
  rt.SetAnchors(Vector2{0, 0}, Vector2{1, 1});
  rt.SetPivot(Vector2{0.5f, 0.5f});
  rt.SetAnchoredPosition(Vector2{});
  rt.SetSizeDelta(Vector2{-2 * inset, -2 * inset});
  return o;
}

GameObject* SceneWidgets::Centered(const std::string& name, GameObject* parent, Vector2 position, Vector2 size) {
  GameObject* o = GameObject::Create(name, parent);
  engine::RectTransform& rt = o->transform();
  rt.SetAnchors(Vector2{0.5f, 0.5f}, Vector2{0.5f, 0.5f});
  rt.SetPivot(Vector2{0.5f, 0.5f});
  rt.SetAnchoredPosition(position);
  rt.SetSizeDelta(size);
  return o;
}

GameObject* SceneWidgets::FromTop(const std::string& name, GameObject* parent, float top, Vector2 size) {
  GameObject* o = GameObject::Create(name, parent);
  engine::RectTransform& rt = o->transform();
  rt.SetAnchors(Vector2{0.5f, 1.0f}, Vector2{0.5f, 1.0f});
  rt.SetPivot(Vector2{0.5f, 1.0f});
  // Anchor and pivot both sit on a top edge, so `top` is the gap between the parent's top and the
  // child's.
  rt.SetAnchoredPosition(Vector2{0.0f, -top});
  rt.SetSizeDelta(size);
  return o;
}

engine::Shape* SceneWidgets::Panel(GameObject* object, engine::Color color, float cornerRadius) {
  auto* shape = object->AddComponent<engine::Shape>();
  shape->SetColor(color);
  shape->SetCornerRadius(cornerRadius);
  return shape;
}

engine::Shape* SceneWidgets::GradientPanel(GameObject* object, engine::Color bottom, engine::Color top,
                                           float cornerRadius) {
  engine::Shape* shape = Panel(object, engine::Color::white, cornerRadius);
  shape->SetGradient(bottom, top, 90.0f);
  return shape;
}

engine::Shape* SceneWidgets::Card(GameObject* object, engine::Color face, float cornerRadius, float drop,
                                  float shadowAlpha) {
  // Shadow and face go on two children, so `object` itself gets no graphic here. The shadow is
  // made first to lie beneath, and the shape returned is the face, which is the one to recolour.
  GameObject* shadow = Stretched("Shadow", object);
  shadow->transform().SetAnchoredPosition(Vector2{0, -drop});
  Panel(shadow, engine::Color(0.15f, 0.12f, 0.3f, shadowAlpha), cornerRadius);
  return Panel(Stretched("Face", object), face, cornerRadius);
}

engine::Text* SceneWidgets::Label(GameObject* object, const std::string& text, float size, engine::Color color,
                                  bool bold) {
  auto* label = object->AddComponent<engine::Text>();
  label->SetText(text);
  label->SetFontSize(size);
  label->SetColor(color);
  label->SetAlignment(engine::TextAnchor::MiddleCenter);
  label->SetRaycastTarget(false);
  if (bold) label->SetFontStyle(engine::FontStyle::Bold);
  return label;
}

engine::Button* SceneWidgets::PillButton(const std::string& name, GameObject* parent, float top,
                                         const std::string& caption, engine::Color bottomColor, engine::Color topColor,
                                         Vector2 size) {
  GameObject* o = FromTop(name, parent, top, size);
  GameObject* shadow = Stretched("Shadow", o);
  shadow->transform().SetAnchoredPosition(Vector2{0, -12});
  // The shadow is the button's bottom colour at 60 percent brightness. Half the height as corner
  // radius gives fully round ends: a height of 120 gives 60.
  engine::Shape* shade = Panel(shadow, engine::Color(bottomColor.r * 0.6f, bottomColor.g * 0.6f, bottomColor.b * 0.6f, 0.45f), size.y / 2);
  // The shadow reaches 12 units below the face; without this line a touch on that strip could hit
  // it.
  shade->SetRaycastTarget(false);
  GameObject* face = Stretched("Face", o);
  engine::Shape* background = GradientPanel(face, bottomColor, topColor, size.y / 2);
  auto* button = o->AddComponent<engine::Button>();
  // The button sits on the parent while its target graphic is on the child, so state changes tint
  // the face and leave the shadow as it is.
  button->SetTargetGraphic(background);
  Label(Stretched("Label", face), caption, 58, engine::Color::white, true);
  return button;
}

GameObject* SceneWidgets::Spinner(const std::string& name, GameObject* parent, engine::Vector2 position, float diameter,
                                  engine::Color color) {
  GameObject* ring = Centered(name, parent, position, {diameter, diameter});
  constexpr int kDots = 10;
  for (int i = 0; i < kDots; ++i) {
    // Ten dots stand 36 degrees apart, starting at the right and going counter-clockwise; dot 5 is
    // on the far left.
    const float angle = 6.2831853f * static_cast<float>(i) / kDots;
    // With a diameter of 100 the dot centres lie 40 from the middle and each dot is 17 wide, so
    // the outer edge at 48.5 stays inside the ring's rectangle.
    const float radius = diameter * 0.4f;
    GameObject* dot = Centered("Dot", ring, {radius * std::cos(angle), radius * std::sin(angle)},
                               {diameter * 0.17f, diameter * 0.17f});
    // Alpha climbs from 0.25 for dot 0 to 1 for dot 9. Dividing by `kDots - 1` is what lets the
    // last dot reach full strength, and the alpha of `color` itself is replaced.
    auto* circle = dot->AddComponent<engine::FilledCircle>();
    // The dots fade around the ring, so its turning reads as motion.
    circle->SetColor(color.WithAlpha(0.25f + 0.75f * static_cast<float>(i) / (kDots - 1)));
    circle->SetRaycastTarget(false);
  }
  // The animation turns the ring object and the dots follow as its children. A full turn ends
  // where it began, so repeating from 0 to 360 shows no jump.
  auto* turn = ring->AddComponent<UIAnimation>();
  turn->type = UIAnimation::Type::RotationZ;
  turn->loopType = UIAnimation::LoopType::Repeat;
  turn->duration = 1.2f;
  turn->fromValue = 0.0f;
  turn->toValue = 360.0f;
  // Starts by itself, so a caller just shows or hides the returned object.
  turn->playOnStart = true;
  return ring;
}
