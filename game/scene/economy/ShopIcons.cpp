/*
 * Draws each icon as child objects of a square the caller has already placed and sized. Every
 * measure is a fraction of the square's side, so the same icon works at any size. Children are
 * added back to front, and the square must have its final size before the call, because nothing
 * here follows a later resize.
 */
#include "game/scene/economy/ShopIcons.h"

#include <algorithm>

#include "engine/ui/Shape.h"
#include "game/scene/SceneParts.h"
#include "game/scene/SceneShapes.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace ShopIcons {

namespace {

// Reads only the width, so the square should be as high as it is wide. It must also have a fixed
// size: on a stretched object sizeDelta is a difference from the parent, not a length.
float Side(GameObject* square) { return square->transform().sizeDelta().x; }

void Picture(GameObject* parent, const char* name, const char* sprite, Vector2 position, float size) {
  GameObject* o = SceneParts::Centre(name, parent, position, Vector2{size, size});
  SceneShapes::Picture(o, sprite, Color::white, true)->SetRaycastTarget(false);
}

}  // namespace

void CoinPile(GameObject* square, int coins) {
  const float side = Side(square);
  // Keeps the row index into places valid: 0 draws one coin and 5 draws three.
  coins = std::clamp(coins, 1, 3);
  const float coin = side * (coins == 1 ? 0.8f : 0.62f);
  // Back to front, so the front coin is drawn last.
  const Vector2 places[3][3] = {{{0, 0}}, {{-0.16f, 0.1f}, {0.16f, -0.1f}}, {{-0.2f, -0.14f}, {0.2f, -0.14f}, {0, 0.16f}}};
  for (int i = 0; i < coins; ++i) {
    // With two coins in a square of 110, each is 68.2 wide and they sit at (-17.6, 11) and (17.6,
    // -11), overlapping in the middle.
    Picture(square, "Coin", "UI/Icons/Gold", places[coins - 1][i] * side, coin);
  }
}

void Hint(GameObject* square) { Picture(square, "Bulb", "UI/Icons/Hint", Vector2{}, Side(square) * 0.9f); }

void TargetedHint(GameObject* square) {
  const float side = Side(square);
  GameObject* ring = SceneParts::Centre("Sight", square, Vector2{}, Vector2{side, side});
  auto* shape = SceneParts::Rounded(ring, Color::FromRgb(0x2E86DE), side / 2);
  shape->SetKind(engine::Shape::Kind::Circle);
  shape->SetOutlineWidth(side * 0.07f);
  for (Vector2 tick : {Vector2{0, 0.5f}, Vector2{0, -0.5f}, Vector2{0.5f, 0}, Vector2{-0.5f, 0}}) {
    const bool vertical = tick.x == 0;
    // Each tick is centred at 0.45 of the side and is 0.2 long, so it reaches from 0.35 to 0.55
    // and crosses the ring's edge at 0.5.
    GameObject* t = SceneParts::Centre("Tick", square, tick * side * 0.9f,
                                       vertical ? Vector2{side * 0.07f, side * 0.2f} : Vector2{side * 0.2f, side * 0.07f});
    SceneParts::Rounded(t, Color::FromRgb(0x2E86DE), side * 0.035f);
  }
  Picture(square, "Bulb", "UI/Icons/Hint", Vector2{}, side * 0.66f);
}

void NoAds(GameObject* square) {
  const float side = Side(square);
  GameObject* disc = SceneParts::Centre("Disc", square, Vector2{}, Vector2{side, side});
  auto* face = SceneParts::Rounded(disc, Color::white, side / 2);
  face->SetKind(engine::Shape::Kind::Circle);
  GameObject* ring = SceneParts::Centre("Ring", square, Vector2{}, Vector2{side, side});
  auto* outline = SceneParts::Rounded(ring, Color::FromRgb(0xE74C3C), side / 2);
  outline->SetKind(engine::Shape::Kind::Circle);
  outline->SetOutlineWidth(side * 0.1f);
  SceneParts::Label(SceneParts::Fill("Label", square), "AD", side * 0.38f, Color::FromRgb(0x3D3A5C),
                    engine::TextAnchor::MiddleCenter, true);
  // Added after the label so that the bar runs across the letters. Its length of 0.92 keeps the
  // ends within the ring's outer edge.
  GameObject* bar = SceneParts::Centre("Bar", square, Vector2{}, Vector2{side * 0.1f, side * 0.92f});
  SceneParts::Rounded(bar, Color::FromRgb(0xE74C3C), side * 0.05f);
  bar->transform().SetLocalRotation(-45);
}

}  // namespace ShopIcons
