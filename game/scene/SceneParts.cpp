/*
 * Creates anchored child objects and puts shapes, labels and scroll views on them. The placing
 * functions return a new child, while the drawing functions add a component to an object that
 * already exists, so a caller usually nests one in the other. Positions are relative to the parent
 * with y pointing up.
 */
#include "game/scene/SceneParts.h"

#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectMask2D.h"

namespace SceneParts {

using engine::GameObject;
using engine::Vector2;

GameObject* Fill(const std::string& name, GameObject* parent, float inset) {
  GameObject* o = GameObject::Create(name, parent);
  auto& rt = o->transform();
  rt.SetAnchors(Vector2{0, 0}, Vector2{1, 1});
  rt.SetPivot(Vector2{0.5f, 0.5f});
  rt.SetAnchoredPosition(Vector2{});
  // With stretched anchors sizeDelta is added to the parent's size: an inset of 10 gives -20, so a
  // parent 300 wide holds a child 280 wide.
  rt.SetSizeDelta(Vector2{-2 * inset, -2 * inset});
  return o;
}

GameObject* Top(const std::string& name, GameObject* parent, float top, Vector2 size, float x) {
  GameObject* o = GameObject::Create(name, parent);
  auto& rt = o->transform();
  rt.SetAnchors(Vector2{0.5f, 1.f}, Vector2{0.5f, 1.f});
  rt.SetPivot(Vector2{0.5f, 1.f});
  // The pivot is on the top edge, so changing the height later moves the bottom edge and leaves
  // the top in place.
  rt.SetAnchoredPosition(Vector2{x, -top});
  rt.SetSizeDelta(size);
  return o;
}

GameObject* Centre(const std::string& name, GameObject* parent, Vector2 position, Vector2 size) {
  GameObject* o = GameObject::Create(name, parent);
  auto& rt = o->transform();
  rt.SetAnchors(Vector2{0.5f, 0.5f}, Vector2{0.5f, 0.5f});
  rt.SetPivot(Vector2{0.5f, 0.5f});
  rt.SetAnchoredPosition(position);
  rt.SetSizeDelta(size);
  return o;
}

VerticalScroll MakeVerticalScroll(GameObject* object, const std::string& contentName) {
  auto* scroll = object->AddComponent<engine::ScrollRect>();
  scroll->SetHorizontal(false);
  GameObject* viewport = Fill("Viewport", object);
  viewport->AddComponent<engine::RectMask2D>();
  Rounded(viewport, engine::Color(1, 1, 1, 0.01f), 0, true);  // drags start anywhere in the view
  GameObject* content = GameObject::Create(contentName, viewport);
  auto& rt = content->transform();
  // The content spans the viewport's width and hangs from its top edge, so it grows downwards as
  // items are added.
  rt.SetAnchors(Vector2{0, 1}, Vector2{1, 1});
  rt.SetPivot(Vector2{0.5f, 1});
  rt.SetAnchoredPosition(Vector2{});
  rt.SetSizeDelta(Vector2{0, 0});
  // The height starts at 0 and follows the preferred size, so the caller has to give the content a
  // layout that reports one.
  content->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
  scroll->SetViewport(&viewport->transform());
  scroll->SetContent(&rt);
  return {scroll, content};
}

engine::Shape* Rounded(GameObject* object, engine::Color color, float radius, bool touchable) {
  auto* shape = object->AddComponent<engine::Shape>();
  shape->SetColor(color);
  shape->SetCornerRadius(radius);
  shape->SetRaycastTarget(touchable);
  return shape;
}

engine::Shape* Gradient(GameObject* object, engine::Color bottom, engine::Color top, float radius, bool touchable) {
  auto* shape = Rounded(object, engine::Color::white, radius, touchable);
  shape->SetGradient(bottom, top, 90.f);
  return shape;
}

engine::Text* Label(GameObject* object, const std::string& text, float size, engine::Color color,
                    engine::TextAnchor alignment, bool bold) {
  auto* label = object->AddComponent<engine::Text>();
  label->SetText(text);
  label->SetFontSize(size);
  label->SetColor(color);
  label->SetAlignment(alignment);
  // Labels often lie over a button's face; as a touch target the text would stand in the way.
  label->SetRaycastTarget(false);
  if (bold) label->SetFontStyle(engine::FontStyle::Bold);
  return label;
}

}  // namespace SceneParts
