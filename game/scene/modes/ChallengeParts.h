#pragma once
// Pieces the challenge popups' builders share: the dark backdrop, captions (plain or localised),
// star rows, the progress bar of the month's wins, coin marks and the pill buttons.
#include <string>
#include <vector>

#include "engine/render/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Vector2.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/ProgressAnimator.h"
#include "game/localisation/TextNames.h"

namespace ChallengeParts {

inline const engine::Color kGold = engine::Color::FromRgb(0xFFC83D);
inline const engine::Color kInk = engine::Color::FromRgb(0x3D3A5C);
inline const engine::Color kStarOff = engine::Color(1.f, 1.f, 1.f, 0.28f);

// A full-screen dark backdrop that takes the taps beside the popup's card.
engine::GameObject* Backdrop(engine::GameObject* root, float alpha);
// A centred caption filling the object.
engine::Text* Caption(engine::GameObject* object, const std::string& text, float size, engine::Color color,
                      bool bold = true);
// A caption whose text follows the language.
engine::Text* Localised(engine::GameObject* object, TextNames id, float size, engine::Color color);
// `count` star slots in a row centred on `centre`, each with a lit star over it (the lit ones are
// handed back through `lit`, the slots through `slots`).
void StarRow(engine::GameObject* parent, engine::Vector2 centre, int count, float size, float gap,
             std::vector<engine::Ref<engine::GameObject>>* slots, std::vector<engine::Ref<engine::GameObject>>* lit);
// A rounded bar with a gold fill, driven by the animator handed back.
ProgressAnimator* ProgressBar(engine::GameObject* parent, engine::Vector2 centre, engine::Vector2 size);
// A gold coin picture.
engine::GameObject* Coin(engine::GameObject* parent, engine::Vector2 centre, float side);
// A pill button with a bold white caption (handed back through `caption`).
engine::Button* Pill(engine::GameObject* parent, const std::string& name, engine::Vector2 centre, engine::Vector2 size,
                     engine::Color bottom, engine::Color top, engine::Text** caption, float fontSize = 56);

}  // namespace ChallengeParts
