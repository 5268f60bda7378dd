#pragma once
// Small builders shared by the sandbox SDKs' views (test ads, the store's sheet): a root canvas, placed
// rectangles, labels and pill buttons.
// Main thread only.
#include "engine/render/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"

#include <functional>
#include <string>

namespace engine {
class Button;
}

namespace platform::adviews {

// A new scene root with its own canvas drawn at `sortingOrder`.
engine::GameObject* RootCanvas(const char* name, int sortingOrder);
// A rectangle of `size` centred on `position`, measured from the parent's centre.
engine::GameObject* Centered(const char* name, engine::GameObject* parent, engine::Vector2 position,
                             engine::Vector2 size);
// A text filling its parent, centred, that takes no touches.
engine::Text* Label(engine::GameObject* parent, const std::string& text, float size, engine::Color color);

// A pill-shaped button of `size` centred on `position`, filled `fill`, with a caption in `ink`.
engine::Button* Pill(const char* name, engine::GameObject* parent, engine::Vector2 position, engine::Vector2 size,
                     const char* caption, engine::Color fill, engine::Color ink, float captionSize = 44);

// Runs a view's hook when it has one; a failing hook is logged as `owner`'s `what` hook, never thrown.
void RunHook(const std::function<void()>& hook, const char* owner, const char* what);

}  // namespace platform::adviews
