/*
 * Feeds injected touches, mouse moves, text and keys through a headless app and checks what the UI
 * makes of them. The fixture builds canvases and boxes placed in world units, which match screen
 * pixels here, so the same numbers serve for layout and for pointer positions. The UI tests build
 * their objects, step a frame, then raycast or inject input and compare click counts, selection or
 * button states.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/testing/HeadlessApp.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/GraphicRaycaster.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace engine {
namespace {

// Holds the app and the scene helpers, so a test starts with its own HeadlessApp.
struct EventFixture : ::testing::Test {
  testing::HeadlessApp app;

  GameObject* MakeCanvas(const char* name, int order) {
    GameObject* c = GameObject::Create(name);
    c->AddComponent<Canvas>()->SetSortingOrder(order);
    c->AddComponent<CanvasScaler>();
    return c;
  }
  // A box with its lower-left corner at `at` (world units) and an image on it.
  GameObject* Box(GameObject* parent, const char* name, Vector2 at, Vector2 size, bool image = true) {
    GameObject* o = GameObject::Create(name, parent);
    RectTransform& rt = o->transform();
    rt.SetAnchors({0, 0}, {0, 0});
    rt.SetPivot({0, 0});
    // With anchors and pivot at the lower-left, the anchored position is an offset from the
    // parent's corner. "Clipped" at 350 in a viewport at 400 therefore gets -50 on both axes.
    const Vector2 parentOrigin = parent ? parent->transform().worldRect().min() : Vector2{};
    rt.SetAnchoredPosition(at - parentOrigin);
    rt.SetSizeDelta(size);
    // Leaving the image out gives a plain container, so a hit inside it has to come from a child.
    if (image) o->AddComponent<Image>();
    return o;
  }
  std::string TopAt(Vector2 world) {
    const RaycastResult r = GraphicRaycaster::RaycastTop(world);  // the reference screen is 1 px per unit
    return r.gameObject ? r.gameObject->name() : "none";
  }
};

using EventSystemTest = EventFixture;

TEST_F(EventSystemTest, RaycastsHitTheTopmostTargetHonouringMasksAndGroups) {
  GameObject* low = MakeCanvas("Low", 0);
  GameObject* high = MakeCanvas("High", 5);
  Box(low, "Back", {0, 0}, {1080, 1920});
  Box(low, "Front", {100, 100}, {200, 200});
  // A later sibling of "Front", so it lies on top and would win at (120, 120) if it took raycasts.
  Box(low, "NotATarget", {100, 100}, {50, 50})->GetComponent<Image>()->SetRaycastTarget(false);
  GameObject* viewport = Box(low, "Viewport", {400, 400}, {100, 100}, false);
  viewport->AddComponent<RectMask2D>();
  // Spans 350 to 650 on both axes, while the mask shows just 400 to 500: (450, 450) is in both,
  // (370, 370) in the image alone.
  Box(viewport, "Clipped", {350, 350}, {300, 300});
  GameObject* passThrough = Box(low, "PassThrough", {600, 600}, {100, 100}, false);
  passThrough->AddComponent<CanvasGroup>()->SetBlocksRaycasts(false);
  Box(passThrough, "InPassThrough", {600, 600}, {100, 100});
  GameObject* invisible = Box(low, "Invisible", {800, 800}, {100, 100});
  invisible->AddComponent<CanvasGroup>()->SetAlpha(0.f);
  GameObject* inactive = Box(low, "Inactive", {800, 1000}, {100, 100});
  inactive->SetActive(false);
  // Covers 150 to 170, inside "Front", so the canvas order alone decides which one is hit at (155,
  // 155).
  Box(high, "Overlay", {150, 150}, {20, 20});
  app.Step(1);

  const std::pair<Vector2, const char*> cases[] = {
      {{50, 50}, "Back"},
      {{120, 120}, "Front"},           // over a graphic that takes no pointer events
      {{250, 250}, "Front"},
      {{155, 155}, "Overlay"},         // a canvas of a higher order is on top
      {{450, 450}, "Clipped"},         // inside the mask
      {{370, 370}, "Back"},            // the clipped image extends here, but the mask hides it
      {{650, 650}, "Back"},            // the group lets pointers through
      {{850, 850}, "Invisible"},       // alpha 0 still blocks
      {{850, 1050}, "Back"},           // inactive objects take nothing
  };
  for (const auto& [point, expected] : cases) EXPECT_EQ(TopAt(point), expected) << point.x << "," << point.y;

  // The results run from the top down, so "Back" comes second, behind "Front".
  const auto all = GraphicRaycaster::RaycastAll({250, 250});
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[1].gameObject->name(), "Back");
}

TEST_F(EventSystemTest, ClicksTouchesAndSelection) {
  GameObject* canvas = MakeCanvas("Canvas", 0);
  int clicksA = 0, clicksB = 0;
  GameObject* a = Box(canvas, "A", {100, 100}, {200, 100});
  a->AddComponent<Button>()->onClick().Add([&] { ++clicksA; });
  GameObject* b = Box(canvas, "B", {500, 100}, {200, 100});
  auto* buttonB = b->AddComponent<Button>();
  buttonB->onClick().Add([&] { ++clicksB; });
  app.Step(1);

  app.Tap({150, 150});
  EXPECT_EQ(clicksA, 1);
  // Released outside the pressed button: no click.
  app.Drag({{150, 150}, {150, 600}}, 0.1);
  // The finger lifts at y 600, well above the button's top edge at 200.
  EXPECT_EQ(clicksA, 1);
  // Two fingers at once press both buttons.
  Input::InjectPointerDown(0, {150, 150});
  Input::InjectPointerDown(1, {550, 150});
  // Down and up are injected in separate frames, so both fingers are held together before either
  // lifts.
  app.Step(1);
  Input::InjectPointerUp(0, {150, 150});
  Input::InjectPointerUp(1, {550, 150});
  app.Step(1);
  EXPECT_EQ(clicksA, 2);
  EXPECT_EQ(clicksB, 1);
  // A button that is not interactable, directly or through a group, takes no click.
  buttonB->SetInteractable(false);
  app.Tap({550, 150});
  // Made interactable again first, so that the group alone has to stop the second tap.
  buttonB->SetInteractable(true);
  b->AddComponent<CanvasGroup>()->SetInteractable(false);
  app.Tap({550, 150});
  // Still the one click from the two-finger press; neither tap added to it.
  EXPECT_EQ(clicksB, 1);

  // Pressing a text field selects it; pressing elsewhere ends the edit.
  GameObject* field = Box(canvas, "Field", {100, 400}, {400, 100});
  auto* input = field->AddComponent<InputField>();
  // Given the field's own world position, the label sits at offset (0, 0) and covers the field.
  GameObject* label = Box(field, "Text", {100, 400}, {400, 100}, false);
  input->SetTextComponent(label->AddComponent<Text>());
  input->SetCharacterLimit(5);
  std::vector<std::string> edits;
  input->onEndEdit().Add([&](const std::string& t) { edits.push_back(t); });
  app.Step(1);
  app.Tap({200, 450});
  EXPECT_EQ(EventSystem::current().currentSelectedGameObject(), field);
  EXPECT_TRUE(input->isFocused());
  Input::InjectText("Héllo world");
  app.Step(1);
  // "é" takes two bytes in UTF-8, so a limit counted in bytes would have stopped at "Héll".
  EXPECT_EQ(input->text(), "Héllo");  // five characters, not five bytes
  Input::InjectKey(KeyCode::Backspace);
  app.Step(1);
  EXPECT_EQ(input->text(), "Héll");
  // No box covers this point, so the press finds nothing selectable and clears the selection.
  app.Tap({900, 1500});
  EXPECT_EQ(EventSystem::current().currentSelectedGameObject(), nullptr);
  // One entry with the final text: neither typing nor the backspace ended the edit by itself.
  EXPECT_EQ(edits, std::vector<std::string>{"Héll"});
}

TEST_F(EventSystemTest, AHoveringMouseHighlightsWhatItIsOver) {
  GameObject* canvas = MakeCanvas("Canvas", 0);
  auto* button = Box(canvas, "A", {100, 100}, {200, 100})->AddComponent<Button>();
  app.Step(1);
  // A move without a press counts as hovering. The box covers 100 to 300 across and 100 to 200 up,
  // so this point is inside and (600, 600) is outside.
  Input::InjectPointerMove(0, {150, 150});
  app.Step(1);
  EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Highlighted);
  Input::InjectPointerMove(0, {600, 600});
  app.Step(1);
  EXPECT_EQ(button->currentSelectionState(), Selectable::SelectionState::Normal);
}

TEST_F(EventSystemTest, TheBackKeyRaisesTheBackButtonEvent) {
  int backs = 0;
  Input::backButton().Add([&] { ++backs; });
  Input::InjectKey(KeyCode::Escape);
  app.Step(1);
  Input::InjectBack();
  app.Step(2);
  // The Escape key and the injected back action raise the same event, once each.
  EXPECT_EQ(backs, 2);
}

}  // namespace
}  // namespace engine
