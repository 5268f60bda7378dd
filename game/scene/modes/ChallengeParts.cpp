/*
 * Makes the small parts that the challenge screens have in common and returns the piece the caller
 * has to wire. Caption is the base for plain, localised and star glyph labels; the larger helpers
 * add a slider or a button around similar shapes. Positions are offsets from the parent's centre.
 */
#include "game/scene/modes/ChallengeParts.h"

#include "engine/ui/Shape.h"
#include "engine/ui/Slider.h"
#include "game/localisation/LocalisedText.h"
#include "game/scene/PopupParts.h"
#include "game/scene/SceneParts.h"
#include "game/scene/SceneShapes.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace ChallengeParts {

GameObject* Backdrop(GameObject* root, float alpha) {
  GameObject* shade = SceneParts::Fill("Shade", root);
  SceneParts::Rounded(shade, Color(0.05f, 0.04f, 0.14f, alpha), 0, true);
  return shade;
}

engine::Text* Caption(GameObject* object, const std::string& text, float size, Color color, bool bold) {
  return SceneParts::Label(object, text, size, color, engine::TextAnchor::MiddleCenter, bold);
}

// The object is switched off while LocalisedText is added, so the component has its id before it
// can become active. Its own active flag is then restored, so an object that came in switched off
// stays off.
engine::Text* Localised(GameObject* object, TextNames id, float size, Color color) {
  const bool wasActive = object->activeSelf();
  object->SetActive(false);
  engine::Text* label = Caption(object, "", size, color);
  object->AddComponent<LocalisedText>()->textNames = id;
  object->SetActive(wasActive);
  return label;
}

void StarRow(GameObject* parent, Vector2 centre, int count, float size, float gap,
             std::vector<engine::Ref<GameObject>>* slots, std::vector<engine::Ref<GameObject>>* lit) {
  // For seven stars of 110 with gaps of 6 the step is 116 and the centres run from -348 to 348.
  // Dividing by 2.f keeps the half step that an even count needs to stay centred.
  const float step = size + gap;
  for (int i = 0; i < count; ++i) {
    const Vector2 at{centre.x + step * (static_cast<float>(i) - (count - 1) / 2.f), centre.y};
    GameObject* slot = SceneParts::Centre("Star" + std::to_string(i), parent, at, {size, size});
    Caption(slot, "\u2605", size * 0.7f, kStarOff, false);
    // The gold star lies exactly over the grey one as its child, so switching it off uncovers the
    // empty slot. It is left on here; the caller decides which stars are lit.
    GameObject* on = SceneParts::Fill("Lit", slot);
    Caption(on, "\u2605", size * 0.7f, kGold, false);
    if (slots) slots->emplace_back(slot);
    if (lit) lit->emplace_back(on);
  }
}

// The slider runs from 0 to 1, so progress is given as a fraction: 10 of 40 is 0.25. It cannot be
// dragged and starts empty without telling listeners.
ProgressAnimator* ProgressBar(GameObject* parent, Vector2 centre, Vector2 size) {
  GameObject* bar = SceneParts::Centre("ProgressBar", parent, centre, size);
  SceneParts::Rounded(bar, Color::FromRgb(0x2A2160), size.y / 2);
  GameObject* area = SceneParts::Fill("FillArea", bar, 6);
  GameObject* fill = SceneParts::Fill("Fill", area);
  // The inset of 6 on both sides makes the fill 12 lower than the bar, so a bar of 60 gets a
  // radius of 24.
  SceneParts::Gradient(fill, Color::FromRgb(0xFF9F1C), Color::FromRgb(0xFFD96E), (size.y - 12) / 2);
  auto* slider = bar->AddComponent<engine::Slider>();
  slider->SetInteractable(false);
  slider->SetMinValue(0);
  slider->SetMaxValue(1);
  slider->SetFillRect(&fill->transform());
  slider->SetValueWithoutNotify(0);
  auto* animator = bar->AddComponent<ProgressAnimator>();
  animator->slider = slider;
  return animator;
}

GameObject* Coin(GameObject* parent, Vector2 centre, float side) {
  GameObject* coin = SceneParts::Centre("Coin", parent, centre, {side, side});
  SceneShapes::Picture(coin, "UI/Icons/Gold", Color::white, true)->SetRaycastTarget(false);
  return coin;
}

// GreenButton does its own placing, which is replaced here by the parent's centre. Anchors and
// pivot are set first because the anchored position is measured from them.
engine::Button* Pill(GameObject* parent, const std::string& name, Vector2 centre, Vector2 size, Color bottom, Color top,
                     engine::Text** caption, float fontSize) {
  engine::Button* button = PopupParts::GreenButton(parent, name, 0, size, caption, bottom, top);
  engine::RectTransform& rt = button->transform();
  rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rt.SetPivot({0.5f, 0.5f});
  rt.SetAnchoredPosition(centre);
  // The label exists only if the caller asked for it; with a null `caption` the font size is not
  // applied.
  if (caption && *caption) (*caption)->SetFontSize(fontSize);
  return button;
}

}  // namespace ChallengeParts
