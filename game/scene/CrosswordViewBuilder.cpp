/*
 * Builds the crossword board and the objects that judge and animate it, as object trees whose
 * component fields are wired by hand. Build makes templates for a row, a cell and a letter under a
 * switched-off holder, then the board itself, and hands the templates to the CrosswordView it
 * returns. BuildManagers takes that view as its board, so it comes second. Neither method keeps
 * state here: a second call makes a second set of objects.
 */
#include "game/scene/CrosswordViewBuilder.h"

#include "engine/render/Color.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/gameplay/managers/CrosswordDrawer.h"
#include "game/gameplay/managers/SolutionManager.h"
#include "game/gameplay/managers/UltraPuzzleHelper.h"
#include "game/gameplay/ui/CrosswordBoxView.h"
#include "game/gameplay/ui/CrosswordLetterView.h"
#include "game/gameplay/ui/CrosswordView.h"
#include "game/gameplay/ui/SelectedWordView.h"
#include "game/scene/SceneParts.h"
#include "game/scene/gameplay/TargetedHintMarkerBuilder.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {

// With the anchors on opposite corners the size delta is relative to the parent, so minus twice
// the inset leaves that margin on each side: an inset of 7 in a 100 unit cell gives a face of 86.
GameObject* Stretch(const std::string& name, GameObject* parent, float inset = 0.f) {
  GameObject* object = GameObject::Create(name, parent);
  auto& t = object->transform();
  t.SetAnchors({0, 0}, {1, 1});
  t.SetSizeDelta({-2.f * inset, -2.f * inset});
  t.SetAnchoredPosition({0, 0});
  return object;
}

// Both anchors share one point, so the object keeps its own small size and moves with that spot
// when the parent is resized.
GameObject* Point(const std::string& name, GameObject* parent, Vector2 anchor) {
  GameObject* object = GameObject::Create(name, parent);
  auto& t = object->transform();
  t.SetAnchors(anchor, anchor);
  t.SetAnchoredPosition({0, 0});
  t.SetSizeDelta({10, 10});
  return object;
}

// Overflow in both directions keeps a large glyph from being wrapped or cut at the parent's edge,
// and the label takes no raycasts, so a touch reaches what lies behind it.
engine::Text* Label(GameObject* parent, float size, Color color) {
  GameObject* object = Stretch("Text", parent);
  auto* text = object->AddComponent<engine::Text>();
  text->SetFontSize(size);
  text->SetFontStyle(engine::FontStyle::Bold);
  text->SetColor(color);
  text->SetAlignment(engine::TextAnchor::MiddleCenter);
  text->SetHorizontalOverflow(engine::HorizontalWrapMode::Overflow);
  text->SetVerticalOverflow(engine::VerticalWrapMode::Overflow);
  text->SetRaycastTarget(false);
  return text;
}

// A soft sparkle that the won level leaves on each cell for a moment.
GameObject* RewardTemplate(GameObject* holder, const std::string& name, Color color) {
  GameObject* object = GameObject::Create(name, holder);
  object->transform().SetSizeDelta({120, 120});
  auto* glow = object->AddComponent<engine::Shape>();
  glow->SetKind(engine::Shape::Kind::Circle);
  // Both ends share one colour and only the alpha falls to zero, so the glow fades out without a
  // change of hue.
  glow->SetGradient(color, color.WithAlpha(0.f), 90.f);
  glow->SetRaycastTarget(false);
  return object;
}

}  // namespace

CrosswordView* CrosswordViewBuilder::Build(GameObject* area) {
  // Templates live beside the board, never under it: the board clears its children on every level.
  GameObject* templates = GameObject::Create("BoardTemplates", area);
  templates->SetActive(false);

  GameObject* lineObject = GameObject::Create("CrosswordLine", templates);
  // The width is copied as a number at this moment, so the area must already have its final size;
  // a later resize doesn't reach the template.
  lineObject->transform().SetSizeDelta({area->transform().rect().width, 100});
  auto* lineLayout = SceneParts::KeepSizes(lineObject->AddComponent<engine::HorizontalLayoutGroup>(),
                                           engine::TextAnchor::MiddleCenter);

  GameObject* boxObject = GameObject::Create("CrosswordBox", templates);
  boxObject->transform().SetSizeDelta({100, 100});
  auto* box = boxObject->AddComponent<CrosswordBoxView>();
  box->canvas = boxObject->AddComponent<engine::CanvasGroup>();
  // The inset shrinks only the visible face. The cell stays 100 units wide for the layout, so two
  // touching cells show a gap of 7 + 7 = 14 between their faces.
  GameObject* background = Stretch("Background", boxObject, kCellInset);
  auto* backgroundShape = background->AddComponent<engine::Shape>();
  backgroundShape->SetCornerRadius(22);
  backgroundShape->SetGradient(Color::white, Color{0.86f, 0.89f, 0.95f, 1.f}, 270.f);
  backgroundShape->SetRaycastTarget(false);
  box->enabledColor = Color{1.f, 1.f, 1.f, 0.95f};
  box->disabledColor = Color{1.f, 1.f, 1.f, 0.42f};
  // Starts the face in the same colour the cell view holds for its enabled state, so the two agree
  // before any state change.
  backgroundShape->SetColor(box->enabledColor);
  box->backgroundImage = backgroundShape;
  // The effect templates hang under the holder, not under the cell; the cell only points to them,
  // and its own children stay limited to the background.
  box->rewardTemplate3 = RewardTemplate(templates, "RewardSparkle", Color{1.f, 0.93f, 0.55f, 1.f});
  box->rewardTemplate2 = RewardTemplate(templates, "RewardCoins", Color{1.f, 0.8f, 0.25f, 1.f});
  box->challengeBrillGreen = RewardTemplate(templates, "BrillGreen", Color{0.4f, 0.95f, 0.5f, 1.f});
  box->challengeBrillRed = RewardTemplate(templates, "BrillRed", Color{1.f, 0.4f, 0.4f, 1.f});
  // The challenge's end collects these by tag and flies them to the winner's avatar.
  // The targeted hint lights a cell through its button and plays its marker on it.
  box->button = boxObject->AddComponent<engine::Button>();
  box->targetedHint = TargetedHintMarkerBuilder::Build(*templates, 100);
  box->challengeBrillGreen->SetTag("TinyGreen");
  box->challengeBrillRed->SetTag("TinyRed");

  GameObject* letterObject = GameObject::Create("CrosswordLetter", templates);
  letterObject->transform().SetSizeDelta({100, 100});
  // Keeps a layout group from placing the letter, so its position is free to be set or animated
  // even under a parent that arranges its children.
  letterObject->AddComponent<engine::LayoutElement>()->SetIgnoreLayout(true);
  auto* letter = letterObject->AddComponent<CrosswordLetterView>();
  letter->text = Label(letterObject, 64, Color::white);

  GameObject* boardObject = Stretch("Crossword", area);
  auto* layout = SceneParts::KeepSizes(boardObject->AddComponent<engine::VerticalLayoutGroup>(),
                                       engine::TextAnchor::MiddleCenter);
  auto* view = boardObject->AddComponent<CrosswordView>();
  view->verticalLayout = layout;
  view->crosswordLineTemplate = lineLayout;
  view->crosswordBoxTemplate = box;
  view->crosswordLetterTemplate = letter;
  // The three points are children of the area, not of the board, so they outlast the clearing of
  // the board at each level.
  view->topAnchor = &Point("TopAnchor", area, {0.5f, 1.f})->transform();
  view->bottomAnchor = &Point("BottomAnchor", area, {0.5f, 0.f})->transform();
  // An anchor height of 0.72 lies 72% of the way up: 720 units above the bottom edge in an area
  // 1000 high.
  view->target = &Point("LastWordTarget", area, {0.5f, 0.72f})->transform();
  return view;
}

CrosswordViewBuilder::Managers CrosswordViewBuilder::BuildManagers(GameObject* parent, CrosswordView* board,
                                                                  SelectedWordView* preview,
                                                                  engine::RectTransform* wheel,
                                                                  engine::Graphic* wheelImage) {
  Managers managers;
  managers.solutionManager = GameObject::Create("SolutionManager", parent)->AddComponent<SolutionManager>();
  managers.solutionManager->crosswordView = board;
  managers.solutionManager->selectedWordView = preview;
  GameObject* helper = GameObject::Create("UltraPuzzleHelper", parent);
  helper->SetActive(false);
  managers.puzzleHelper = helper->AddComponent<UltraPuzzleHelper>();
  GameObject* drawerObject = GameObject::Create("CrosswordDrawer", parent);
  // The drawer is off while its component is added and its wheel fields are set, then on again, so
  // what it does on activation finds them filled in.
  drawerObject->SetActive(false);
  managers.drawer = drawerObject->AddComponent<CrosswordDrawer>();
  managers.drawer->wheelTransform = wheel;
  managers.drawer->wheelImage = wheelImage;
  drawerObject->SetActive(true);
  return managers;
}
