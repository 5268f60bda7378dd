/*
 * Runs one list of 50 rows through expanding, switching to another row and collapsing, with a
 * headless app supplying the frames and the time. Each step first issues a request, then advances
 * past the 0.3 second tween and checks heights, flags and the scroll view.
 */
#include "game/core/ExpandableListHandler.h"

#include <gtest/gtest.h>

#include "engine/testing/HeadlessApp.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using engine::GameObject;

class FoldRow : public ExpandableListItem<int> {
 public:
  void Initialize(const int&) override {}
  void Setup(const int&, bool expanded) override { shownExpanded = expanded; }
  void Collapsed() override { ++collapsed; }
  void Removed() override {}
  bool shownExpanded = false;
  int collapsed = 0;
};

TEST(ExpandableListHandlerTest, ExpandsOneRowAtATimeAndIgnoresRequestsWhileAnimating) {
  engine::testing::HeadlessApp app;
  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<engine::Canvas>();
  canvas->AddComponent<engine::CanvasScaler>();
  GameObject* view = GameObject::Create("List", canvas);
  view->transform().SetSizeDelta({500, 600});
  auto* scroll = view->AddComponent<engine::ScrollRect>();
  scroll->SetHorizontal(false);
  GameObject* c = GameObject::Create("Content", view);
  engine::RectTransform* content = &c->transform();
  content->SetAnchors({0, 1}, {1, 1});
  content->SetPivot({0.5f, 1});
  auto* layout = c->AddComponent<engine::VerticalLayoutGroup>();
  // The group leaves child heights alone, so the placeholders keep the heights the tweens give
  // them, and the fitter below sizes the content to match.
  layout->SetChildControlHeight(false);
  layout->SetChildForceExpandHeight(false);
  c->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
  scroll->SetContent(content);
  GameObject* row = GameObject::Create("Row");
  row->transform().SetSizeDelta({500, 100});
  auto* templ = row->AddComponent<FoldRow>();
  row->SetActive(false);
  app.Step(1);

  ExpandableListHandler<int> list(std::vector<int>(50, 1), *templ, *content, *scroll, 0.3f);
  list.Setup();
  list.ExpandListItem(2, 200.0f);
  EXPECT_TRUE(list.IsExpandingOrCollapsing());
  EXPECT_FALSE(scroll->enabled());
  // The busy flag is set within the first call, so no time has to pass for this request to be
  // refused.
  list.ExpandListItem(4, 200.0f);  // ignored while animating
  EXPECT_EQ(list.ExpandedItemIndex(), 2);
  app.AdvanceTime(0.5);
  EXPECT_FALSE(list.IsExpandingOrCollapsing());
  EXPECT_TRUE(scroll->enabled());
  // Template height 100 plus 200 extra.
  EXPECT_FLOAT_EQ(list.PlaceholderAt(2)->rect().height, 300.0f);
  EXPECT_TRUE(list.RowAt(2)->IsExpanded);

  // Expanding another row collapses the first in the same step.
  list.ExpandListItem(3, 100.0f);
  app.AdvanceTime(0.5);
  EXPECT_EQ(list.ExpandedItemIndex(), 3);
  // Row 2 is back at the template's 100, and row 3 has 100 + 100.
  EXPECT_FLOAT_EQ(list.PlaceholderAt(2)->rect().height, 100.0f);
  EXPECT_FLOAT_EQ(list.PlaceholderAt(3)->rect().height, 200.0f);
  // Called once by the shrink's completion callback; the refused request added no call.
  EXPECT_EQ(static_cast<FoldRow*>(list.RowAt(2))->collapsed, 1);
  EXPECT_FALSE(list.IsExpandingOrCollapsing());

  // Goes through the row's own Handler and Index, so it also checks that placing the row set both.
  list.RowAt(3)->Collapse();
  app.AdvanceTime(0.5);
  EXPECT_EQ(list.ExpandedItemIndex(), -1);
  EXPECT_FLOAT_EQ(list.PlaceholderAt(3)->rect().height, 100.0f);
  EXPECT_GE(content->anchoredPosition().y, 0.0f);  // never above the top
}

}  // namespace
