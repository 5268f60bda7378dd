#pragma once
// The pieces the account popups share: the dark backdrop, the card with its coloured header and
// title, and the round close button in the card's corner. Main thread only.
#include "engine/render/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/localisation/TextNames.h"

namespace AccountPopupParts {

struct Card {
  engine::GameObject* root = nullptr;     // the popup's object (inactive), filling the popups root
  engine::GameObject* content = nullptr;  // the card ("Content", popped in by Appear)
  engine::Button* backdrop = nullptr;     // the dark area around the card
};

// The popup object named `name` with its backdrop and a card of `size` whose header shows `title`.
Card Build(const char* name, engine::GameObject& popupsRoot, engine::Vector2 size, TextNames title);
// The round close button in the card's top-right corner.
engine::Button* CloseButton(engine::GameObject& card);
// A localised label on the object.
engine::Text* LocalisedLabel(engine::GameObject* object, TextNames text, float size, engine::Color color, bool bold);

}  // namespace AccountPopupParts
