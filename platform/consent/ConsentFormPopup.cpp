/*
 * Builds the consent form out of plain scene objects and hands the player's choice to one
 * callback. Show makes a root with its own canvas, an overlay that fills it and a content panel,
 * then attaches the popup component, which keeps the callback. Both buttons lead to Answer, which
 * gives the callback away before it runs, so later taps find nothing to call. Presenter wraps Show
 * in the shape the consent service expects.
 */
#include "platform/consent/ConsentFormPopup.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectPlacement.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"

#include <string>
#include <utility>

namespace platform {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vector2;

const Color kInk = Color::FromRgb(0x34495E);

GameObject* Centered(const char* name, GameObject* parent, Vector2 position, Vector2 size) {
  GameObject* o = GameObject::Create(name, parent);
  engine::RectPlacement::Center(o->transform(), position, size);
  return o;
}

void Label(GameObject* parent, const std::string& text, float size, Color color) {
  GameObject* o = GameObject::Create("Label", parent);
  engine::RectPlacement::Stretch(o->transform());
  auto* t = o->AddComponent<engine::Text>();
  t->SetText(text);
  t->SetFontSize(size);
  t->SetColor(color);
  t->SetAlignment(engine::TextAnchor::MiddleCenter);
  // The text lets touches through, so a tap on a caption lands on the button's shape.
  t->SetRaycastTarget(false);
}

// The radius of 65 is half the height of 130, which makes the ends round. With centres at -200 and
// 200 and a width of 360, the two buttons leave a gap of 40.
engine::Button* AnswerButton(const char* name, GameObject* parent, float x, const char* caption, Color fill,
                             Color ink) {
  GameObject* o = Centered(name, parent, Vector2{x, -170}, Vector2{360, 130});
  auto* bg = o->AddComponent<engine::Shape>();
  bg->SetColor(fill);
  bg->SetCornerRadius(65);
  auto* button = o->AddComponent<engine::Button>();
  button->SetTargetGraphic(bg);
  Label(o, caption, 52, ink);
  return button;
}

}  // namespace

ConsentFormPopup* ConsentFormPopup::Show(std::function<void(bool)> answer) {
  GameObject* root = GameObject::Create("ConsentForm");
  root->AddComponent<engine::Canvas>()->SetSortingOrder(kSortingOrder);
  root->AddComponent<engine::CanvasScaler>();

  GameObject* overlay = GameObject::Create("Overlay", root);
  engine::RectPlacement::Stretch(overlay->transform());
  overlay->AddComponent<engine::Shape>()->SetColor(Color(0, 0, 0, 0.55f));  // takes the touches behind it

  GameObject* content = Centered("Content", overlay, Vector2{0, 0}, Vector2{900, 640});
  auto* panel = content->AddComponent<engine::Shape>();
  panel->SetColor(Color::white);
  panel->SetCornerRadius(48);
  Label(Centered("Title", content, Vector2{0, 220}, Vector2{800, 100}), "Your privacy", 64, kInk);
  Label(Centered("Message", content, Vector2{0, 40}, Vector2{800, 200}),
        "We and our partners use data from this device to show ads that suit you and to improve the game. "
        "Do you agree?",
        40, kInk);

  auto* popup = root->AddComponent<ConsentFormPopup>();
  popup->answer_ = std::move(answer);
  // The click handlers keep a Ref and test it on each click, so they do not rely on a raw pointer
  // outliving the popup.
  const engine::Ref<ConsentFormPopup> ref(popup);
  AnswerButton("ButtonDecline", content, -200, "Decline", Color::FromRgb(0xE4E9EE), kInk)->onClick().Add([ref] {
    if (ConsentFormPopup* p = ref.Get()) p->Answer(false);
  });
  AnswerButton("ButtonAccept", content, 200, "Accept", Color::FromRgb(0x4AA8DC), Color::white)->onClick().Add([ref] {
    if (ConsentFormPopup* p = ref.Get()) p->Answer(true);
  });
  return popup;
}

EmbeddedConsentService::Presenter ConsentFormPopup::Presenter() {
  return [](std::function<void(bool)> answer) { Show(std::move(answer)); };
}

// Taking the callback out first makes a second call, even one from inside the callback, return at
// once. The popup is given up for destruction before the callback runs, so a callback that throws
// cannot leave the form on the screen.
void ConsentFormPopup::Answer(bool accepted) {
  if (!answer_) return;
  auto answer = std::exchange(answer_, nullptr);
  engine::Destroy(&gameObject());
  try {
    answer(accepted);
  } catch (const std::exception& e) {
    engine::Log::Error("consent form: the answer failed: {}", e.what());
  }
}

}  // namespace platform
