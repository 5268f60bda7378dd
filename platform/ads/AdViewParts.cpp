#include "platform/ads/AdViewParts.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/RectPlacement.h"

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

}  // namespace platform::adviews
