#include "game/core/HorizontalScrollSnapExt.h"

#include <gtest/gtest.h>

#include "engine/testing/HeadlessApp.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"

namespace {

using engine::GameObject;
using engine::Vector2;

// A 600-unit panel in the middle of the canvas with four pages, one panel apart.
struct ScrollSnapTest : ::testing::Test {
  engine::testing::HeadlessApp app;
  HorizontalScrollSnapExt* snap = nullptr;
  engine::RectTransform* container = nullptr;
  std::vector<int> changed;
  int swipes = 0;

  void SetUp() override {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::CanvasScaler>();
    GameObject* view = GameObject::Create("Carousel", canvas);
    view->transform().SetSizeDelta({600, 400});
    view->AddComponent<engine::Image>();
    view->AddComponent<engine::RectMask2D>();
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    scroll->SetVertical(false);
    GameObject* c = GameObject::Create("Pages", view);
    container = &c->transform();
    container->SetAnchors({0, 0}, {1, 1});
    container->SetSizeDelta({0, 0});
    scroll->SetContent(container);
    for (int i = 0; i < 4; ++i) AddPage(c);
    snap = view->AddComponent<HorizontalScrollSnapExt>();
    snap->pageStep = 1.0f;
    snap->onSelectionPageChangedEvent.Add([this](int p) { changed.push_back(p); });
    snap->onUserSwipe.Add([this] { ++swipes; });
    app.Step(1);
  }

  static GameObject* AddPage(GameObject* parent) {
    GameObject* page = GameObject::Create("Page", parent);
    page->AddComponent<engine::Image>();
    return page;
  }

  // Drags `dx` units to the right (negative: left) through the middle of the panel, then lets it settle.
  void Swipe(float dx, double seconds) {
    app.Drag({{540, 960}, {540 + dx / 2, 960}, {540 + dx, 960}}, seconds);
    app.AdvanceTime(4.0);
  }

  bool RestsOn(int page) const {
    // The container's left edge lies one page width further left per page.
    const float x = container->anchoredPosition().x - container->sizeDelta().x * container->pivot().x;
    return std::abs(x + 600.0f * static_cast<float>(page)) < 0.5f;
  }
};

TEST_F(ScrollSnapTest, PagesArePanelWidthsApartAndTheStartingPageIsShown) {
  EXPECT_EQ(snap->PageCount(), 4);
  EXPECT_FLOAT_EQ(snap->PageWidth(), 600.0f);
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(container->gameObject().GetChild(static_cast<std::size_t>(i))->transform().anchoredPosition().x, 600.0f * static_cast<float>(i));
  EXPECT_EQ(snap->CurrentPage(), 0);
  snap->GoToScreen(2);
  app.AdvanceTime(3.0);
  EXPECT_TRUE(RestsOn(2));
  EXPECT_TRUE(snap->IsSettled());
  EXPECT_EQ(changed.back(), 2);
}

TEST_F(ScrollSnapTest, SlowDragsSnapToTheNearestPage) {
  Swipe(-200, 1.0);  // a third of a page: back to where it was
  EXPECT_EQ(snap->CurrentPage(), 0);
  EXPECT_TRUE(RestsOn(0));
  Swipe(-400, 1.0);  // two thirds of a page: on to the next one
  EXPECT_EQ(snap->CurrentPage(), 1);
  EXPECT_TRUE(RestsOn(1));
  Swipe(400, 1.0);
  EXPECT_EQ(snap->CurrentPage(), 0);
  EXPECT_EQ(swipes, 3);  // every drag end is reported
}

TEST_F(ScrollSnapTest, AFlingTravelsOnWithItsSpeedBeforeItSnaps) {
  Swipe(-200, 0.1);  // the same distance as the slow drag that went back, but fast
  EXPECT_GE(snap->CurrentPage(), 1);
  EXPECT_TRUE(RestsOn(snap->CurrentPage()));
  const int after = snap->CurrentPage();
  Swipe(-3000, 0.1);  // flung past the end: the last page
  EXPECT_EQ(snap->CurrentPage(), 3);
  EXPECT_TRUE(RestsOn(3));
  EXPECT_LT(after, 3);  // the first fling stopped short of the end: the second one travelled on
}

TEST_F(ScrollSnapTest, FastSwipeGoesOnePageForAShortDrag) {
  snap->useFastSwipe = true;
  snap->fastSwipeThreshold = 100;
  Swipe(-150, 1.0);
  EXPECT_EQ(snap->CurrentPage(), 1);
  Swipe(-50, 1.0);  // below the threshold: nearest page
  EXPECT_EQ(snap->CurrentPage(), 1);
  Swipe(150, 1.0);
  EXPECT_EQ(snap->CurrentPage(), 0);
}

// Pages added to a carousel that has never been active (the notification carousel fills itself
// before it is first shown) are kept, and laid out when it first becomes active.
TEST_F(ScrollSnapTest, PagesAddedBeforeTheFirstActivationAreKept) {
  GameObject* view = GameObject::Create("Later", container->gameObject().parent()->parent());
  view->SetActive(false);
  view->transform().SetSizeDelta({600, 400});
  auto* scroll = view->AddComponent<engine::ScrollRect>();
  scroll->SetVertical(false);
  GameObject* pages = GameObject::Create("Pages", view);
  pages->transform().SetAnchors({0, 0}, {1, 1});
  pages->transform().SetSizeDelta({0, 0});
  scroll->SetContent(&pages->transform());
  auto* later = view->AddComponent<HorizontalScrollSnapExt>();
  later->pageStep = 1.0f;
  GameObject* first = AddPage(nullptr);
  GameObject* second = AddPage(nullptr);
  later->AddChild(*first);
  later->AddChild(*second);
  EXPECT_EQ(first->parent(), pages);
  view->SetActive(true);
  app.Step(1);
  EXPECT_EQ(later->PageCount(), 2);
  EXPECT_FLOAT_EQ(second->transform().anchoredPosition().x, 600.0f);
}

TEST_F(ScrollSnapTest, AddedAndRemovedPages) {
  GameObject* extra = GameObject::Create("Extra");
  snap->AddChild(*extra);
  EXPECT_EQ(snap->PageCount(), 5);
  EXPECT_FLOAT_EQ(extra->transform().anchoredPosition().x, 2400.0f);
  snap->GoToScreen(4);
  app.AdvanceTime(3.0);
  EXPECT_TRUE(RestsOn(4));

  // Removing the current page when it is the last moves to the new last page.
  EXPECT_EQ(snap->RemoveChild(4), extra);
  EXPECT_EQ(extra->parent(), nullptr);
  EXPECT_EQ(snap->PageCount(), 4);
  EXPECT_EQ(snap->CurrentPage(), 3);
  app.AdvanceTime(3.0);
  EXPECT_TRUE(RestsOn(3));
  EXPECT_EQ(snap->RemoveChild(9), nullptr);
  EXPECT_EQ(snap->PageCount(), 4);

  const std::vector<GameObject*> pages = container->gameObject().GetChildren();
  EXPECT_EQ(snap->RemoveAllChildren(), pages);
  EXPECT_EQ(snap->CurrentPage(), 0);
  EXPECT_EQ(snap->PageCount(), 0);
}

}  // namespace
