/*
 * Builds the targeted-hint marker as a switched-off template: a bullseye, an invisible dart, an
 * arrow with a spark trail and a hidden star burst. The target, dart and arrow are sized from
 * cellSize, while the particles keep fixed sizes. TargetedHintAnimation sits on the root and gets
 * pointers to the parts it works with.
 */
#include "game/scene/gameplay/TargetedHintMarkerBuilder.h"

#include "engine/fx/ParticleEmitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Shape.h"
#include "game/scene/SceneShapes.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using SceneShapes::Box;

namespace {
const Vector2 kCentre{0.5f, 0.5f};
const Color kTarget = Color::FromRgb(0xFF5E7A);
const Color kGold = Color::FromRgb(0xFFD54A);

engine::Shape* Disc(GameObject* object, Color color, engine::Shape::Kind kind = engine::Shape::Kind::Circle) {
  auto* shape = object->AddComponent<engine::Shape>();
  shape->SetKind(kind);
  shape->SetColor(color);
  shape->SetRaycastTarget(false);
  return shape;
}
}  // namespace

GameObject* TargetedHintMarkerBuilder::Build(GameObject& templates, float cellSize) {
  // It fills the cell it is placed in.
  GameObject* root = SceneShapes::Stretched("TargetedHint", &templates);
  // Without this, a layout group on the parent would place the marker as one more item and undo
  // the stretch.
  root->AddComponent<engine::LayoutElement>()->SetIgnoreLayout(true);
  auto* marker = root->AddComponent<TargetedHintAnimation>();

  // The target: a ring with a dot, in the hint's red.
  GameObject* target = SceneShapes::Stretched("Target", root, cellSize * 0.08f);
  marker->targetImage = Disc(target, kTarget.WithAlpha(0.55f));
  // For a cell of 100 the hole is 55 across and the bull 22; the bull comes second so that it is
  // drawn over the hole.
  Disc(Box("Hole", target, kCentre, Vector2{}, Vector2{cellSize * 0.55f, cellSize * 0.55f}), Color::white.WithAlpha(0.8f));
  Disc(Box("Bull", target, kCentre, Vector2{}, Vector2{cellSize * 0.22f, cellSize * 0.22f}), kTarget);

  // The dart left in the cell once the arrow lands.
  GameObject* dart = Box("Dart", root, kCentre, Vector2{}, Vector2{cellSize * 0.3f, cellSize * 0.3f});
  // Alpha 0 keeps the dart present but unseen until its colour is changed.
  marker->dart = Disc(dart, kGold.WithAlpha(0.f));

  // The arrow waits above the cell and flies onto it.
  GameObject* arrow = Box("Arrow", root, kCentre, Vector2{0, cellSize * 1.6f}, Vector2{cellSize * 0.24f, cellSize * 0.9f});
  // For a cell of 100 the arrow is 24 by 90 with its centre 160 above the cell's, so it starts
  // outside the cell.
  marker->arrowImage = Disc(arrow, kGold, engine::Shape::Kind::RoundedRectangle);
  marker->arrowObject = &arrow->transform();
  GameObject* trail = Box("Trail", arrow, Vector2{0.5f, 1.f}, Vector2{}, Vector2{20, 20});
  auto* sparks = trail->AddComponent<engine::ParticleEmitter>();
  sparks->colors = {kGold, Color::white};
  sparks->bursts = {{0.f, 10}, {0.2f, 10}};
  sparks->direction = 90.f;
  sparks->spread = 60.f;
  sparks->gravity = 0.f;
  sparks->minSpeed = 80.f;
  sparks->maxSpeed = 160.f;
  sparks->startSize = 14.f;
  sparks->endSize = 2.f;
  sparks->minLifetime = 0.3f;
  sparks->maxLifetime = 0.5f;
  sparks->SetRaycastTarget(false);
  marker->arrowParticle = sparks;

  // The stars that burst where the arrow hits.
  GameObject* stars = Box("Stars", root, kCentre, Vector2{}, Vector2{20, 20});
  auto* burst = stars->AddComponent<engine::ParticleEmitter>();
  burst->colors = {kGold, Color::white, kTarget};
  burst->bursts = {{0.f, 24}};
  burst->gravity = 300.f;
  burst->startSize = 18.f;
  burst->endSize = 4.f;
  burst->minLifetime = 0.4f;
  burst->maxLifetime = 0.7f;
  burst->playOnStart = true;
  burst->SetRaycastTarget(false);
  // The emitter plays on start, so keeping its object off holds the burst back until the object is
  // activated.
  stars->SetActive(false);
  marker->starParticles = stars;

  root->SetActive(false);
  return root;
}
