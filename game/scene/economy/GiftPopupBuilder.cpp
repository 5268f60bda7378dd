/*
 * Builds the look the gift popups share and returns the pieces the view needs in Parts; the Build
 * template then adds the view to the root and copies them into its fields. Objects are created
 * from back to front, since later siblings draw over earlier ones. The box made here is an
 * inactive template, with a separate empty object marking where a gift belongs.
 */
#include "game/scene/economy/GiftPopupBuilder.h"

#include "engine/render/Color.h"
#include "engine/ui/Shape.h"
#include "game/localisation/LocalisedText.h"
#include "game/scene/SceneShapes.h"
#include "game/scene/SceneWidgets.h"
#include "game/scene/economy/EconomyPopupParts.h"

using engine::Color;
using engine::GameObject;
using EconomyPopupParts::Box;
using EconomyPopupParts::Caption;

namespace {

// The box: a red body with a golden ribbon and lid; its child "Gem" (a coin) waits hidden inside.
GameObject* GiftBox(GameObject* parent) {
  GameObject* box = Box("GiftBox", parent, {0, 0}, {360, 360});
  GameObject* body = Box("Body", box, {0, -40}, {300, 240});
  SceneWidgets::GradientPanel(body, Color::FromRgb(0xC0392B), Color::FromRgb(0xFF6B6B), 28)->SetRaycastTarget(false);
  GameObject* ribbon = Box("Ribbon", body, {0, 0}, {64, 240});
  SceneWidgets::Panel(ribbon, Color::FromRgb(0xFFC145), 10)->SetRaycastTarget(false);
  GameObject* lid = Box("Lid", box, {0, 95}, {340, 80});
  SceneWidgets::GradientPanel(lid, Color::FromRgb(0xD9453B), Color::FromRgb(0xFF8A80), 22)->SetRaycastTarget(false);
  GameObject* band = Box("Band", lid, {0, 0}, {64, 80});
  SceneWidgets::Panel(band, Color::FromRgb(0xFFD460), 10)->SetRaycastTarget(false);
  // The two loops mirror each other: the left one stands at x -52 turned by 25 degrees, the right
  // one at 52 turned by -25, so their outer ends droop.
  for (float side : {-1.f, 1.f}) {
    GameObject* loop = Box("Bow", box, {side * 52, 160}, {110, 70});
    loop->transform().SetLocalRotation(side * -25.f);
    SceneWidgets::Panel(loop, Color::FromRgb(0xFFC145), 35)->SetRaycastTarget(false);
  }
  // Last among the box's children, so the coin draws in front of the body and lid. Both its scale
  // and its active flag have to change before it can be seen.
  GameObject* gem = Box("Gem", box, {0, 60}, {190, 190});
  SceneShapes::Picture(gem, "UI/Icons/Gold", Color::white, true)->SetRaycastTarget(false);
  gem->transform().SetLocalScale({0, 0});
  gem->SetActive(false);
  return box;
}

}  // namespace

GiftPopupBuilder::Parts GiftPopupBuilder::BuildParts(GameObject* popupLayer, const std::string& name) {
  Parts parts;
  parts.root = SceneShapes::Stretched(name, popupLayer);
  // Switched off before the children and the view are added, so the popup stays unseen while it is
  // being put together.
  parts.root->SetActive(false);
  parts.shade = EconomyPopupParts::Backdrop(parts.root);

  GameObject* content = Box("Content", parts.root, {0, 80}, {900, 1000});
  GameObject* ribbon = Box("Ribbon", content, {0, 420}, {720, 160});
  SceneWidgets::Card(ribbon, Color::FromRgb(0xFF5E7A), 80, 10, 0.3f);
  GameObject* title = SceneShapes::Stretched("Title", ribbon);
  parts.text = Caption(title, 72, Color::white);
  parts.text->SetText("Congratulations!");
  // Sits on the same object as the caption, whose fixed words are just the starting text.
  title->AddComponent<LocalisedText>()->textNames = TextNames::CongratulationsText;

  GameObject* glow = Box("Glow", content, {0, 20}, {620, 620});
  auto* glowShape = glow->AddComponent<engine::Shape>();
  glowShape->SetKind(engine::Shape::Kind::Circle);
  glowShape->SetGradient(Color(1.f, 0.86f, 0.35f, 0.f), Color(1.f, 0.92f, 0.5f, 0.7f), 90.f);
  glowShape->SetRaycastTarget(false);

  // Same centre and size as the template, so a gift placed here at offset zero lies exactly where
  // the box was laid out.
  parts.spawn = Box("GiftSpawnLocation", content, {0, 0}, {360, 360});
  parts.giftTemplate = GiftBox(content);
  parts.giftTemplate->SetActive(false);
  return parts;
}
