/*
 * Places rectangles by anchor and fills them with a sprite, a plain shape or text. `Box` and
 * `Stretched` create the objects, `Picture` adds a graphic to one that already exists, and `Label`
 * makes its own child to hold the text.
 */
#include "game/scene/SceneShapes.h"

#include <algorithm>

#include "engine/core/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shape.h"

namespace SceneShapes {

engine::GameObject* Box(const std::string& name, engine::GameObject* parent, engine::Vector2 anchor,
                        engine::Vector2 offset, engine::Vector2 size) {
  engine::GameObject* object = engine::GameObject::Create(name, parent);
  engine::RectTransform& rect = object->transform();
  // Both anchors are the same point, so sizeDelta is the object's real size whatever the parent
  // measures.
  rect.SetAnchors(anchor, anchor);
  rect.SetPivot(engine::Vector2{0.5f, 0.5f});
  rect.SetAnchoredPosition(offset);
  rect.SetSizeDelta(size);
  return object;
}

engine::GameObject* Stretched(const std::string& name, engine::GameObject* parent, float inset) {
  engine::GameObject* object = engine::GameObject::Create(name, parent);
  engine::RectTransform& rect = object->transform();
  rect.SetAnchors(engine::Vector2{0, 0}, engine::Vector2{1, 1});
  rect.SetPivot(engine::Vector2{0.5f, 0.5f});
  rect.SetAnchoredPosition(engine::Vector2{});
  rect.SetSizeDelta(engine::Vector2{-2 * inset, -2 * inset});
  return object;
}

engine::Graphic* Picture(engine::GameObject* object, const std::string& sprite, engine::Color color, bool round) {
  const std::string& path = sprite;
  // A path that does not exist and a sprite that fails to load both fall through to the shape
  // below. `round` has no effect when the picture is found.
  if (engine::Resources::Exists(path)) {
    if (auto loaded = engine::Resources::LoadSprite(path)) {
      auto* image = object->AddComponent<engine::Image>();
      image->SetSprite(loaded);
      image->SetColor(color);
      return image;
    }
  }
  auto* shape = object->AddComponent<engine::Shape>();
  shape->SetColor(color);
  if (round) {
    shape->SetKind(engine::Shape::Kind::Circle);
  } else {
    // The size must be set before this call. A `Box` of 200 x 100 gets a corner radius of 18,
    // taken from its shorter side.
    const engine::Vector2 size = object->transform().sizeDelta();
    shape->SetCornerRadius(std::min(size.x, size.y) * 0.18f);
  }
  return shape;
}

engine::Text* Label(const std::string& name, engine::GameObject* parent, const std::string& text, float size,
                    engine::Color color, bool bold) {
  engine::GameObject* object = Stretched(name, parent);
  auto* label = object->AddComponent<engine::Text>();
  label->SetText(text);
  label->SetFontSize(size);
  label->SetColor(color);
  label->SetAlignment(engine::TextAnchor::MiddleCenter);
  if (bold) label->SetFontStyle(engine::FontStyle::Bold);
  label->SetRaycastTarget(false);
  return label;
}

}  // namespace SceneShapes
