/*
 * Builds a modal panel from plain scene objects and joins it to two buttons. A press on the opener
 * switches the overlay on and starts the pop-in; a press on the close button starts the pop-out,
 * whose callback switches the overlay off. Both handlers fetch the popup through a Ref at click
 * time and do nothing when it yields null.
 */
#include "app/DemoPopup.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace lorvane {
namespace {

// Anchors on the parent's opposite corners with a zero size delta give the rect the parent's size
// and let it follow later changes.
void Stretch(GameObject& o) {
  RectTransform& rt = o.transform();
  rt.SetAnchors(Vector2{0, 0}, Vector2{1, 1});
  rt.SetPivot(Vector2{0.5f, 0.5f});
  rt.SetAnchoredPosition(Vector2{});
  rt.SetSizeDelta(Vector2{});
}

GameObject* Centered(const char* name, GameObject* parent, Vector2 position, Vector2 size) {
  GameObject* o = GameObject::Create(name, parent);
  RectTransform& rt = o->transform();
  rt.SetAnchors(Vector2{0.5f, 0.5f}, Vector2{0.5f, 0.5f});
  rt.SetPivot(Vector2{0.5f, 0.5f});
  rt.SetAnchoredPosition(position);
  rt.SetSizeDelta(size);
  return o;
}

void Caption(GameObject* parent, const char* text, float size, Color color) {
  GameObject* o = GameObject::Create("Label", parent);
  Stretch(*o);
  auto* t = o->AddComponent<Text>();
  t->SetText(text);
  t->SetFontSize(size);
  t->SetColor(color);
  t->SetAlignment(TextAnchor::MiddleCenter);
  // The text spans its whole parent, so it stays out of hit testing and presses land on the shape
  // beneath.
  t->SetRaycastTarget(false);
}

}  // namespace

void DemoPopup::Open() {
  gameObject().SetActive(true);
  Appear();
}

void DemoPopup::Close() {
  // The overlay has to stay active while the panel animates out, so hiding it waits for the
  // callback.
  const Ref<GameObject> overlay(&gameObject());
  Disappear([overlay] {
    if (GameObject* o = overlay.Get()) o->SetActive(false);
  });
}

DemoPopup* AddDemoPopup(GameObject& canvas, Button& opener) {
  GameObject* overlay = GameObject::Create("DemoPopup", &canvas);
  Stretch(*overlay);
  overlay->AddComponent<Shape>()->SetColor(Color(0, 0, 0, 0.45f));  // dims and takes the touches behind it
  auto* popup = overlay->AddComponent<DemoPopup>();

  GameObject* content = Centered("Content", overlay, Vector2{0, 0}, Vector2{820, 560});
  auto* panel = content->AddComponent<Shape>();
  panel->SetColor(Color::white);
  panel->SetCornerRadius(48);
  Caption(Centered("Title", content, Vector2{0, 150}, Vector2{700, 120}), "Settings", 72, Color::FromRgb(0x34495E));

  // Offsets run from the panel's centre: at -150 and 140 high the button covers -220 to -80,
  // leaving 60 units above the panel's lower edge at -280.
  GameObject* close = Centered("ButtonClose", content, Vector2{0, -150}, Vector2{520, 140});
  auto* closeBg = close->AddComponent<Shape>();
  closeBg->SetCornerRadius(70);
  closeBg->SetGradient(Color::FromRgb(0xE9787A), Color::FromRgb(0xF5AFA3), 90.f);
  auto* closeButton = close->AddComponent<Button>();
  closeButton->SetTargetGraphic(closeBg);
  Caption(close, "Close", 56, Color::white);

  const Ref<DemoPopup> ref(popup);
  closeButton->onClick().Add([ref] {
    if (DemoPopup* p = ref.Get()) p->Close();
  });
  opener.onClick().Add([ref] {
    if (DemoPopup* p = ref.Get()) p->Open();
  });
  overlay->SetActive(false);
  return popup;
}

}  // namespace lorvane
