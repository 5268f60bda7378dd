#include "game/scene/LoadingViewBuilder.h"

#include <cmath>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FilledCircle.h"
#include "engine/ui/Shape.h"
#include "game/core/UIAnimation.h"
#include "game/scene/SceneWidgets.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;

GameObject* LoadingViewBuilder::Build(GameObject& parent) {
  GameObject* overlay = SceneWidgets::Stretched("LoadingView", &parent);
  SceneWidgets::Panel(overlay, SceneWidgets::Palette::Backdrop(), 0);  // takes the touches behind it

  GameObject* card = SceneWidgets::Centered("Card", overlay, Vector2{0, 0}, Vector2{440, 440});
  SceneWidgets::Card(card, SceneWidgets::Palette::Card(), 64, 14, 0.2f);

  GameObject* ring = SceneWidgets::Centered("Spinner", card, Vector2{0, 50}, Vector2{200, 200});
  constexpr int kDots = 10;
  for (int i = 0; i < kDots; ++i) {
    const float angle = 6.2831853f * static_cast<float>(i) / kDots;
    GameObject* dot = SceneWidgets::Centered("Dot", ring, Vector2{80 * std::cos(angle), 80 * std::sin(angle)},
                                             Vector2{34, 34});
    auto* circle = dot->AddComponent<engine::FilledCircle>();
    // The dots fade around the ring, so its turning reads as motion.
    const float strength = 0.25f + 0.75f * static_cast<float>(i) / (kDots - 1);
    circle->SetColor(Color::FromRgb(0x7C6CF2).WithAlpha(strength));
    circle->SetRaycastTarget(false);
  }
  auto* turn = ring->AddComponent<UIAnimation>();
  turn->type = UIAnimation::Type::RotationZ;
  turn->loopType = UIAnimation::LoopType::Repeat;
  turn->duration = 1.2f;
  turn->fromValue = 0.0f;
  turn->toValue = 360.0f;
  turn->playOnStart = true;

  SceneWidgets::Label(SceneWidgets::Centered("Label", card, Vector2{0, -130}, Vector2{400, 80}), "Loading…", 52,
                      SceneWidgets::Palette::Ink(), true);
  overlay->SetActive(false);
  return overlay;
}
