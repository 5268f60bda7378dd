#include "platform/ads/AdViewParts.h"

#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectPlacement.h"
#include "engine/ui/Shape.h"

#include <exception>

namespace platform::adviews {

engine::GameObject* RootCanvas(const char* name, int sortingOrder) {
  engine::GameObject* root = engine::GameObject::Create(name);
  root->AddComponent<engine::Canvas>()->SetSortingOrder(sortingOrder);
  root->AddComponent<engine::CanvasScaler>();
  return root;
}

engine::GameObject* Centered(const char* name, engine::GameObject* parent, engine::Vector2 position,
                             engine::Vector2 size) {
  engine::GameObject* o = engine::GameObject::Create(name, parent);
  engine::RectPlacement::Center(o->transform(), position, size);
  return o;
}

engine::Text* Label(engine::GameObject* parent, const std::string& text, float size, engine::Color color) {
  engine::GameObject* o = engine::GameObject::Create("Label", parent);
  engine::RectPlacement::Stretch(o->transform());
  auto* t = o->AddComponent<engine::Text>();
  t->SetText(text);
  t->SetFontSize(size);
  t->SetColor(color);
  t->SetAlignment(engine::TextAnchor::MiddleCenter);
  t->SetRaycastTarget(false);
  return t;
}

engine::Button* Pill(const char* name, engine::GameObject* parent, engine::Vector2 position, engine::Vector2 size,
                     const char* caption, engine::Color fill, engine::Color ink, float captionSize) {
  engine::GameObject* o = Centered(name, parent, position, size);
  auto* bg = o->AddComponent<engine::Shape>();
  bg->SetColor(fill);
  bg->SetCornerRadius(size.y / 2);
  auto* button = o->AddComponent<engine::Button>();
  button->SetTargetGraphic(bg);
  Label(o, caption, captionSize, ink);
  return button;
}

void RunHook(const std::function<void()>& hook, const char* owner, const char* what) {
  if (!hook) return;
  try {
    hook();
  } catch (const std::exception& e) {
    engine::Log::Error("{}: the {} hook failed: {}", owner, what, e.what());
  }
}

}  // namespace platform::adviews
