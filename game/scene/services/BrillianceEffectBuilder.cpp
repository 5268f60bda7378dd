/*
 * Builds the sun, the small sparkle and the large jewel from plain circles, bars and rounded
 * squares. Each of the three template functions returns a Prefab around a lambda that builds one
 * object tree under the parent it receives and returns the tree's root. The two Build functions
 * place objects in the scene and store those Prefabs on the view or the manager. The animation
 * clips find the part they move by its child name, so "Star" and "Jewel" must stay the same in a
 * clip and in its template.
 */
#include "game/scene/services/BrillianceEffectBuilder.h"

#include <cmath>
#include <numbers>
#include <string>

#include "engine/fx/Animator.h"
#include "engine/render/Color.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"
#include "engine/ui/Button.h"
#include "game/scene/SceneWidgets.h"
#include "game/scene/services/BrilliancePopupOpener.h"
#include "game/services/Brilliance.h"
#include "game/services/BrillianceManager.h"
#include "game/services/Sun.h"
#include "game/services/SunAnimationView.h"
#include "game/services/TinyBrillianceObj.h"
#include "game/services/TinyBrillinaceSpawnPoint.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {

// The shape takes no taps; a caller that wants them switches the raycast target back on through
// the returned pointer, as SunTemplate does for its main disc.
engine::Shape* Disc(GameObject* parent, const std::string& name, Vector2 at, float diameter, Color from, Color to) {
  GameObject* object = SceneWidgets::Centered(name, parent, at, {diameter, diameter});
  auto* shape = object->AddComponent<engine::Shape>();
  shape->SetKind(engine::Shape::Kind::Circle);
  shape->SetGradient(from, to, 90.f);
  shape->SetRaycastTarget(false);
  return shape;
}

// The size is meant before the turn: x is the thickness and y the length. Half the thickness as
// corner radius rounds the ends, so a 30 by 290 bar gets radius 15.
engine::Shape* Bar(GameObject* parent, const std::string& name, Vector2 size, float degrees, Color color) {
  GameObject* object = SceneWidgets::Centered(name, parent, {0, 0}, size);
  object->transform().SetLocalRotation(degrees);
  auto* shape = object->AddComponent<engine::Shape>();
  shape->SetCornerRadius(size.x * 0.5f);
  shape->SetColor(color);
  shape->SetRaycastTarget(false);
  return shape;
}

// `count` bars through the centre, evenly turned: 2 * count rays.
void Rays(GameObject* holder, int count, Vector2 size, Color color) {
  // A bar reaches out both ways from the centre, so half a turn covers the circle: with count 8
  // the step is 22.5 degrees and the last bar stands at 157.5. One at 180 would lie on the first.
  // A count of zero skips the loop and its division.
  for (int i = 0; i < count; ++i) {
    Bar(holder, "Ray" + std::to_string(i), size, 180.f * static_cast<float>(i) / static_cast<float>(count), color);
  }
}

// A looping clip that turns and breathes the sparkle's star (the root's own scale is left to its flight).
engine::AnimationClip Twinkle(float length) {
  engine::AnimationClip clip;
  clip.length = length;
  clip.loop = true;
  clip.sample = [](GameObject& object, float t) {
    // The star is looked up on each sample, and without a child of that name the clip changes
    // nothing.
    GameObject* star = object.Find("Star");
    if (!star) return;
    // t is the fraction of the clip, and the wave is zero at both ends, so the loop joins without
    // a jump. At t = 0.25 the star is at scale 1.05 and 20 degrees, at t = 0.75 at scale 0.65 and
    // -20 degrees.
    const float wave = std::sin(t * 2.f * std::numbers::pi_v<float>);
    star->transform().SetLocalScale(Vector2{1.f, 1.f} * (0.85f + 0.2f * wave));
    star->transform().SetLocalRotation(20.f * wave);
  };
  return clip;
}

// Grows from nothing past its size and settles.
engine::AnimationClip PopIn(float length) {
  engine::AnimationClip clip;
  clip.length = length;
  clip.sample = [](GameObject& object, float t) {
    GameObject* jewel = object.Find("Jewel");
    if (!jewel) return;
    // Two straight pieces that meet at t = 0.7: the first climbs from 0 to 1.15 (0.575 at t =
    // 0.35), the second falls back to exactly 1 at t = 1. Changing 1.15 or 0.7 in one piece alone
    // makes the jewel jump.
    const float s = t < 0.7f ? 1.15f * t / 0.7f : 1.15f - 0.15f * (t - 0.7f) / 0.3f;
    jewel->transform().SetLocalScale({s, s});
  };
  return clip;
}

const Color kGold = Color::FromRgb(0xFFC93C);
const Color kDeepGold = Color::FromRgb(0xFF9A1F);
const Color kCream = Color::FromRgb(0xFFF6C8);

}  // namespace

engine::Prefab BrillianceEffectBuilder::SunTemplate() {
  return engine::Prefab([](GameObject& parent) {
    GameObject* root = SceneWidgets::Centered("Sun", &parent, {0, 0}, {250, 250});
    GameObject* rays = SceneWidgets::Centered("Rays", root, {0, 0}, {250, 250});
    // The bars are longer than the root: their tips lie 145 from the centre and stick out 27
    // beyond the glow, whose radius is 118.
    Rays(rays, 8, {30, 290}, kGold.WithAlpha(0.9f));
    Disc(root, "Glow", {0, 0}, 236, kCream.WithAlpha(0.55f), kGold.WithAlpha(0.2f));
    engine::Shape* disc = Disc(root, "Disc", {0, 0}, 196, kGold, kDeepGold);
    Disc(root, "Shine", {-22, 30}, 120, Color::white.WithAlpha(0.32f), Color::white.WithAlpha(0.f));
    GameObject* label = SceneWidgets::Centered("Text", root, {0, 0}, {180, 130});
    auto* text = label->AddComponent<engine::Text>();
    text->SetFontSize(34);
    text->SetFontStyle(engine::FontStyle::Bold);
    text->SetColor(Color::FromRgb(0x7A3B06));
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetRaycastTarget(false);
    label->SetActive(false);  // the caption shows once a number is set
    auto* sun = root->AddComponent<Sun>();
    // The direct pointer lets Sun reach the caption while its object is switched off.
    sun->text = text;
    // The sun opens the brilliance leaderboard from the main screen.
    disc->SetRaycastTarget(true);
    // The button sits on the root, but the taps land on Disc, the only shape in this tree with its
    // raycast target on. The result of Open is dropped, so a refused tap changes nothing here.
    auto* button = root->AddComponent<engine::Button>();
    button->SetTargetGraphic(disc);
    button->onClick().Add([] { BrilliancePopupOpener::Open(); });
    return root;
  });
}

engine::Prefab BrillianceEffectBuilder::TinyBrillianceTemplate() {
  return engine::Prefab([](GameObject& parent) {
    GameObject* root = SceneWidgets::Centered("TinyBrilliance", &parent, {0, 0}, {70, 70});
    // All visible parts hang under Star; a part added straight to the root would not twinkle with
    // the rest.
    GameObject* star = SceneWidgets::Centered("Star", root, {0, 0}, {70, 70});
    Disc(star, "Halo", {0, 0}, 56, kCream.WithAlpha(0.7f), kGold.WithAlpha(0.f));
    Bar(star, "RayV", {12, 70}, 0.f, Color::white);
    Bar(star, "RayH", {12, 70}, 90.f, Color::white);
    Disc(star, "Dot", {0, 0}, 22, Color::white, kCream);
    auto* animator = root->AddComponent<engine::Animator>();
    animator->AddState("Twinkle", Twinkle(1.1f));
    root->AddComponent<TinyBrillianceObj>();
    return root;
  });
}

engine::Prefab BrillianceEffectBuilder::BrillianceTemplate() {
  return engine::Prefab([](GameObject& parent) {
    GameObject* root = SceneWidgets::Centered("Brilliance", &parent, {0, 150}, {320, 320});
    // The holder is named by the constant in Brilliance, so code that looks it up through that
    // constant finds it.
    GameObject* rays = SceneWidgets::Centered(std::string(Brilliance::SunraysImage), root, {0, 0}, {320, 320});
    Rays(rays, 12, {22, 420}, kCream.WithAlpha(0.6f));
    Disc(root, "Halo", {0, 0}, 300, Color::white.WithAlpha(0.85f), kGold.WithAlpha(0.1f));
    GameObject* jewel = SceneWidgets::Centered("Jewel", root, {0, 0}, {190, 190});
    GameObject* face = SceneWidgets::Centered("Face", jewel, {0, 0}, {134, 134});
    // Turned by 45 degrees the square stands on its corner. Its diagonal, before rounding, is 134
    // * 1.414, about 189.5, which just fits the 190 of the Jewel holder.
    face->transform().SetLocalRotation(45.f);
    auto* faceShape = face->AddComponent<engine::Shape>();
    faceShape->SetCornerRadius(26);
    faceShape->SetGradient(kDeepGold, Color::FromRgb(0xFFE680), 90.f);
    faceShape->SetRaycastTarget(false);
    GameObject* core = SceneWidgets::Centered("Core", jewel, {0, 10}, {70, 70});
    core->transform().SetLocalRotation(45.f);
    auto* coreShape = core->AddComponent<engine::Shape>();
    coreShape->SetCornerRadius(16);
    coreShape->SetColor(Color::white.WithAlpha(0.85f));
    coreShape->SetRaycastTarget(false);
    // Matches the first sample of PopIn, so the jewel is not seen at full size before the clip
    // runs. The rays and the halo lie outside Jewel and keep their scale.
    jewel->transform().SetLocalScale({0, 0});
    auto* animator = root->AddComponent<engine::Animator>();
    animator->AddState("Appear", PopIn(0.45f));
    root->AddComponent<Brilliance>();
    return root;
  });
}

SunAnimationView* BrillianceEffectBuilder::BuildSunView(GameObject* parent, Vector2 position) {
  GameObject* object = GameObject::Create("Brilliance", parent);
  engine::RectTransform& t = object->transform();
  // Both anchors in the lower-left corner make the position an offset from there, and the centre
  // pivot puts the middle of the view on it.
  t.SetAnchors({0, 0}, {0, 0});
  t.SetPivot({0.5f, 0.5f});
  t.SetAnchoredPosition(position);
  t.SetSizeDelta({250, 250});
  auto* view = object->AddComponent<SunAnimationView>();
  view->sunTemplate = SunTemplate();
  return view;
}

BrillianceManager* BrillianceEffectBuilder::BuildManager(GameObject* parent, const std::vector<Vector2>& spawnPoints) {
  // The points become siblings of the manager and are not handed to it here. An empty list still
  // gives a manager, only without points.
  for (std::size_t i = 0; i < spawnPoints.size(); ++i) {
    GameObject* point = SceneWidgets::Centered("SpawnPoint" + std::to_string(i), parent, spawnPoints[i], {10, 10});
    point->AddComponent<TinyBrillinaceSpawnPoint>();
  }
  GameObject* object = SceneWidgets::Stretched("BrillianceManager", parent);
  auto* manager = object->AddComponent<BrillianceManager>();
  // The templates are set after AddComponent returns, so nothing that runs while the component is
  // being added can count on them.
  manager->tinyBrillianceTemplate = TinyBrillianceTemplate();
  manager->brillianceTemplate = BrillianceTemplate();
  return manager;
}
