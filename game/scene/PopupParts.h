#pragma once
// Pieces the economy's and the ads' popups share: the card with its shadow, its coloured header band
// with a localised title, the round close button in its corner and the green action button.
#include "engine/render/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/localisation/TextNames.h"

namespace PopupParts {

inline const engine::Color kBackdrop{0.12f, 0.10f, 0.22f, 0.6f};
inline const engine::Color kInk = engine::Color::FromRgb(0x3D3A5C);
inline const engine::Color kMuted = engine::Color::FromRgb(0x8A87A8);

// A card of `size` centred in the parent: a soft shadow and a cream rounded face.
engine::GameObject* Card(engine::GameObject* parent, const std::string& name, engine::Vector2 size);
// The card's header band along its top edge with the title.
engine::Text* Header(engine::GameObject* card, TextNames title);
// A localised label filling the object.
engine::Text* Localised(engine::GameObject* object, TextNames id, float size, engine::Color color, bool bold = true);
// The round "X" in the card's upper right corner, its centre `top` below the card's top edge.
engine::Button* CloseButton(engine::GameObject* card, float top = 70);
// A pill button `top` below the card's top edge, green unless other colours are given; its caption
// label is handed back.
engine::Button* GreenButton(engine::GameObject* card, const std::string& name, float top, engine::Vector2 size,
                            engine::Text** caption, engine::Color bottom = engine::Color::FromRgb(0x23A25B),
                            engine::Color upper = engine::Color::FromRgb(0x5FD98A));

}  // namespace PopupParts
