/*
 * Builds the widget trees of the word preview, the praise ribbon and the toast, and wires the
 * preview's rest position and the ribbon and toast graphics into their view components. The public
 * methods share three local helpers: one places a fixed-size object, one fills it with a bold
 * label, one gives it a rounded gradient shape. Neither shapes nor labels take touches, so input
 * passes through to whatever is under them.
 */
#include "game/scene/SelectedWordViewBuilder.h"

#include "engine/render/Color.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"
#include "game/gameplay/ui/HypeMessageView.h"
#include "game/gameplay/ui/SelectedWordView.h"
#include "game/gameplay/ui/ToastMessageView.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {

// Both anchors are the same point, so `size` is the real size and `offset` is measured from that
// point of the parent: anchor {0.5, 0} with offset {0, 400} lies 400 above the bottom centre.
GameObject* Placed(const std::string& name, GameObject* parent, Vector2 anchor, Vector2 offset, Vector2 size) {
  GameObject* object = GameObject::Create(name, parent);
  auto& t = object->transform();
  t.SetAnchors(anchor, anchor);
  t.SetAnchoredPosition(offset);
  t.SetSizeDelta(size);
  return object;
}

engine::Text* Label(GameObject* parent, float size, Color color) {
  GameObject* object = GameObject::Create("Text", parent);
  auto& t = object->transform();
  t.SetAnchors({0, 0}, {1, 1});
  t.SetSizeDelta({0, 0});
  auto* text = object->AddComponent<engine::Text>();
  text->SetFontSize(size);
  text->SetFontStyle(engine::FontStyle::Bold);
  text->SetColor(color);
  text->SetAlignment(engine::TextAnchor::MiddleCenter);
  text->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
  text->SetVerticalOverflow(engine::VerticalWrapMode::Overflow);
  text->SetRaycastTarget(false);
  return text;
}

// Callers pass half the object's height as `radius`, which rounds the ends fully: 60 for a height
// of 120, 65 for 130, 70 for 140.
engine::Shape* Pill(GameObject* object, Color color, float radius) {
  auto* shape = object->AddComponent<engine::Shape>();
  shape->SetCornerRadius(radius);
  shape->SetGradient(Color::white, Color{0.82f, 0.82f, 0.86f, 1.f}, 270.f);
  shape->SetColor(color);
  shape->SetRaycastTarget(false);
  return shape;
}

}  // namespace

SelectedWordView* SelectedWordViewBuilder::Build(GameObject* parent, Vector2 offset) {
  GameObject* object = Placed("SelectedWordView", parent, {0.5f, 0.f}, offset, {300, 120});
  object->SetActive(false);
  engine::Shape* background = Pill(object, Color{0.35f, 0.55f, 0.9f, 1.f}, 60);
  // Only the shape is disabled, so the label can show without its pill once the object is active.
  background->SetEnabled(false);
  Label(object, 84, Color::white);
  auto* view = object->AddComponent<SelectedWordView>();
  // The marker is a child of `parent`, not of the preview, so it keeps the rest position when the
  // preview itself moves.
  view->normalPosition = &Placed("PreviewNormalPosition", parent, {0.5f, 0.f}, offset, {10, 10})->transform();
  return view;
}

HypeMessageView* SelectedWordViewBuilder::BuildHype(GameObject* parent, Vector2 offset) {
  GameObject* object = Placed("HypeMessageView", parent, {0.5f, 0.f}, offset, {620, 130});
  auto* view = object->AddComponent<HypeMessageView>();
  GameObject* ribbon = Placed("Ribbon", object, {0.5f, 0.5f}, {0, 0}, {620, 130});
  view->_ribbon = Pill(ribbon, Color{1, 1, 1, 0}, 65);
  view->_textMeshProUgui = Label(ribbon, 72, Color{1, 1, 1, 0});
  // Only the ribbon child is switched off; the object holding the view is left on. Pill and text
  // also start at alpha 0, so activating the ribbon is not enough to make it visible.
  ribbon->SetActive(false);
  return view;
}

ToastMessageView* SelectedWordViewBuilder::BuildToast(GameObject* parent) {
  GameObject* object = Placed("ToastMessageView", parent, {0.5f, 0.5f}, {0, 0}, {760, 140});
  auto* view = object->AddComponent<ToastMessageView>();
  view->_ribbon = Pill(object, Color{0.12f, 0.16f, 0.28f, 0.9f}, 70);
  view->_textMeshProUgui = Label(object, 56, Color::white);
  object->SetActive(false);
  return view;
}
