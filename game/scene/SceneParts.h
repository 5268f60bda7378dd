#pragma once
// Small layout and drawing helpers the game's scene builders share: anchored rectangles, rounded
// shapes and labels.
#include <string>

#include "engine/render/Color.h"
#include "engine/render/TextLayout.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Vector2.h"
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"

namespace SceneParts {

// A child filling its parent, `inset` units in from every edge.
engine::GameObject* Fill(const std::string& name, engine::GameObject* parent, float inset = 0.0f);
// A child of a fixed size whose top edge is `top` units below the parent's top, `x` right of centre.
engine::GameObject* Top(const std::string& name, engine::GameObject* parent, float top, engine::Vector2 size, float x = 0.0f);
// A child of a fixed size centred `position` away from the parent's centre.
engine::GameObject* Centre(const std::string& name, engine::GameObject* parent, engine::Vector2 position, engine::Vector2 size);

// Sets a row's or column's layout to line its children up `spacing` apart at `alignment`, each
// keeping its own size; returns the layout.
template <class Layout>
Layout* KeepSizes(Layout* layout, engine::TextAnchor alignment, float spacing = 0.0f) {
  layout->SetChildAlignment(alignment);
  layout->SetSpacing(spacing);
  layout->SetChildControlWidth(false);
  layout->SetChildControlHeight(false);
  layout->SetChildForceExpandWidth(false);
  layout->SetChildForceExpandHeight(false);
  return layout;
}

// Makes the object a vertical scroll view: a masked viewport filling it (drags start anywhere in it)
// and a content object named `contentName` along its top edge, as tall as its layout makes it.
struct VerticalScroll {
  engine::ScrollRect* scroll;
  engine::GameObject* content;
};
VerticalScroll MakeVerticalScroll(engine::GameObject* object, const std::string& contentName);

// A rounded rectangle (flat colour) on the object; it takes no touches unless `touchable`.
engine::Shape* Rounded(engine::GameObject* object, engine::Color color, float radius, bool touchable = false);
// The same with a vertical gradient from `bottom` to `top`.
engine::Shape* Gradient(engine::GameObject* object, engine::Color bottom, engine::Color top, float radius, bool touchable = false);
// A label filling the object; it takes no touches.
engine::Text* Label(engine::GameObject* object, const std::string& text, float size, engine::Color color,
                    engine::TextAnchor alignment = engine::TextAnchor::MiddleCenter, bool bold = false);

}  // namespace SceneParts
