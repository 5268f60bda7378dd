#pragma once
// Small builders shared by the sandbox ad network's views: a root canvas, placed rectangles and labels.
// Main thread only.
#include "engine/render/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <string>

namespace platform::adviews {

// A new scene root with its own canvas drawn at `sortingOrder`.
engine::GameObject* RootCanvas(const char* name, int sortingOrder);
// A rectangle of `size` centred on `position`, measured from the parent's centre.
engine::GameObject* Centered(const char* name, engine::GameObject* parent, engine::Vector2 position,
                             engine::Vector2 size);
// A text filling its parent, centred, that takes no touches.
engine::Text* Label(engine::GameObject* parent, const std::string& text, float size, engine::Color color);

}  // namespace platform::adviews
