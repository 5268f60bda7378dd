/*
 * Builds a canvas of overlapping boxes, each differing in one condition, dumps the scene once and
 * compares the visible and raycastable flags with a table. Boxes are placed in world units and
 * found again in the JSON by name, so names must stay unique within the scene. Several boxes share
 * the same spot, since the flags do not consider whether another object covers them.
 */
#include "app/SceneDump.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/testing/HeadlessApp.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Image.h"

namespace lorvane {
namespace {

using nlohmann::ordered_json;

struct SceneDumpTest : ::testing::Test {
  engine::testing::HeadlessApp app;
  engine::GameObject* canvas = nullptr;

  void SetUp() override {
    canvas = engine::GameObject::Create("Canvas");
    canvas->AddComponent<engine::Canvas>();
    canvas->AddComponent<engine::CanvasScaler>();
  }
  // A box with its lower-left corner at `at` (world units), an image on it unless told otherwise.
  engine::GameObject* Box(engine::GameObject* parent, const char* name, engine::Vector2 at,
                          engine::Vector2 size = {100, 100}, bool image = true) {
    engine::GameObject* o = engine::GameObject::Create(name, parent);
    engine::RectTransform& rt = o->transform();
    rt.SetAnchors({0, 0}, {0, 0});
    rt.SetPivot({0, 0});
    // With anchors and pivot at the lower left, the anchored position counts from the parent's
    // lower-left corner, so that corner is subtracted. A parent at (50, 0) and a target of (60,
    // 10) give (10, 10).
    rt.SetAnchoredPosition(at - parent->transform().worldRect().min());
    rt.SetSizeDelta(size);
    if (image) o->AddComponent<engine::Image>();
    return o;
  }
  engine::CanvasGroup* Group(engine::GameObject* on, float alpha, bool blocks = true) {
    auto* g = on->AddComponent<engine::CanvasGroup>();
    g->SetAlpha(alpha);
    g->SetBlocksRaycasts(blocks);
    return g;
  }
  // Depth-first search that returns the first match, or null. The result points into the given
  // JSON, which must outlive it.
  static const ordered_json* Find(const ordered_json& node, const std::string& name) {
    // The outermost node carries "scene" and "roots" but no "name", so the key is checked before
    // it is read.
    if (node.contains("name") && node["name"] == name) return &node;
    for (const ordered_json& c : node.contains("roots") ? node["roots"] : node["children"]) {
      if (const ordered_json* f = Find(c, name)) return f;
    }
    return nullptr;
  }
};

TEST_F(SceneDumpTest, VisibleAndRaycastableFollowActivityGroupsAndTheScreen) {
  Box(canvas, "Plain", {10, 10});
  Box(canvas, "NoTarget", {10, 10})->GetComponent<engine::Image>()->SetRaycastTarget(false);
  Box(canvas, "Container", {10, 10}, {100, 100}, false);
  Box(canvas, "OffScreen", {1200, 10});
  // Spans x 1000 to 1100 and y 1850 to 1950, crossing the right and top edges of a 1080 by 1920
  // screen; OffScreen starts wholly beyond the right edge.
  Box(canvas, "PartlyOnScreen", {1000, 1850});
  Box(canvas, "Inactive", {10, 10})->SetActive(false);
  Box(canvas, "DisabledImage", {10, 10})->GetComponent<engine::Image>()->SetEnabled(false);

  engine::GameObject* faded = Box(canvas, "Faded", {0, 0}, {1080, 1920}, false);
  // Alpha 0 with raycasts still blocked: the child cannot be seen but takes taps. The Hidden group
  // below turns both off.
  Group(faded, 0.f);
  Box(faded, "UnderFaded", {10, 10});
  engine::GameObject* passThrough = Box(canvas, "PassThrough", {0, 0}, {1080, 1920}, false);
  Group(passThrough, 1.f, false);
  Box(passThrough, "UnderPassThrough", {10, 10});
  engine::GameObject* hidden = Box(canvas, "Hidden", {0, 0}, {1080, 1920}, false);
  Group(hidden, 0.f, false);
  Box(hidden, "UnderHidden", {10, 10});
  // Half times a quarter is still above zero; an own group of 0 hides whatever its parents say,
  // and a group that ignores its parents shows under a faded one.
  engine::GameObject* half = Box(canvas, "Half", {0, 0}, {1080, 1920}, false);
  Group(half, 0.5f);
  // The alphas multiply to 0.125.
  Group(Box(half, "Quarter", {10, 10}), 0.25f);
  Group(Box(half, "OwnZero", {10, 10}), 0.f);
  Group(Box(faded, "IgnoresParents", {10, 10}), 1.f)->SetIgnoreParentGroups(true);

  app.Step();
  const ordered_json dump = DumpScene(app.scene());
  struct Case {
    const char* name;
    bool visible;
    bool raycastable;
  };
  // Container and DisabledImage count as visible although they draw nothing: visibility looks at
  // the object and its groups, while only raycasting needs an enabled graphic.
  const Case cases[] = {
      {"Plain", true, true},
      {"NoTarget", true, false},
      {"Container", true, false},
      {"OffScreen", false, false},
      {"PartlyOnScreen", true, true},
      {"Inactive", false, false},
      {"DisabledImage", true, false},
      {"Faded", false, false},
      {"UnderFaded", false, true},  // invisible but a tap still lands on it
      {"UnderPassThrough", true, false},
      {"UnderHidden", false, false},
      {"Quarter", true, true},
      {"OwnZero", false, true},
      {"IgnoresParents", true, true},
  };
  for (const Case& c : cases) {
    const ordered_json* node = Find(dump, c.name);
    // Stops the test on a missing name, before the null pointer would be dereferenced.
    ASSERT_TRUE(node) << c.name;
    EXPECT_EQ((*node)["visible"], c.visible) << c.name;
    EXPECT_EQ((*node)["raycastable"], c.raycastable) << c.name;
  }
}

}  // namespace
}  // namespace lorvane
