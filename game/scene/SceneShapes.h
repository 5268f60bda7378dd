#pragma once
// Small makers the scene builders share: rectangles placed by anchor, sprite images with a shape
// fall-back when the picture was not built, and labels.
#include <string>

#include "engine/render/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Vector2.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace SceneShapes {

// An object centred on `anchor` (0..1 of the parent), moved by `offset`, of `size`.
engine::GameObject* Box(const std::string& name, engine::GameObject* parent, engine::Vector2 anchor,
                        engine::Vector2 offset, engine::Vector2 size);
// An object filling its parent, inset by `inset` on every side.
engine::GameObject* Stretched(const std::string& name, engine::GameObject* parent, float inset = 0.f);
// The sprite at resource path `sprite` tinted `color`; a rounded rectangle (or a circle) of that colour
// when the sprite is missing.
engine::Graphic* Picture(engine::GameObject* object, const std::string& sprite, engine::Color color, bool round);
engine::Text* Label(const std::string& name, engine::GameObject* parent, const std::string& text, float size,
                    engine::Color color, bool bold = false);

}  // namespace SceneShapes
