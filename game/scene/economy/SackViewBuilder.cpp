/*
 * Builds the reward popup from a backdrop, a titled ribbon, two sacks and a gold picture. The
 * sacks and the gold picture are left switched off as models, and the view gets the sacks'
 * animators and the gold's object to work with. Each sack carries its own opening clip, which
 * finds the parts it moves by name in the object it is played on. Switching a sack on is therefore
 * not enough to open it: its animator must be enabled as well.
 */
#include "game/scene/economy/SackViewBuilder.h"

#include <string>

#include "engine/fx/Animator.h"
#include "engine/render/Color.h"
#include "engine/ui/Shape.h"
#include "game/economy/SackView.h"
#include "game/localisation/LocalisedText.h"
#include "game/scene/SceneShapes.h"
#include "game/scene/SceneWidgets.h"
#include "game/scene/economy/EconomyPopupParts.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using EconomyPopupParts::Box;
using EconomyPopupParts::Caption;

namespace {

// A sack with a tie; its animator (switched off until the popup starts it) lifts the tie away and
// shows the coins inside.
engine::Animator* Sack(GameObject* parent, const std::string& name, Vector2 corner, Color cloth) {
  // The parts are placed relative to this box, so the sack can be moved and scaled as one piece.
  GameObject* sack = Box(name, parent, corner, {420, 460});
  GameObject* body = Box("Body", sack, {0, -40}, {400, 360});
  auto* bodyShape = body->AddComponent<engine::Shape>();
  bodyShape->SetCornerRadius(170);
  // The lighter end is the cloth scaled up per channel. For 0xB7793A red goes from about 0.72 to
  // 0.90; a cloth with red or green above 0.8 would pass 1.
  bodyShape->SetGradient(cloth, Color(cloth.r * 1.25f, cloth.g * 1.25f, cloth.b * 1.2f, 1.f), 90.f);
  bodyShape->SetRaycastTarget(false);
  GameObject* neck = Box("Neck", sack, {0, 150}, {200, 90});
  auto* neckShape = neck->AddComponent<engine::Shape>();
  neckShape->SetCornerRadius(40);
  neckShape->SetColor(Color(cloth.r * 0.8f, cloth.g * 0.8f, cloth.b * 0.8f, 1.f));
  neckShape->SetRaycastTarget(false);
  GameObject* tie = Box("Tie", sack, {0, 130}, {230, 36});
  SceneWidgets::Panel(tie, Color::FromRgb(0xC0392B), 18)->SetRaycastTarget(false);
  // The coins rise out of the opened neck.
  GameObject* coins = Box("Coins", sack, {0, 200}, {200, 200});
  SceneShapes::Picture(coins, "UI/Icons/Gold", Color::white, true)->SetRaycastTarget(false);
  // The coins start at zero size, which matches the clip at t = 0.
  coins->transform().SetLocalScale({0, 0});
  GameObject* mark = Box("Mark", body, {0, -20}, {150, 150});
  Caption(mark, 120, Color::FromRgb(0xFFE08A))->SetText("$");

  auto* animator = sack->AddComponent<engine::Animator>();
  // At t = 0 the tie is at (0, 130), exactly where it was built, so the start doesn't jump. At t =
  // 1 it is at (120, 190), turned by -40, and the coins are at full size.
  animator->AddState("Open", engine::AnimationClip{0.6f, false, [](GameObject& object, float t) {
                                                     // The clip captures nothing and looks the parts up
                                                     // in the object it is given, so it also works on a
                                                     // copy of the sack. Renaming "Tie" or "Coins" above
                                                     // would silently stop that part moving.
                                                     if (GameObject* tieObject = object.Find("Tie")) {
                                                       tieObject->transform().SetAnchoredPosition({t * 120.f, 130.f + t * 60.f});
                                                       tieObject->transform().SetLocalRotation(-40.f * t);
                                                     }
                                                     if (GameObject* gold = object.Find("Coins"))
                                                       gold->transform().SetLocalScale({t, t});
                                                   }});
  animator->SetEnabled(false);
  // At this scale the 420 by 460 box takes up 147 by 161 in the popup.
  sack->transform().SetLocalScale({0.35f, 0.35f});
  sack->SetActive(false);
  return animator;
}

}  // namespace

SackView* SackViewBuilder::Build(GameObject* popupLayer) {
  GameObject* root = SceneShapes::Stretched("SackView", popupLayer);
  root->SetActive(false);
  engine::Shape* shade = EconomyPopupParts::Backdrop(root, 0.72f);

  GameObject* ribbon = Box("Ribbon", root, {0, 520}, {760, 170});
  SceneWidgets::Card(ribbon, Color::FromRgb(0x2E8F63), 85, 10, 0.3f);
  GameObject* title = SceneShapes::Stretched("Title", ribbon);
  engine::Text* text = Caption(title, 72, Color::white);
  text->SetText("Daily Quest");
  title->AddComponent<LocalisedText>()->textNames = TextNames::dailyquesttext;

  auto* view = root->AddComponent<SackView>();
  // The two sacks mirror each other at x = 300 and x = -300, and differ otherwise only in name and
  // cloth colour.
  view->giftAnimator = Sack(root, "MainSack", {300, -700}, Color::FromRgb(0xB7793A));
  view->giftAnimator2 = Sack(root, "QuestSack", {-300, -700}, Color::FromRgb(0xA86B33));
  GameObject* gem = Box("Gem", root, {0, -350}, {170, 170});
  SceneShapes::Picture(gem, "UI/Icons/Gold", Color::white, true)->SetRaycastTarget(false);
  gem->SetActive(false);
  view->gem = gem;
  view->shade = shade;
  view->text = text;
  return view;
}
