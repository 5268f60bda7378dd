/*
 * Builds a five-page carousel under a canvas and checks the page arithmetic, the page events, the
 * glide target and the masking of distant pages. Layout has to run before the queries, because it
 * supplies the page size and the start position they use. Expected positions are offsets from the
 * container's own start x. No glide is played out: the test places the container by hand and reads
 * the target.
 */
#include "engine/ui/ScrollSnapBase.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/testing/HeadlessApp.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"

namespace engine {
namespace {

// A carousel that lays out pages of 300 units and exposes the base's queries.
class Carousel : public ScrollSnapBase {
 public:
  // Each page is anchored and pivoted at its left edge, so page i starts at 300 * i: 0, 300, 600,
  // 900 and 1200.
  void Layout() {
    childSize = 300.f;
    InitialiseChildObjectsFromScene();
    for (int i = 0; i < screens; ++i) {
      RectTransform& page = childObjects[static_cast<std::size_t>(i)]->transform();
      page.SetAnchors({0, 0.5f}, {0, 0.5f});
      page.SetPivot({0, 0.5f});
      page.SetAnchoredPosition({300.f * i, 0});
    }
    // Wherever the container rests now becomes the position of page 0.
    scrollStartPosition = screensContainer->localPosition().x;
  }
  using ScrollSnapBase::GetPageforPosition;
  using ScrollSnapBase::GetPositionforPage;
  using ScrollSnapBase::IsRectSettledOnaPage;
  using ScrollSnapBase::ScrollToClosestElement;
  using ScrollSnapBase::UpdateVisible;
  Vector2 target() const { return lerpTarget; }
  bool gliding() const { return lerp; }
};

TEST(ScrollSnapBaseTest, PagesPositionsAndPageEvents) {
  testing::HeadlessApp app;
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<Canvas>();
  canvas->AddComponent<CanvasScaler>();
  GameObject* view = GameObject::Create("Carousel", canvas);
  view->transform().SetSizeDelta({300, 200});
  auto* scroll = view->AddComponent<ScrollRect>();
  GameObject* container = GameObject::Create("Container", view);
  scroll->SetContent(&container->transform());
  for (int i = 0; i < 5; ++i) GameObject::Create("Page", container)->AddComponent<Image>();
  GameObject* mask = GameObject::Create("Mask", view);
  mask->transform().SetSizeDelta({300, 200});
  auto* carousel = view->AddComponent<Carousel>();
  carousel->Layout();

  const float start = container->transform().localPosition().x;
  // 290 / 300 = 0.97 rounds to page 1. The next two land outside the pages: -1.67 is clamped up to
  // 0 and 16.67 down to 4, the last page.
  EXPECT_EQ(carousel->GetPageforPosition({start - 290.f, 0}), 1);
  EXPECT_EQ(carousel->GetPageforPosition({start + 500.f, 0}), 0);
  EXPECT_EQ(carousel->GetPageforPosition({start - 5000.f, 0}), 4);
  EXPECT_TRUE(carousel->IsRectSettledOnaPage({start - 600.f, 0}));
  // 610 / 300 = 2.033, which is 0.033 of a page off and far over the 1e-4 tolerance.
  EXPECT_FALSE(carousel->IsRectSettledOnaPage({start - 610.f, 0}));

  std::vector<int> changed;
  int starts = 0;
  carousel->onSelectionPageChangedEvent.Add([&](int p) { changed.push_back(p); });
  carousel->onSelectionChangeStartEvent.Add([&] { ++starts; });
  carousel->GoToScreen(3);
  EXPECT_EQ(carousel->CurrentPage(), 3);
  EXPECT_TRUE(carousel->gliding());
  // Page 3 lies 3 * 300 = 900 to the left of the start.
  EXPECT_FLOAT_EQ(carousel->target().x, start - 900.f);
  EXPECT_EQ(starts, 1);
  ASSERT_FALSE(changed.empty());
  EXPECT_EQ(changed.back(), 3);
  carousel->GoToScreen(7);  // no such page
  EXPECT_EQ(carousel->CurrentPage(), 3);

  // Near page 1, the closest page is the target.
  Vector2 p = container->transform().localPosition();
  // 340 / 300 = 1.13 rounds to page 1, so the target is 300 left of the start, not the 340 where
  // the container stands.
  container->transform().SetLocalPosition({start - 340.f, p.y});
  carousel->ScrollToClosestElement();
  EXPECT_EQ(carousel->CurrentPage(), 1);
  EXPECT_FLOAT_EQ(carousel->target().x, start - 300.f);

  // With a mask one page wide, only the pages next to the current one stay active.
  carousel->maskArea = &mask->transform();
  // The mask was set after the last page change, so visibility has to be refreshed by hand. 300 /
  // 300 gives a half count of 0, and around page 1 that leaves pages 0 to 2 active.
  carousel->UpdateVisible();
  std::vector<bool> active;
  for (GameObject* page : container->GetChildren()) active.push_back(page->activeSelf());
  EXPECT_EQ(active, (std::vector<bool>{true, true, true, false, false}));
}

}  // namespace
}  // namespace engine
