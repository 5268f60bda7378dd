/*
 * Takes the popup of the real demo scene through one open and close cycle, invoking the buttons'
 * click events directly and moving time on with AdvanceTime.
 */
#include "app/DemoPopup.h"

#include <gtest/gtest.h>

#include "app/DemoScene.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/testing/HeadlessApp.h"
#include "engine/ui/Button.h"

namespace lorvane {
namespace {

TEST(DemoPopupTest, SettingsPopsThePopupInAndCloseTakesItAway) {
  engine::testing::HeadlessApp app;
  engine::GameObject* canvas = BuildDemoScene();
  engine::GameObject* popup = canvas->Find("DemoPopup");
  ASSERT_NE(popup, nullptr);
  EXPECT_FALSE(popup->activeSelf());
  engine::RectTransform& content = popup->Find("Content")->transform();

  canvas->Find("ButtonSettings")->GetComponent<engine::Button>()->onClick().Invoke();
  EXPECT_TRUE(popup->activeSelf());
  // Checked before any time passes: opening sets the starting scale at once, not on the first
  // animated frame.
  EXPECT_FLOAT_EQ(content.localScale().x, 0.5f);
  app.AdvanceTime(0.7);
  EXPECT_FLOAT_EQ(content.localScale().x, 1.0f);

  popup->Find("Content/ButtonClose")->GetComponent<engine::Button>()->onClick().Invoke();
  app.AdvanceTime(0.3);
  // The overlay goes inactive only through the callback of Disappear, so this also shows that the
  // callback ran.
  EXPECT_FALSE(popup->activeSelf());
  EXPECT_FLOAT_EQ(content.localScale().x, 0.5f);
}

}  // namespace
}  // namespace lorvane
