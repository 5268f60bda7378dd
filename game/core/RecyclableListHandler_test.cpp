/*
 * Drives the list handler through a real scroll view in a headless app and checks which rows hold
 * a component. The fixture builds the view, the content with its vertical layout and the row
 * template; each test then makes its own handler over them. Tests move the content, step a frame
 * and compare the values the rows show with the offsets worked out by hand.
 */
#include "game/core/RecyclableListHandler.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/testing/HeadlessApp.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace {

using engine::GameObject;

class NumberRow : public RecyclableListItem<int> {
 public:
  void Initialize(const int&) override { ++initialized; }
  void Setup(const int& value) override { shown = value; }
  // The test data never holds -1, so a released row still sitting in a placeholder would stand out
  // in Shown.
  void Removed() override { shown = -1; }
  int initialized = 0;
  int shown = -1;
};

// A 600-unit viewport over rows 100 units tall.
struct RecyclableListTest : ::testing::Test {
  engine::testing::HeadlessApp app;
  engine::ScrollRect* scroll = nullptr;
  engine::RectTransform* content = nullptr;
  NumberRow* templ = nullptr;

  void SetUp() override {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::CanvasScaler>();
    GameObject* view = GameObject::Create("List", canvas);
    view->transform().SetSizeDelta({500, 600});
    view->AddComponent<engine::Image>();
    scroll = view->AddComponent<engine::ScrollRect>();
    scroll->SetHorizontal(false);
    scroll->SetMovementType(engine::ScrollRect::MovementType::Clamped);
    GameObject* c = GameObject::Create("Content", view);
    content = &c->transform();
    // Anchored and pivoted at the top edge, so that the content's anchored y equals the scroll
    // offset, as the handler expects.
    content->SetAnchors({0, 1}, {1, 1});
    content->SetPivot({0.5f, 1});
    auto* layout = c->AddComponent<engine::VerticalLayoutGroup>();
    // The layout leaves heights alone, so each placeholder keeps the 100 units it takes from the
    // template; the fitter below then grows the content to their sum.
    layout->SetChildControlHeight(false);
    layout->SetChildForceExpandHeight(false);
    c->AddComponent<engine::ContentSizeFitter>()->SetVerticalFit(engine::ContentSizeFitter::FitMode::PreferredSize);
    scroll->SetContent(content);
    GameObject* row = GameObject::Create("Row");
    row->transform().SetSizeDelta({500, 100});
    row->AddComponent<engine::Image>();
    row->AddComponent<engine::Button>();
    templ = row->AddComponent<NumberRow>();
    row->SetActive(false);
    app.Step(1);
  }

  // The handler follows the scroll view's change event, so the frame step after the move is what
  // brings the rows up to date.
  void ScrollTo(float offset) {
    content->SetAnchoredPosition({content->anchoredPosition().x, offset});
    app.Step(1);
  }

  // The data values of the rows that hold a row component, top to bottom.
  std::vector<int> Shown(RecyclableListHandler<int>& list) {
    std::vector<int> rows;
    // 1000 is the longest list used here. RowAt gives null past the end and for placeholders
    // without a row, so shorter lists need no other bound.
    for (int i = 0; i < 1000; ++i) {
      if (NumberRow* r = static_cast<NumberRow*>(list.RowAt(i))) rows.push_back(r->shown);
    }
    return rows;
  }
};

TEST_F(RecyclableListTest, AThousandRowsKeepOnlyTheVisibleOnesAlive) {
  std::vector<int> data(1000);
  for (int i = 0; i < 1000; ++i) data[static_cast<std::size_t>(i)] = i;
  RecyclableListHandler<int> list(data, *templ, *content, *scroll);
  int created = 0;
  list.OnListItemCreated = [&](RecyclableListItem<int>&) { ++created; };
  list.Setup();
  EXPECT_EQ(list.placeholders().size(), 1000u);
  // 1000 placeholders of 100 units each: the full height exists although only six rows do.
  EXPECT_FLOAT_EQ(content->rect().height, 100000.f);
  EXPECT_EQ(Shown(list), (std::vector<int>{0, 1, 2, 3, 4, 5}));

  ScrollTo(150);  // less than a row: only the edges change
  // The viewport spans 150 to 750, cutting row 1 (100 to 200) and row 7 (700 to 800), so seven
  // rows show instead of six.
  EXPECT_EQ(Shown(list), (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
  ScrollTo(50000);  // a jump past the whole range
  EXPECT_EQ(Shown(list), (std::vector<int>{500, 501, 502, 503, 504, 505}));
  ScrollTo(49950);  // back up a little
  // 49950 to 50550 again cuts a row at both ends, 499 and 505.
  EXPECT_EQ(Shown(list), (std::vector<int>{499, 500, 501, 502, 503, 504, 505}));
  ScrollTo(0);
  EXPECT_EQ(Shown(list), (std::vector<int>{0, 1, 2, 3, 4, 5}));

  // Scrolling reused the pooled rows: never more were made than shown at once.
  EXPECT_EQ(created, 7);
  EXPECT_EQ(list.pool().poolObjects().size(), 7u);

  // Rows 3 to 5 go back to the pool along with their surplus placeholders; the reset returns rows
  // 0 to 2 and binds rows to the new data.
  list.UpdateDataObjects({7, 8, 9});
  EXPECT_EQ(Shown(list), (std::vector<int>{7, 8, 9}));
  int activePlaceholders = 0;
  for (const auto& p : list.placeholders()) activePlaceholders += p->gameObject().activeSelf() ? 1 : 0;
  EXPECT_EQ(activePlaceholders, 3);
  EXPECT_EQ(list.placeholders().size(), 1000u);  // the surplus is kept for later
}

TEST_F(RecyclableListTest, ATapReportsTheRowsDataObject) {
  RecyclableListHandler<int> list({10, 20, 30}, *templ, *content, *scroll);
  std::vector<int> clicked;
  // Set before Setup, because a row receives its data and click handler only if this callback
  // exists when the row is bound.
  list.OnListItemClicked = [&](const int& v) { clicked.push_back(v); };
  list.Setup();
  list.RowAt(1)->OnButtonClicked();
  EXPECT_EQ(clicked, std::vector<int>{20});
}

TEST_F(RecyclableListTest, AnEmptyListMakesNothing) {
  RecyclableListHandler<int> list({}, *templ, *content, *scroll);
  // With no data there are no placeholders to fill, and the pool starts with no objects, so it
  // stays empty.
  list.Setup();
  EXPECT_TRUE(list.placeholders().empty());
  EXPECT_TRUE(list.pool().poolObjects().empty());
}

}  // namespace
