/*
 * Checks layout from the canvas down by comparing world rectangles, whose y axis points up, with
 * values worked out by hand. The fixture builds a canvas in a headless app, and the tests add
 * objects below it and then either step a frame, which runs the layout stage, or force a rebuild
 * directly. Tables of cases cover anchors, screen sizes and group settings; the later tests follow
 * a grid, a growing list and a child moved from outside.
 */
#include <gtest/gtest.h>

#include "engine/render/RenderContext.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Camera.h"
#include "engine/testing/HeadlessApp.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"

namespace engine {
namespace {

struct UiFixture : ::testing::Test {
  testing::HeadlessApp app;
  GameObject* canvas = nullptr;
  void SetUp() override {
    canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    canvas->AddComponent<CanvasScaler>();
  }
  // Children are laid out in the order of these calls, so the order in a test decides which
  // rectangle each one should get.
  GameObject* Child(GameObject* parent, const char* name, Vector2 size = {100, 100}) {
    GameObject* o = GameObject::Create(name, parent);
    o->transform().SetSizeDelta(size);
    return o;
  }
};

// Allows 0.01 units for float rounding; `what` names the table case that failed.
void ExpectRect(const Rect& actual, const Rect& expected, const std::string& what) {
  EXPECT_NEAR(actual.x, expected.x, 0.01f) << what;
  EXPECT_NEAR(actual.y, expected.y, 0.01f) << what;
  EXPECT_NEAR(actual.width, expected.width, 0.01f) << what;
  EXPECT_NEAR(actual.height, expected.height, 0.01f) << what;
}

using LayoutTest = UiFixture;

TEST_F(LayoutTest, CanvasCoversTheReferenceScreenFromTheLowerLeftCorner) {
  // The root rectangle is updated by the layout stage, so a frame has to pass before it can be
  // read.
  app.Step(1);
  ExpectRect(canvas->transform().worldRect(), Rect(0, 0, 1080, 1920), "canvas");
  EXPECT_FLOAT_EQ(canvas->GetComponent<Canvas>()->scaleFactor(), 1.f);

  struct Case {
    const char* name;
    Vector2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    Rect world;
  };
  // The pivot point is the anchor point plus the anchored position. For the top-right case that is
  // (1080 - 10, 1920 - 20) = (1070, 1900), and taking off the full size gives (870, 1800). With
  // stretched anchors sizeDelta is added to the parent's size: 1080 - 40 = 1040 wide, which leaves
  // 20 on each side.
  const Case cases[] = {
      {"centre", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 100}, Rect(440, 910, 200, 100)},
      {"lower-left corner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {200, 100}, Rect(10, 20, 200, 100)},
      {"top-right, pivot top-right", {1, 1}, {1, 1}, {1, 1}, {-10, -20}, {200, 100}, Rect(870, 1800, 200, 100)},
      {"stretched with insets", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-40, -60}, Rect(20, 30, 1040, 1860)},
      {"top band", {0, 1}, {1, 1}, {0.5f, 1}, {0, -100}, {0, 300}, Rect(0, 1520, 1080, 300)},
      {"pivot offsets the box", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 1}, {0, 0}, {100, 100}, Rect(540, 860, 100, 100)},
  };
  for (const Case& c : cases) {
    GameObject* o = Child(canvas, c.name);
    RectTransform& rt = o->transform();
    rt.SetAnchors(c.anchorMin, c.anchorMax);
    rt.SetPivot(c.pivot);
    rt.SetAnchoredPosition(c.anchoredPosition);
    rt.SetSizeDelta(c.sizeDelta);
    // No frame runs between the setters and this check, so worldRect has to reflect them at once.
    ExpectRect(rt.worldRect(), c.world, c.name);
  }
}

TEST_F(LayoutTest, TheCanvasKeepsTheReferenceInViewWhenTheScreenChanges) {
  struct Case {
    int width, height;
    float scale;
    Vector2 size;
  };
  // The smaller of the two ratios to 1080x1920 sets the scale. At 900x960 they are 0.83 and 0.5,
  // so the canvas is 900 / 0.5 = 1800 wide; at 540x1200 they are 0.5 and 0.625, so it is 1200 /
  // 0.5 = 2400 high.
  const Case cases[] = {
      {540, 960, 0.5f, {1080, 1920}},   // the reference aspect, half size
      {900, 960, 0.5f, {1800, 1920}},   // wider: the canvas grows sideways
      {540, 1200, 0.5f, {1080, 2400}},  // taller phone: the canvas grows upwards
  };
  for (const Case& c : cases) {
    RenderContext::SetRenderer(std::make_unique<SoftwareRenderer>(c.width, c.height));
    app.Step(1);
    EXPECT_FLOAT_EQ(canvas->GetComponent<Canvas>()->scaleFactor(), c.scale) << c.width << "x" << c.height;
    ExpectRect(canvas->transform().worldRect(), Rect(0, 0, c.size.x, c.size.y), "canvas");
    // The far corner of the screen must map to the far corner of the canvas, which ties the camera
    // to the same scale.
    const Vector2 world = Camera::main().ScreenToWorldPoint(Vector2{static_cast<float>(c.width), static_cast<float>(c.height)});
    EXPECT_FLOAT_EQ(world.x, c.size.x);
    EXPECT_FLOAT_EQ(world.y, c.size.y);
  }
  // The renderer was set through a static call, so the last one is taken out again when the test
  // ends.
  RenderContext::SetRenderer(nullptr);
}

TEST_F(LayoutTest, LayoutGroupsPlaceTheirChildren) {
  GameObject* root = Child(canvas, "Root", {400, 300});
  root->transform().SetAnchors({0, 0}, {0, 0});
  root->transform().SetPivot({0, 0});
  root->transform().SetAnchoredPosition({0, 0});  // world (0,0)-(400,300)

  struct Case {
    const char* name;
    bool vertical;
    RectOffset padding;
    float spacing;
    TextAnchor alignment;
    bool control, expand;
    std::vector<Rect> expected;  // world rects of children sized 100x50 and 50x80 (preferred 120x50, 60x80)
  };
  // Padding is left, right, top, bottom. In the first case A's bottom is 300 - 20 - 50 = 230 and
  // B's is 230 - 5 - 80 = 145. Centred, 130 of 300 units are used, so A starts 85 below the top,
  // at 300 - 85 - 50 = 165. Lower right uses 170 of 400 units with padding, so A starts at 230.
  // Expanded, the 220 units left over from 120 + 60 are shared equally, giving widths of 230 and
  // 170.
  const Case cases[] = {
      {"vertical, upper left", true, {10, 0, 20, 0}, 5, TextAnchor::UpperLeft, false, false,
       {Rect(10, 230, 100, 50), Rect(10, 145, 50, 80)}},
      {"vertical, centred", true, {}, 0, TextAnchor::MiddleCenter, false, false,
       {Rect(150, 165, 100, 50), Rect(175, 85, 50, 80)}},
      {"horizontal, lower right", false, {0, 10, 0, 10}, 10, TextAnchor::LowerRight, false, false,
       {Rect(230, 10, 100, 50), Rect(340, 10, 50, 80)}},
      {"horizontal, controlled and expanded", false, {}, 0, TextAnchor::UpperLeft, true, true,
       {Rect(0, 0, 230, 300), Rect(230, 0, 170, 300)}},
      {"vertical, controlled, preferred sizes", true, {}, 10, TextAnchor::UpperLeft, true, false,
       {Rect(0, 250, 120, 50), Rect(0, 160, 60, 80)}},
  };
  for (const Case& c : cases) {
    GameObject* group = Child(root, c.name);
    // Stretching the group over the root makes its area (0,0)-(400,300) in world units, as the
    // table assumes.
    group->transform().SetAnchors({0, 0}, {1, 1});
    group->transform().SetSizeDelta({0, 0});
    HorizontalOrVerticalLayoutGroup* g = c.vertical ? static_cast<HorizontalOrVerticalLayoutGroup*>(group->AddComponent<VerticalLayoutGroup>())
                                                    : group->AddComponent<HorizontalLayoutGroup>();
    g->SetPadding(c.padding);
    g->SetSpacing(c.spacing);
    g->SetChildAlignment(c.alignment);
    g->SetChildControlWidth(c.control);
    g->SetChildControlHeight(c.control);
    g->SetChildForceExpandWidth(c.expand);
    g->SetChildForceExpandHeight(c.expand);
    GameObject* a = Child(group, "A", {100, 50});
    GameObject* b = Child(group, "B", {50, 80});
    // Preferred sizes for controlled children; ignored when the group does not control sizes.
    auto* ea = a->AddComponent<LayoutElement>();
    ea->SetPreferredWidth(120);
    ea->SetPreferredHeight(50);
    auto* eb = b->AddComponent<LayoutElement>();
    eb->SetPreferredWidth(60);
    eb->SetPreferredHeight(80);
    // Neither this child nor the hidden one may take up space: counting both would raise A in the
    // centred case from 165 to 175.
    GameObject* ignored = Child(group, "Ignored", {10, 10});
    ignored->AddComponent<LayoutElement>()->SetIgnoreLayout(true);
    GameObject* hidden = Child(group, "Hidden", {10, 10});
    hidden->SetActive(false);
    // Lays the group out without a frame, so this test covers the immediate path and the grid test
    // the regular stage.
    LayoutRebuilder::ForceRebuildLayoutImmediate(group->transform());
    ExpectRect(a->transform().worldRect(), c.expected[0], std::string(c.name) + " A");
    ExpectRect(b->transform().worldRect(), c.expected[1], std::string(c.name) + " B");
    Destroy(group);
    app.Step(1);
  }
}

TEST_F(LayoutTest, GridFillsRowsAndAFitterSizesAListToItsItems) {
  GameObject* grid = Child(canvas, "Grid", {330, 400});
  grid->transform().SetAnchors({0, 1}, {0, 1});
  grid->transform().SetPivot({0, 1});
  grid->transform().SetAnchoredPosition({0, 0});  // top-left corner at (0, 1920)
  auto* g = grid->AddComponent<GridLayoutGroup>();
  g->SetCellSize({100, 50});
  g->SetSpacing({10, 5});
  std::vector<GameObject*> cells;
  for (int i = 0; i < 5; ++i) cells.push_back(Child(grid, "Cell"));
  app.Step(1);  // laid out by the layout stage
  // Three columns fit 330 units; the fourth cell starts the second row.
  ExpectRect(cells[0]->transform().worldRect(), Rect(0, 1870, 100, 50), "cell 0");
  // Columns are 100 + 10 apart, so the third starts at 220. Rows are 50 + 5 apart, which puts the
  // second row's bottom at 1870 - 55 = 1815.
  ExpectRect(cells[2]->transform().worldRect(), Rect(220, 1870, 100, 50), "cell 2");
  ExpectRect(cells[3]->transform().worldRect(), Rect(0, 1815, 100, 50), "cell 3");

  // A list of labels with a fitter grows with its items, also when one is added later.
  GameObject* list = Child(canvas, "List", {300, 0});
  auto* column = list->AddComponent<VerticalLayoutGroup>();
  column->SetChildControlHeight(true);
  column->SetChildControlWidth(true);
  column->SetChildForceExpandHeight(false);
  column->SetSpacing(10);
  list->AddComponent<ContentSizeFitter>()->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
  for (int i = 0; i < 2; ++i) Child(list, "Row")->AddComponent<LayoutElement>()->SetPreferredHeight(40);
  app.Step(1);
  // Two rows of 40 and one gap of 10.
  EXPECT_FLOAT_EQ(list->transform().rect().height, 90.f);
  GameObject* label = Child(list, "Label");
  auto* text = label->AddComponent<Text>();
  text->SetFontSize(40);
  text->SetText("A label long enough to wrap onto a second line in three hundred units");
  // One frame has to be enough: the label starts 100 wide, and its height is right only if the new
  // width is applied before heights are calculated.
  app.Step(1);
  // Makes sure the text really wraps, so the height checks below cover more than one line.
  EXPECT_GT(text->lineCount(), 1);
  EXPECT_NEAR(label->transform().rect().height, text->preferredHeight(), 0.01f);
  // The 90 from before plus another gap of 10, then the label.
  EXPECT_NEAR(list->transform().rect().height, 100.f + text->preferredHeight(), 0.01f);
}

// Covers the remembered placement in SetChildAlongAxis from three sides: an equal result, a
// changed one and a forced rebuild.
TEST_F(LayoutTest, AGroupMovesAChildAgainOnlyWhenItsResultChanges) {
  GameObject* group = Child(canvas, "Group", {400, 400});
  auto* g = group->AddComponent<VerticalLayoutGroup>();
  g->SetChildForceExpandHeight(false);
  GameObject* a = Child(group, "A", {100, 50});
  app.Step(1);
  const Vector2 placed = a->transform().anchoredPosition();
  // Something else (an animation) moves the child: the next frames leave it there...
  a->transform().SetAnchoredPosition(placed + Vector2{30, 0});
  // Layout runs in both frames but computes the same place, so the offset of 30 must survive.
  app.Step(2);
  EXPECT_EQ(a->transform().anchoredPosition(), (placed + Vector2{30, 0}));
  // ...until the layout's own result changes, or a rebuild is asked for.
  g->SetPadding(RectOffset{5, 0, 0, 0});
  app.Step(1);
  // The new left padding changes the result, so the child is written again and the offset of 30 is
  // lost.
  EXPECT_FLOAT_EQ(a->transform().anchoredPosition().x, placed.x + 5);
  a->transform().SetAnchoredPosition(Vector2{0, 0});
  // The computed place is the same as before, so only the forced pass can bring the child back
  // from (0, 0).
  LayoutRebuilder::MarkLayoutForRebuild(group->transform());
  app.Step(1);
  EXPECT_FLOAT_EQ(a->transform().anchoredPosition().x, placed.x + 5);
}

}  // namespace
}  // namespace engine
