/*
 * Runs both safe-area components on a headless screen and compares their panels' anchors after
 * creation, after a changed area and after the delayed refresh. Panels start with four different
 * anchor values, so an anchor that was left alone can be told from one that was set.
 */
#include "game/core/SafeArea.h"

#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "engine/testing/HeadlessApp.h"
#include "game/core/SafeAreaMin.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"

namespace {

using engine::Rect;
using engine::Vector2;

struct Anchors {
  Vector2 min, max;
};

void ExpectAnchors(const engine::RectTransform& rt, Anchors expected) {
  EXPECT_FLOAT_EQ(rt.anchorMin().x, expected.min.x);
  EXPECT_FLOAT_EQ(rt.anchorMin().y, expected.min.y);
  EXPECT_FLOAT_EQ(rt.anchorMax().x, expected.max.x);
  EXPECT_FLOAT_EQ(rt.anchorMax().y, expected.max.y);
}

class SafeAreaTest : public ::testing::Test {
 protected:
  engine::testing::HeadlessApp app;
  // Members initialise in declaration order, so the app exists before the canvas is created in it.
  engine::GameObject* canvas = MakeCanvas();
  static engine::GameObject* MakeCanvas() {
    engine::GameObject* o = engine::GameObject::Create("Canvas");
    o->AddComponent<engine::Canvas>();
    o->AddComponent<engine::CanvasScaler>();
    return o;
  }
  engine::RectTransform& MakePanel(bool minOnly) {
    engine::GameObject* o = engine::GameObject::Create("Panel", canvas);
    o->transform().SetSizeDelta(Vector2{100, 100});
    o->transform().SetAnchors(Vector2{0.1f, 0.2f}, Vector2{0.3f, 0.4f});
    if (minOnly) o->AddComponent<SafeAreaMin>();
    else o->AddComponent<SafeArea>();
    return o->transform();
  }
};

TEST_F(SafeAreaTest, FullScreenOnCreationAndANotchOnTheNextFrame) {
  engine::RectTransform& full = MakePanel(false);
  engine::RectTransform& upper = MakePanel(true);
  // Awake already refreshes, so the anchors are right before any frame has run.
  ExpectAnchors(full, {{0, 0}, {1, 1}});  // the headless screen: 1080x1920, no cut-outs
  ExpectAnchors(upper, {{0.1f, 0.2f}, {1, 1}});

  // Turned so that the notch sits on the left: 108 pixels off the left, 96 off the bottom.
  engine::Screen::SetSafeArea(Rect(108, 96, 972, 1824));
  app.Step();
  ExpectAnchors(full, {{0.1f, 0.05f}, {1, 1}});
  engine::Screen::SetSafeArea(Rect(0, 0, 1080, 1824));
  app.Step();
  // 1824 / 1920 = 0.95, so only the top edge comes down.
  ExpectAnchors(full, {{0, 0}, {1, 0.95f}});
  ExpectAnchors(upper, {{0.1f, 0.2f}, {1, 0.95f}});
}

TEST_F(SafeAreaTest, AnAllZeroAreaIsAppliedOnlyByTheDelayedRefresh) {
  engine::Screen::SetSafeArea(Rect(0, 0, 0, 0));
  engine::RectTransform& full = MakePanel(false);
  engine::RectTransform& upper = MakePanel(true);
  // The area equals the zero LastSafeArea that the component starts with, so the per-frame checks
  // see no change.
  app.Step(3);
  ExpectAnchors(full, {{0.1f, 0.2f}, {0.3f, 0.4f}});
  // Passes the 0.3 s wait, after which the area is applied without a comparison and both anchors
  // drop to zero.
  app.AdvanceTime(0.35);
  ExpectAnchors(full, {{0, 0}, {0, 0}});
  // SafeAreaMin has no delayed routine, so its panel keeps the starting anchors.
  ExpectAnchors(upper, {{0.1f, 0.2f}, {0.3f, 0.4f}});
}

}  // namespace
