/*
 * Creates the mini game's objects in two independent steps: Build fills the gameplay screen and
 * the services object, and BuildPanel fills the level-complete popup. Build makes the clock and
 * the start button, leaves both inactive, and hands them to the broker it returns. The clock
 * object is shared, since the view and the broker both point to it. BuildPanel enters its panel in
 * the popup's list under GameMode::MiniGame.
 */
#include "game/scene/modes/MiniGameBuilder.h"

#include "engine/ui/Button.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"
#include "game/localisation/LocalisedText.h"
#include "game/modes/MiniLevelService.h"
#include "game/scene/PopupParts.h"
#include "game/scene/SceneShapes.h"
#include "game/scene/SceneWidgets.h"
#include "game/scene/GameplayViewBuilder.h"
#include "game/ui/MenuActionUtility.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using SceneShapes::Box;

namespace {

const Vector2 kCentre{0.5f, 0.5f};
const Vector2 kTop{0.5f, 1.f};
const Vector2 kBottom{0.5f, 0.f};
const Color kPurple = Color::FromRgb(0x7B5CD6);

}  // namespace

MiniGameBroker* MiniGameBuilder::Build(GameplayView& view, GameObject* safeArea, GameObject* services) {
  // The clock: a round dial with the seconds left, above the board.
  GameObject* timer = Box("MiniGameTimer", safeArea, kTop, {0, -300}, {600, 150});
  SceneWidgets::Card(timer, Color::FromRgb(0xFFF8EC), 75, 8, 0.25f);
  GameObject* titleObject = Box("Title", timer, {0.f, 0.5f}, {210, 0}, {380, 110});
  SceneWidgets::Label(titleObject, "Mini Game", 50, kPurple, true)->gameObject().AddComponent<LocalisedText>()->textNames =
      TextNames::ccminileveltext1;
  // Title and dial share the 600-wide card: the title box runs from 20 to 400 from the left, and
  // the dial from 440 to 570, which leaves 30 at the right edge.
  GameObject* dial = Box("Dial", timer, {1.f, 0.5f}, {-95, 0}, {130, 130});
  auto* disc = dial->AddComponent<engine::Shape>();
  disc->SetKind(engine::Shape::Kind::Circle);
  disc->SetGradient(Color::FromRgb(0xE07B00), Color::FromRgb(0xFFB547), 90.f);
  disc->SetRaycastTarget(false);
  GameObject* seconds = SceneShapes::Stretched("TimerText", dial);
  // The "30" is just the starting text; the label is passed to the broker below as timerText.
  engine::Text* timerText = SceneWidgets::Label(seconds, "30", 64, Color::white, true);
  // Hangs below the card, from 25 to 95 under its bottom edge. As a child of the timer it is shown
  // and hidden together with the clock.
  GameObject* hint = Box("Hint", timer, kBottom, {0, -60}, {900, 70});
  SceneWidgets::Label(hint, "Find the hidden word!", 42, Color::white, true)->gameObject().AddComponent<LocalisedText>()->textNames =
      TextNames::ccminileveltext2;
  timer->SetActive(false);
  view.miniGameTimer = timer;

  // The start button lies over the hidden wheel until it is pressed.
  engine::Button* start = SceneWidgets::PillButton("StartButton", safeArea, 0, "Start", Color::FromRgb(0x23A25B),
                                                   Color::FromRgb(0x5FD98A), {560, 170});
  // Both anchors go to the bottom centre, so that kWheelCentreY counts upwards from the safe
  // area's bottom edge.
  start->gameObject().transform().SetAnchors(kBottom, kBottom);
  start->gameObject().transform().SetAnchoredPosition({0, GameplayViewBuilder::kWheelCentreY});
  // The caption is found by its path inside the pill. If the path changes, the button still works
  // but keeps the fixed text "Start" in every language.
  if (GameObject* label = start->gameObject().Find("Face/Label"))
    label->AddComponent<LocalisedText>()->textNames = TextNames::StartText;
  start->gameObject().SetActive(false);

  auto* broker = GameObject::Create("MiniGameBroker", services)->AddComponent<MiniGameBroker>();
  broker->startButton = start;
  broker->timerText = timerText;
  broker->timerContainer = timer;
  GameObject::Create("MiniLevelService", services)->AddComponent<MiniLevelService>();
  // The path's mini-game nodes now start the mini game.
  MenuActionUtility::MiniGameAvailable = true;
  return broker;
}

MiniGameCompleteView* MiniGameBuilder::BuildPanel(LevelCompleteView& popup) {
  GameObject* panelObject = SceneShapes::Stretched("MiniGameCompleteView", &popup.gameObject());
  panelObject->SetActive(false);
  GameObject* content = Box("Content", panelObject, kCentre, {0, 80}, {820, 640});
  // The scale applies to the whole card, so the title, coin and reward start at half size with it.
  content->transform().SetLocalScale({0.5f, 0.5f});
  SceneWidgets::Card(content, Color::FromRgb(0xFFF8EC), 64, 14, 0.3f);
  GameObject* title = Box("Title", content, kTop, {0, -110}, {760, 120});
  SceneWidgets::Label(title, "Mini game complete!", 64, Color::FromRgb(0x72359E), true)
      ->gameObject()
      .AddComponent<LocalisedText>()
      ->textNames = TextNames::ccminileveltext3;
  GameObject* coin = Box("Coin", content, kCentre, {-150, -40}, {170, 170});
  SceneShapes::Picture(coin, "UI/Icons/Gold", Color::white, true)->SetRaycastTarget(false);
  // Wide enough for a three-figure reward on one line beside the coin.
  GameObject* amount = Box("Reward", content, kCentre, {100, -40}, {380, 140});
  engine::Text* reward = SceneWidgets::Label(amount, "+0", 96, Color::FromRgb(0xB26A00), true);
  auto* panel = panelObject->AddComponent<MiniGameCompleteView>();
  panel->rewardText = reward;
  // The popup finds the panel by its mode through this list. Each call appends an entry, so call
  // BuildPanel once per popup.
  popup.modePanels.emplace_back(GameMode::MiniGame, static_cast<ICompleteView*>(panel));
  return panel;
}
