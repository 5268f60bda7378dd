/*
 * Drives the demo scene headlessly with taps and an injected back key, checking the navigator's
 * state and the positions on the canvas. The steps build on each other: the popup opened first
 * must be closed again before the next button is tapped.
 */
#include "app/NavigationDemoScene.h"

#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/testing/HeadlessApp.h"
#include "game/core/UINavigation.h"
#include "game/scene/TestPopupView.h"
#include "game/scene/TestScreenView.h"
#include "game/scene/TestSecondScreenView.h"

namespace lorvane {
namespace {

engine::Vector2 CentreOf(engine::GameObject* canvas, const char* path) {
  return canvas->Find(path)->transform().worldRect().center();
}

TEST(NavigationDemoSceneTest, BackKeyClosesThePopupAndNextSwipesToTheSecondScreen) {
  engine::testing::HeadlessApp app;
  engine::GameObject* canvas = BuildNavigationDemoScene();
  UINavigation* navigation = engine::FindObjectOfType<UINavigation>();
  app.Step();

  app.Tap(CentreOf(canvas, "ScreensContainer/TestScreenView/SafeArea/ButtonPopup"));
  EXPECT_TRUE(dynamic_cast<TestPopupView*>(navigation->CurrentPopup()));
  // The injected key takes effect during the following step, so the checks come after it.
  engine::Input::InjectBack();
  app.Step();
  EXPECT_FALSE(navigation->IsAnyPopupOpen());
  // Closing leaves the popup in the tree as an inactive object, still found by its path.
  EXPECT_FALSE(canvas->Find("PopupsContainer/TestPopupView")->activeSelf());

  app.Tap(CentreOf(canvas, "ScreensContainer/TestScreenView/SafeArea/ButtonNext"));
  EXPECT_TRUE(dynamic_cast<TestSecondScreenView*>(navigation->CurrentScreen()));
  const engine::RectTransform& first = canvas->Find("ScreensContainer/TestScreenView")->transform();
  app.Step(6);
  // Six frames in, the slide is under way; half a second later the screen rests one full width,
  // 1080 units, to the left.
  EXPECT_LT(first.anchoredPosition().x, -100.0f);  // sliding out to the left
  app.AdvanceTime(0.5);
  EXPECT_FLOAT_EQ(first.anchoredPosition().x, -1080.0f);
}

}  // namespace
}  // namespace lorvane
