/*
 * Builds the loading overlay: a full-size backdrop, a card on it, and the spinner and label on the
 * card.
 */
#include "game/scene/LoadingViewBuilder.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Shape.h"
#include "game/scene/SceneWidgets.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;

GameObject* LoadingViewBuilder::Build(GameObject& parent) {
  GameObject* overlay = SceneWidgets::Stretched("LoadingView", &parent);
  SceneWidgets::Panel(overlay, SceneWidgets::Palette::Backdrop(), 0);  // takes the touches behind it

  GameObject* card = SceneWidgets::Centered("Card", overlay, Vector2{0, 0}, Vector2{440, 440});
  SceneWidgets::Card(card, SceneWidgets::Palette::Card(), 64, 14, 0.2f);

  // The ring spans -50 to 150 around the card's middle and the label -170 to -90, which leaves 40
  // units between them.
  SceneWidgets::Spinner("Spinner", card, Vector2{0, 50}, 200, Color::FromRgb(0x7C6CF2));

  SceneWidgets::Label(SceneWidgets::Centered("Label", card, Vector2{0, -130}, Vector2{400, 80}), "Loading…", 52,
                      SceneWidgets::Palette::Ink(), true);
  // Returned switched off; showing it is up to the holder of the pointer.
  overlay->SetActive(false);
  return overlay;
}
