/*
 * Builds the switch from a sliced track that doubles as the button's graphic, a knob, and two
 * empty markers for the knob's end positions. The ToggleButton component on the root receives all
 * of these along with the on and off colours.
 */
#include "game/scene/ToggleButtonBuilder.h"

#include "engine/ui/Button.h"
#include "engine/ui/FilledCircle.h"
#include "engine/ui/Image.h"
#include "game/core/ToggleButton.h"
#include "game/scene/PillSprite.h"
#include "game/scene/SceneWidgets.h"

ToggleButton* ToggleButtonBuilder::Build(engine::GameObject& parent, const std::string& name, engine::Vector2 position) {
  constexpr engine::Vector2 kSize{170.0f, 90.0f};
  engine::GameObject* root = SceneWidgets::Centered(name, &parent, position, kSize);
  auto* track = root->AddComponent<engine::Image>();
  track->SetSprite(PillSprite::Get());
  track->SetType(engine::Image::Type::Sliced);
  track->SetPixelsPerUnitMultiplier(1.4f);
  auto* button = root->AddComponent<engine::Button>();
  button->SetTargetGraphic(track);

  // Half the difference between width and height: (170 - 90) / 2 = 40. The knob's centre therefore
  // stops where the track's round ends are centred, and the 76 wide knob keeps a rim of 7 units.
  const float travel = (kSize.x - kSize.y) / 2.0f;
  engine::GameObject* off = SceneWidgets::Centered("OffPosition", root, {-travel, 0.0f}, {10, 10});
  engine::GameObject* on = SceneWidgets::Centered("OnPosition", root, {travel, 0.0f}, {10, 10});
  engine::GameObject* knob = SceneWidgets::Centered("Knob", root, {-travel, 0.0f}, {kSize.y - 14.0f, kSize.y - 14.0f});
  auto* dot = knob->AddComponent<engine::FilledCircle>();
  dot->SetColor(engine::Color::white);
  // The knob lies over the track, so it must not take touches, or it would cover part of the
  // button's graphic.
  dot->SetRaycastTarget(false);

  auto* toggle = root->AddComponent<ToggleButton>();
  toggle->offColor = engine::Color::FromRgb(0xB9B6CF);
  toggle->onColor = engine::Color::FromRgb(0x45B27A);
  toggle->button = button;
  toggle->image = track;
  toggle->onPosition = &on->transform();
  toggle->offPosition = &off->transform();
  toggle->buttonImage = &knob->transform();
  // The knob was placed at the off end, so the track gets the matching off colour and the switch
  // starts out consistent.
  track->SetColor(toggle->offColor);
  return toggle;
}
