#include "engine/ui/ScrollRect.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/testing/HeadlessApp.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"

namespace engine {
namespace {

// A vertical list: a 400x500 viewport at (100, 100) with 2000 units of content.
struct ScrollRectTest : ::testing::Test {
  testing::HeadlessApp app;
  ScrollRect* scroll = nullptr;
  RectTransform* content = nullptr;
  std::vector<Vector2> values;
  int clicks = 0;

  void SetUp() override {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>();
    GameObject* view = GameObject::Create("Scroll", canvas);
    RectTransform& vr = view->transform();
    vr.SetAnchors({0, 0}, {0, 0});
    vr.SetPivot({0, 0});
    vr.SetAnchoredPosition({100, 100});
    vr.SetSizeDelta({400, 500});
    view->AddComponent<Image>();
    view->AddComponent<RectMask2D>();
    scroll = view->AddComponent<ScrollRect>();
    scroll->SetHorizontal(false);
    GameObject* c = GameObject::Create("Content", view);
    content = &c->transform();
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    content->SetAnchoredPosition({0, 0});
    content->SetSizeDelta({0, 2000});
    // A button on the content: a drag that starts on it scrolls and does not click.
    GameObject* item = GameObject::Create("Item", c);
    item->transform().SetSizeDelta({400, 2000});
    item->AddComponent<Image>();
    item->AddComponent<Button>()->onClick().Add([this] { ++clicks; });
    scroll->SetContent(content);
    scroll->onValueChanged().Add([this](Vector2 v) { values.push_back(v); });
    app.Step(1);
  }
};

TEST_F(ScrollRectTest, ADragScrollsThenGlidesWithDecayingVelocity) {
  EXPECT_FLOAT_EQ(scroll->verticalNormalizedPosition(), 1.f);
  app.Drag({{300, 200}, {300, 500}}, 0.25);
  EXPECT_EQ(clicks, 0);
  const float afterDrag = content->anchoredPosition().y;
  EXPECT_GT(afterDrag, 250.f);
  EXPECT_LE(afterDrag, 300.f);
  ASSERT_FALSE(values.empty());
  EXPECT_LT(values.back().y, 1.f);  // moved down the list
  const float v0 = scroll->velocity().y;
  EXPECT_GT(v0, 500.f);  // about 300 units in a quarter second

  // Inertia: it keeps moving, ever slower, and comes to rest.
  app.Step(10);
  const float v1 = scroll->velocity().y;
  EXPECT_GT(content->anchoredPosition().y, afterDrag);
  EXPECT_LT(v1, v0);
  EXPECT_GT(v1, 0.f);
  const std::size_t eventsBefore = values.size();
  app.AdvanceTime(6.0);
  EXPECT_EQ(scroll->velocity().y, 0.f);
  EXPECT_GT(values.size(), eventsBefore);
  const float rest = content->anchoredPosition().y;
  app.Step(5);
  EXPECT_EQ(content->anchoredPosition().y, rest);
  EXPECT_NEAR(scroll->verticalNormalizedPosition(), 1.f - rest / 1500.f, 1e-3f);
}

TEST_F(ScrollRectTest, PulledPastTheTopItSpringsBackAndStopMovementHolds) {
  app.Drag({{300, 400}, {300, 100}}, 0.2);  // pulls the top of the content down
  EXPECT_LT(content->anchoredPosition().y, -10.f);
  EXPECT_GT(content->anchoredPosition().y, -300.f);  // rubber band: less than the pointer moved
  app.AdvanceTime(2.0);
  EXPECT_NEAR(content->anchoredPosition().y, 0.f, 0.5f);

  scroll->SetVerticalNormalizedPosition(0.5f);
  EXPECT_NEAR(content->anchoredPosition().y, 750.f, 0.01f);
  scroll->SetVelocity({0, 800});
  app.Step(1);
  scroll->StopMovement();
  const float at = content->anchoredPosition().y;
  app.Step(10);
  EXPECT_EQ(content->anchoredPosition().y, at);
}

}  // namespace
}  // namespace engine
