/*
 * Drives the widgets demo through text scripts and checks the scene left behind. The fixture
 * installs a software renderer and builds the scene before each test; every `Run` then feeds a
 * script to a fresh driver over the same app, so a second script carries on from where the first
 * stopped. A result of 0 is the success value that the tests assert before they look at any
 * widget.
 */
#include "app/WidgetsDemoScene.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "app/AutomationDriver.h"
#include "engine/render/RenderContext.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/testing/HeadlessApp.h"
#include "game/core/HorizontalScrollSnapExt.h"
#include "game/core/ToastMessageGlobal.h"
#include "game/core/ToggleButton.h"
#include "game/ui/UserAvatar.h"

namespace lorvane {
namespace {

// Screenshots are drawn at a quarter of the size: the canvas keeps its 1080 x 1920 units.
struct WidgetsDemoTest : ::testing::Test {
  engine::testing::HeadlessApp app;

  void SetUp() override {
    engine::RenderContext::SetRenderer(std::make_unique<engine::SoftwareRenderer>(270, 480));
    BuildWidgetsDemoScene();
  }
  // The renderer is global and would otherwise outlive the fixture.
  void TearDown() override { engine::RenderContext::SetRenderer(nullptr); }

  int Run(std::istream& script) {
    AutomationDriver driver(app.engine(), app.clock(), app.dataPath() / "shots");
    return driver.Run(script);
  }
  int Run(const std::string& script) {
    std::istringstream in(script);
    return Run(in);
  }
  HorizontalScrollSnapExt& carousel() { return *app.scene().FindObjectOfType<HorizontalScrollSnapExt>(); }
  // Must find the toast even while it is inactive: the first test looks it up again after it has
  // hidden.
  ToastMessageGlobal& toast() { return *app.scene().FindObjectOfType<ToastMessageGlobal>(true); }
};

TEST_F(WidgetsDemoTest, AFlingSnapsOnAndTheStartButtonShowsTheToast) {
  // The finger moves 400 units left in 0.12 s; the long wait lets the snap finish before
  // `IsSettled` is checked.
  ASSERT_EQ(Run("frames 3\n"
                "drag 820 1150 420 1150 --seconds 0.12\n"
                "wait 3\n"),
            0);
  EXPECT_EQ(carousel().CurrentPage(), 1);
  EXPECT_TRUE(carousel().IsSettled());
  ASSERT_EQ(Run("tap 540 546\nwait 0.7\n"), 0);
  EXPECT_TRUE(toast().gameObject().activeSelf());
  EXPECT_EQ(toast().text->text(), "Old Harbour unlocked!");
  ASSERT_EQ(Run("wait 3\n"), 0);
  EXPECT_FALSE(toast().gameObject().activeSelf());
}

TEST_F(WidgetsDemoTest, TheDemoScriptRunsToItsEnd) {
  // The source folder from the environment, else from this file's own path.
  const char* env = std::getenv("LORVANE_SOURCE_DIR");
  // An empty variable counts as unset. Otherwise two parents up from
  // `app/WidgetsDemoScene_test.cpp` gives the source root.
  const std::filesystem::path source =
      env && *env ? std::filesystem::path(env) : std::filesystem::path(__FILE__).parent_path().parent_path();
  std::ifstream script(source / "scripts/demo/widgets.txt");
  ASSERT_TRUE(script.good());
  ASSERT_EQ(Run(script), 0);
  EXPECT_EQ(carousel().CurrentPage(), 1);  // a slow drag back snapped to the nearest tour
  EXPECT_FALSE(app.scene().FindObjectOfType<ToggleButton>()->Value());
  const auto* player = app.scene().Find("Canvas/Header/PlayerAvatar")->GetComponent<UserAvatar>();
  EXPECT_EQ(player->AvatarId, 25);
  EXPECT_TRUE(std::filesystem::exists(app.dataPath() / "shots" / "widgets-toast.png"));
}

}  // namespace
}  // namespace lorvane
