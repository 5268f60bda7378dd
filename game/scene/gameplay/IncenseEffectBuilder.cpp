/*
 * Builds the rising incense effect once, as a switched-off template, and hands it to the manager
 * along with the layer and the two marker transforms. The layer is the common parent, so the
 * markers and the effect share one coordinate space. Smoke and sparks are children of the stick
 * and move with it.
 */
#include "game/scene/gameplay/IncenseEffectBuilder.h"

#include "engine/fx/ParticleEmitter.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Shape.h"
#include "game/scene/SceneShapes.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using SceneShapes::Box;

namespace {
const Vector2 kBottom{0.5f, 0.f};
const Vector2 kCentre{0.5f, 0.5f};
}  // namespace

void IncenseEffectBuilder::Build(GameObject& safeArea, IncenseManager& manager) {
  GameObject* layer = SceneShapes::Stretched("IncenseLayer", &safeArea);
  manager.parentTransform = layer;
  // The start marker lies 260 below the layer's bottom edge and the target 470 above it, a rise of
  // 730.
  manager.startPosition = &Box("IncenseStart", layer, kBottom, Vector2{0, -260}, Vector2{10, 10})->transform();
  manager.targetPosition = &Box("IncenseTarget", layer, kBottom, Vector2{0, 470}, Vector2{10, 10})->transform();

  GameObject* effect = SceneShapes::Stretched("IncenseAnimation", layer);
  effect->SetActive(false);
  auto* animation = effect->AddComponent<IncenseAnimation>();

  GameObject* stick = Box("Wand", effect, Vector2{0, 0}, Vector2{}, Vector2{220, 220});
  engine::Graphic* picture = SceneShapes::Picture(stick, "UI/Icons/Incense", Color::white, true);
  picture->SetRaycastTarget(false);
  animation->wand = picture;

  // The smoke: soft rising puffs over the stick, shown once it stands.
  GameObject* smokes = Box("Smokes", stick, kCentre, Vector2{0, 260}, Vector2{320, 320});
  smokes->AddComponent<engine::CanvasGroup>()->SetBlocksRaycasts(false);
  // The puffs grow and fade with height: 150 wide at alpha 0.45 for the lowest, 230 wide at 0.25
  // for the top one, so the smoke seems to thin out as it rises.
  const struct {
    Vector2 at;
    float size;
    float alpha;
  } puffs[] = {{{-40, -70}, 150, 0.45f}, {{50, 10}, 190, 0.35f}, {{-20, 100}, 230, 0.25f}};
  for (const auto& puff : puffs) {
    GameObject* object = Box("Puff", smokes, kCentre, puff.at, Vector2{puff.size, puff.size});
    auto* shape = object->AddComponent<engine::Shape>();
    shape->SetKind(engine::Shape::Kind::Circle);
    shape->SetColor(Color::FromRgb(0xF3E9FF).WithAlpha(puff.alpha));
    shape->SetRaycastTarget(false);
  }
  smokes->SetActive(false);

  // The breeze of golden sparks that follows the stick while it rises.
  GameObject* sparks = Box("Wind", stick, kCentre, Vector2{0, 60}, Vector2{40, 40});
  auto* wind = sparks->AddComponent<engine::ParticleEmitter>();
  wind->colors = {Color::FromRgb(0xFFE27A), Color::FromRgb(0xFFF4C2), Color::white};
  // Seven bursts of 8 sparks, 0.3 apart, give 56 sparks with the last burst at 1.8; a longer rise
  // would need more entries.
  wind->bursts = {{0.f, 8}, {0.3f, 8}, {0.6f, 8}, {0.9f, 8}, {1.2f, 8}, {1.5f, 8}, {1.8f, 8}};
  wind->direction = 90.f;
  wind->spread = 80.f;
  wind->gravity = -120.f;
  wind->minSpeed = 120.f;
  wind->maxSpeed = 260.f;
  wind->startSize = 18.f;
  wind->endSize = 4.f;
  wind->playOnStart = true;
  wind->SetRaycastTarget(false);
  animation->wind = wind;
  manager.incenseTemplate = animation;
}
