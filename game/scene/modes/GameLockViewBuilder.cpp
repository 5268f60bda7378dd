/*
 * Builds the overlay that covers the playing area while a challenge round is not yet open to play.
 * A spinner and a countdown box share the same centre: the spinner starts on and the box off, so
 * loading comes first. The view on the root gets the shade, the spinner and the countdown text.
 */
#include "game/scene/modes/GameLockViewBuilder.h"

#include "engine/ui/Shape.h"
#include "game/modes/GameLockView.h"
#include "game/scene/SceneWidgets.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;

GameLockView* GameLockViewBuilder::Build(GameObject* parent) {
  GameObject* root = SceneWidgets::Stretched("GameLockView", parent);
  root->SetActive(false);
  // The shade takes every press and drag over the playing area.
  engine::Shape* shade = SceneWidgets::GradientPanel(root, Color::FromRgb(0x0B1E33), Color::FromRgb(0x1B2F5A), 0);
  shade->SetRaycastTarget(true);

  GameObject* loading = SceneWidgets::Spinner("LoadingAnimation", root, Vector2{0, 120}, 220, Color::FromRgb(0xFFD36E));

  GameObject* box = SceneWidgets::Centered("CountDown", root, Vector2{0, 120}, Vector2{420, 420});
  GameObject* glow = SceneWidgets::Centered("Glow", box, Vector2{}, Vector2{420, 420});
  auto* glowShape = glow->AddComponent<engine::Shape>();
  glowShape->SetKind(engine::Shape::Kind::Circle);
  glowShape->SetGradient(Color::FromRgb(0xFFB347), Color::FromRgb(0xFFE08A), 90.f);
  // The discs are decoration and take no touches, so a press on them still ends at the shade.
  glowShape->SetRaycastTarget(false);
  // 60 narrower than the glow, which leaves a ring of 30 showing around it.
  GameObject* rim = SceneWidgets::Centered("Rim", box, Vector2{}, Vector2{360, 360});
  auto* rimShape = rim->AddComponent<engine::Shape>();
  rimShape->SetKind(engine::Shape::Kind::Circle);
  rimShape->SetGradient(Color::FromRgb(0xFF7A3D), Color::FromRgb(0xFFA24C), 90.f);
  rimShape->SetRaycastTarget(false);
  GameObject* label = SceneWidgets::Centered("CountDownText", box, Vector2{0, 6}, Vector2{400, 260});
  engine::Text* text = SceneWidgets::Label(label, "", 170, Color::white, true);
  box->SetActive(false);

  auto* view = root->AddComponent<GameLockView>();
  view->shade = shade;
  view->loadingAnimation = loading;
  // The view gets the text and not its box. The box is the text's parent and is off, so setting
  // the text alone shows nothing.
  view->countDownText = text;
  return view;
}
