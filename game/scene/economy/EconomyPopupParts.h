#pragma once
// Pieces the economy popups' builders share: centred boxes, bold captions, round close buttons and
// dimmed backdrops.
#include <string>

#include "engine/render/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Vector2.h"

namespace engine {
class Button;
class Shape;
class Text;
}  // namespace engine

namespace EconomyPopupParts {

// An object centred `offset` away from its parent's centre.
engine::GameObject* Box(const std::string& name, engine::GameObject* parent, engine::Vector2 offset, engine::Vector2 size);
// A centred bold caption filling the object; it takes no touches.
engine::Text* Caption(engine::GameObject* object, float size, engine::Color color, bool bold = true);
// A round red close button with a white cross.
engine::Button* CloseButton(engine::GameObject* parent, engine::Vector2 offset);
// The video mark of a button paid for by a rewarded video: a white plate with a play sign.
engine::GameObject* VideoMark(engine::GameObject* button, engine::Vector2 offset, engine::Color sign);
// A dark pill holding a white countdown text.
engine::Text* TimerPill(engine::GameObject* object, float height, float fontSize);
// A full-screen dark backdrop, transparent until a popup fades it in.
engine::Shape* Backdrop(engine::GameObject* root, float alpha = 0.f);

}  // namespace EconomyPopupParts
