/*
 * Assembles the gameplay screen under the screens container and returns its GameplayView with the
 * references filled in. Smaller builders supply the board, the word preview and the buttons, and
 * Build cross-links what they return: the wheel's centre goes to the wheel view, the board
 * managers and the drag manager, and the action buttons go to both the drawer and the actions
 * manager. Creation order matters, since later siblings are drawn over earlier ones and later
 * steps take pointers made by earlier ones. The root is off while all this is wired and on at the
 * end.
 */
#include "game/scene/GameplayViewBuilder.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FilledCircle.h"
#include "engine/ui/Polyline.h"
#include "engine/ui/Shape.h"
#include "game/core/GameScreen.h"
#include "game/gameplay/GameplayNavigation.h"
#include "game/gameplay/IncenseManager.h"
#include "game/gameplay/managers/DashedLineManager.h"
#include "game/gameplay/managers/DragManager.h"
#include "game/gameplay/managers/GameplayActionsManager.h"
#include "game/gameplay/managers/LineManager.h"
#include "game/gameplay/managers/WheelManager.h"
#include "game/gameplay/managers/CrosswordDrawer.h"
#include "game/gameplay/ui/SelectedWordView.h"
#include "game/gameplay/ui/WheelLetterView.h"
#include "game/gameplay/ui/WheelView.h"
#include "game/scene/CrosswordViewBuilder.h"
#include "game/scene/SceneShapes.h"
#include "game/scene/SelectedWordViewBuilder.h"
#include "game/scene/gameplay/BonusWordsBuilder.h"
#include "game/scene/gameplay/IncenseEffectBuilder.h"
#include "game/scene/gameplay/PowerUpButtonsBuilder.h"
#include "game/scene/modes/ChallengeGameBuilder.h"
#include "game/tracking/TrackingManager.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using SceneShapes::Box;

namespace {

// Anchor points as fractions of the parent, so an offset from kBottom counts up from the middle of
// the lower edge, and one from kTop has to be negative to come down into the parent.
const Vector2 kBottom{0.5f, 0.f};
const Vector2 kTop{0.5f, 1.f};
const Vector2 kCentre{0.5f, 0.5f};
const Color kPlate = Color::FromRgb(0x0E2A47).WithAlpha(0.55f);

// Switches the object off before the component is attached, so the component starts on an inactive
// object and the caller can fill its fields first. The object stays off on return; whoever uses
// the manager has to switch it on.
template <class T>
T* ManagerObject(const char* name, GameObject* parent) {
  GameObject* object = GameObject::Create(name, parent);
  object->SetActive(false);
  return object->AddComponent<T>();
}

// Builds the pattern letter under the wheel, off from the start so that it never shows itself. The
// 0.9 scale makes the 150-unit box appear 135 units wide. The "Selected" circle is created before
// the label, which puts it behind the letter, and it has its own switch so that a letter can be
// lit without touching the rest.
GameObject* LetterTemplate(GameObject* wheel) {
  GameObject* object = Box("WheelLetter", wheel, kCentre, Vector2{}, Vector2{150, 150});
  object->SetActive(false);
  object->transform().SetLocalScale(Vector2{0.9f, 0.9f});
  GameObject* selected = Box("Selected", object, kCentre, Vector2{}, Vector2{150, 150});
  SceneShapes::Picture(selected, "UI/Sprites/LetterCircle", Color::white, true)->SetRaycastTarget(false);
  selected->SetActive(false);
  auto* view = object->AddComponent<WheelLetterView>();
  view->selectedObject = selected;
  view->text = SceneShapes::Label("Letter", object, "", 104, Color::white, true);
  return object;
}

}  // namespace

GameplayView* GameplayViewBuilder::Build(GameObject* screensRoot) {
  // May be null, which is why the canvas transforms of the two line managers below are set only
  // behind a check.
  engine::Canvas* canvas = engine::Canvas::Of(*screensRoot);
  GameObject* root = SceneShapes::Stretched("GameplayView", screensRoot);
  // Wired while switched off; the navigator then shows and hides it through its transitions.
  root->SetActive(false);
  root->AddComponent<GameScreen>();
  auto* view = root->AddComponent<GameplayView>();
  GameObject* safeArea = SceneShapes::Stretched("SafeArea", root);
  // Switched off separately from the root: when the root goes on at the end, everything under the
  // safe area still stays inactive until this object is switched on too.
  safeArea->SetActive(false);
  view->safeArea = safeArea;

  // The header with its back button is the menu chrome's, above the screens.

  // The board's area; the board is laid out into it.
  GameObject* board = Box("BoardArea", safeArea, kTop, Vector2{0, -700}, Vector2{980, 900});
  view->boardArea = board;
  auto* boardPanel = board->AddComponent<engine::Shape>();
  boardPanel->SetColor(Color::white.WithAlpha(0.16f));
  boardPanel->SetCornerRadius(48);
  boardPanel->SetRaycastTarget(false);
  GameObject* boardInset = SceneShapes::Stretched("Board", board, 30);
  CrosswordView* crossword = CrosswordViewBuilder::Build(boardInset);
  view->crosswordView = crossword;

  // The preview sits at 510 + 420 = 930 and the hype message at 510 + 560 = 1070, both above the
  // plate, whose top edge is at 510 + 360 = 870.
  SelectedWordView* preview = SelectedWordViewBuilder::Build(safeArea, Vector2{0, kWheelCentreY + 420});
  view->selectedWordView = preview;
  view->hypeMessageView = SelectedWordViewBuilder::BuildHype(safeArea, Vector2{0, kWheelCentreY + 560});
  // The preview and the screen share one hype view, so this has to follow the line that stores it
  // in the screen.
  preview->hypeMessageView = view->hypeMessageView.Get();
  view->toasMessageView = SelectedWordViewBuilder::BuildToast(safeArea);

  // Kept apart from the wheel object so that the selection line can be drawn between the two. With
  // a side of 720 centred at 510, it spans 150 to 870, and so begins just where the 150-unit
  // banner ends.
  GameObject* plate = Box("WheelPlate", safeArea, kBottom, Vector2{0, kWheelCentreY}, Vector2{kWheelPlateSize, kWheelPlateSize});
  engine::Graphic* plateImage = SceneShapes::Picture(plate, "UI/Sprites/Wheel", kPlate, true);
  plateImage->SetRaycastTarget(false);

  // The selection line, drawn over the plate and under the letters.
  GameObject* line = Box("Line", safeArea, Vector2{0, 0}, Vector2{}, Vector2{10, 10});
  line->SetActive(false);
  auto* polyline = line->AddComponent<engine::Polyline>();
  polyline->SetLineWidth(26);
  GameObject* lineEndObject = Box("LineEnd", safeArea, Vector2{0, 0}, Vector2{-10, -10}, Vector2{56, 56});
  auto* lineEnd = lineEndObject->AddComponent<engine::FilledCircle>();
  lineEnd->SetRaycastTarget(false);
  auto* lineManager = line->AddComponent<LineManager>();
  lineManager->lineRenderer = polyline;
  lineManager->lineEnd = lineEnd;
  if (canvas) lineManager->canvasTransform = &canvas->transform();
  lineManager->canvas = canvas;
  view->lineManager = lineManager;

  // The wheel: its centre holds the letters; the radius and drag-start points fix the circles.
  GameObject* wheelObject = Box("Wheel", safeArea, kBottom, Vector2{0, kWheelCentreY}, Vector2{kWheelPlateSize, kWheelPlateSize});
  wheelObject->SetActive(false);
  // Only the distances between these three points matter: the radius point is 245 above the centre
  // and the drag start 360, half the plate's side. A letter shown 135 wide on the 245 circle
  // reaches out to about 312, inside the drag circle.
  GameObject* centre = Box("WheelCenter", wheelObject, kCentre, Vector2{}, Vector2{10, 10});
  GameObject* radius = Box("WheelRadius", wheelObject, kCentre, Vector2{0, kWheelRadius}, Vector2{10, 10});
  GameObject* dragStart = Box("WheelDragStart", wheelObject, kCentre, Vector2{0, kDragRadius}, Vector2{10, 10});
  auto* wheel = wheelObject->AddComponent<WheelView>();
  wheel->wheelCenterTransform = &centre->transform();
  wheel->wheelRadiusTransform = &radius->transform();
  wheel->wheelLetterTemplate = LetterTemplate(wheelObject);
  view->wheelView = wheel;

  // The two positions mirror each other around the middle, at 430 units to either side. The bonus
  // words button goes 190 higher on the left, at 245 + 190 = 435.
  const PowerUpButtonsBuilder::Built powerUps =
      PowerUpButtonsBuilder::Build(safeArea, Vector2{-430, kActionButtonsY}, Vector2{430, kActionButtonsY});
  GameObject* shuffle = &powerUps.shuffle->gameObject();
  GameObject* hint = &powerUps.hint->gameObject();
  BonusWords* bonusWords = BonusWordsBuilder::BuildButton(safeArea, Vector2{-430, kActionButtonsY + 190});

  // The cast yields null if the plate's picture is some other graphic than a Shape, and the board
  // managers then receive no plate.
  const CrosswordViewBuilder::Managers boardManagers = CrosswordViewBuilder::BuildManagers(
      safeArea, crossword, preview, &centre->transform(), dynamic_cast<engine::Shape*>(plateImage));
  view->solutionManager = boardManagers.solutionManager;
  view->puzzleHelper = boardManagers.puzzleHelper;
  // The drawer may be missing, and the buttons are then simply not linked to it. The buttons
  // themselves are dereferenced without a check, so their builders have to return them all.
  if (boardManagers.drawer) {
    boardManagers.drawer->shuffleButton = &shuffle->transform();
    boardManagers.drawer->hintButton = &hint->transform();
    boardManagers.drawer->bonusButton = &bonusWords->transform();
    boardManagers.drawer->targetedHintButton = &powerUps.targetedHint->transform();
    boardManagers.drawer->wandButton = &powerUps.wand->transform();
    boardManagers.drawer->luckyWheelButton = &powerUps.luckyWheel->transform();
    boardManagers.drawer->noAdsButton = &powerUps.adsControl->transform();
    // Where the action buttons slide in to: this x on the left, its mirror on the right.
    boardManagers.drawer->targetPosition = &Box("ButtonTarget", safeArea, kBottom, Vector2{-430, kActionButtonsY}, Vector2{10, 10})->transform();
  }

  // The first-level tutorial's guide line.
  GameObject* dashed = Box("DashedLine", safeArea, Vector2{0, 0}, Vector2{}, Vector2{10, 10});
  dashed->SetActive(false);
  auto* dashedLine = dashed->AddComponent<engine::Polyline>();
  dashedLine->SetLineWidth(18);
  dashedLine->SetColor(Color::white.WithAlpha(0.7f));
  auto* dashedManager = dashed->AddComponent<DashedLineManager>();
  dashedManager->lineRenderer = dashedLine;
  if (canvas) dashedManager->canvasTransform = &canvas->transform();
  dashedManager->canvas = canvas;

  auto* drag = ManagerObject<DragManager>("DragManager", safeArea);
  // The same centre object that the wheel view and the board managers hold, so moving it moves the
  // reference point for all of them.
  drag->wheelCenter = &centre->transform();
  drag->wheelDragStart = &dragStart->transform();
  view->dragManager = drag;
  auto* wheelManager = ManagerObject<WheelManager>("WheelManager", safeArea);
  wheelManager->wheelView = wheel;
  view->wheelManager = wheelManager;
  // Holds the button components themselves, while the drawer above holds the transforms of the
  // same objects. A new action button that should also slide in needs an entry in both places;
  // findWord and finish are linked here only.
  auto* actions = ManagerObject<GameplayActionsManager>("GameplayActionsManager", safeArea);
  actions->shuffle = powerUps.shuffle;
  actions->hint = powerUps.hint;
  actions->bonusWords = bonusWords;
  actions->targetedHint = powerUps.targetedHint;
  actions->wand = powerUps.wand;
  actions->findWord = powerUps.findWord;
  actions->finish = powerUps.finish;
  actions->luckyWheelButton = powerUps.luckyWheel;
  actions->adsControlButton = powerUps.adsControl;
  view->gameplayActionsManager = actions;
  view->trackingManager = ManagerObject<TrackingManager>("TrackingManager", safeArea);
  view->incenseManager = ManagerObject<IncenseManager>("IncenseManager", safeArea);
  // Needs the manager created on the line before, as it is passed by reference; the butterfly pair
  // below follows the same order.
  IncenseEffectBuilder::Build(*safeArea, *view->incenseManager);
  view->butterflyManager = ManagerObject<ButterflyManager>("ButterflyManager", safeArea);
  IncenseEffectBuilder::BuildButterfly(*safeArea, *view->butterflyManager);
  // Runs once the view has its managers, and before the check below: nothing else in this function
  // sets challengePromoButton, so testing it earlier would leave the promotion out of the drawer.
  ChallengeGameBuilder::Build(*view, safeArea, board);
  // The promotion slides in with the other action buttons and shakes once in place.
  if (boardManagers.drawer && actions->challengePromoButton)
    boardManagers.drawer->challengePromoButton = &actions->challengePromoButton->transform();
  // Comes last so that the components on the root first become active with their fields already
  // set.
  root->SetActive(true);
  return view;
}
