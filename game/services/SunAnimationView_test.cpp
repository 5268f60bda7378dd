/*
 * Runs the sun view, the level-end collection and the sparkles in a headless app whose time moves
 * only when a test steps it. The tests store a total first, then trigger the effect and read the
 * number back from the sun's text. The stored total is compared again afterwards, because the
 * animation must not change it.
 */
#include "game/services/SunAnimationView.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/testing/HeadlessApp.h"
#include "game/localisation/TextLocalisation.h"
#include "game/scene/NavigationSceneBuilder.h"
#include "game/scene/services/BrillianceEffectBuilder.h"
#include "game/services/Brilliance.h"
#include "game/services/BrillianceManager.h"
#include "game/services/BrillianceScoreService.h"
#include "game/services/TinyBrillianceObj.h"
#include "game/storage/LS.h"
#include "game/storage/SKe.h"
#include "game/ui/MenuDisplayUtility.h"

namespace {

// The sun and the level-end effect as the game builds them, on a canvas; frames of 10 ms.
class SunAnimationViewTest : public ::testing::Test {
 protected:
  SunAnimationViewTest() : app(engine::testing::HeadlessApp::Options{0.01}) {
    TextLocalisation::Install();
    canvas = NavigationSceneBuilder::BuildCanvas();
  }

  SunAnimationView* BuildSun() { return BrillianceEffectBuilder::BuildSunView(canvas, {165, 1755}); }
  static void StoreTotal(int points) {
    LS::Set(SKe::Brilliance, Score{"", "", points, 0, 1, "alltime", false});
  }
  // The number the sun shows (its last line), none while it shows none.
  static std::optional<int> Shown(const SunAnimationView& view) {
    // The references are tested from the outside in, since each one is needed to reach the next.
    if (!view.sun || !view.sun->text || !view.sun->text->gameObject().activeSelf()) return std::nullopt;
    const std::string& text = view.sun->text->text();
    // Without a caption there is no line break; rfind then gives npos, npos + 1 wraps to 0 and the
    // whole text is read as the number.
    return std::stoi(text.substr(text.rfind('\n') + 1));
  }

  engine::testing::HeadlessApp app;
  engine::GameObject* canvas = nullptr;
};

TEST_F(SunAnimationViewTest, CollectingCountsTheStoredPointsUpOnTheSun) {
  SunAnimationView* view = BuildSun();
  StoreTotal(127);  // the level-complete panel stored the level's 7 points with its advance
  MenuDisplayUtility::CollectBrilliance(7);
  // Nothing more is stored; a sun was made for the collection.
  EXPECT_EQ(BrillianceScoreService::Current(), 127);
  ASSERT_TRUE(view->sun);

  std::vector<int> seen;
  double firstAt = -1;
  // The last of the 7 points is due at about 0.6 + 6 * 0.03 = 0.78 s, so 1.5 s leaves ample room.
  for (double t = 0; t < 1.5; t += app.frameSeconds()) {
    app.Step();
    const std::optional<int> shown = Shown(*view);
    // Only changes are recorded, because a number stays up for several 10 ms frames. A skipped or
    // repeated count would still show in the list.
    if (!shown || (!seen.empty() && seen.back() == *shown)) continue;
    if (seen.empty()) firstAt = t;
    seen.push_back(*shown);
  }
  // 127 - 7 = 120 is the starting point and is not shown itself.
  EXPECT_EQ(seen, (std::vector<int>{121, 122, 123, 124, 125, 126, 127}));
  // t is the time before the step, one frame behind the app, so the lower bound allows for a
  // slightly early reading.
  EXPECT_GE(firstAt, SunAnimationView::kCountUpDelaySeconds - 0.02);
  EXPECT_LT(firstAt, SunAnimationView::kCountUpDelaySeconds + 0.05);
  EXPECT_EQ(view->sun->text->text(), TextLocalisation::Text(TextNames::ingame210) + "\n127");
  EXPECT_EQ(BrillianceScoreService::Current(), 127) << "the sun stores nothing";
}

// The points are stored by the level-complete panel: the collection pays nothing, with or without a
// sun, and a failing effect is reported.
TEST_F(SunAnimationViewTest, TheCollectionPaysNothingWithoutASunOrWhenTheEffectFails) {
  struct Case {
    const char* name;
    bool sunView;
    bool sunTemplate;
  };
  for (const Case& c : {Case{"no sun on screen", false, false}, Case{"the effect throws", true, false},
                        Case{"the effect runs", true, true}}) {
    SCOPED_TRACE(c.name);
    SunAnimationView* view = c.sunView ? BuildSun() : nullptr;
    // With an empty template Create throws, which is how this row makes the effect fail.
    if (view && !c.sunTemplate) view->sunTemplate = {};
    StoreTotal(46);
    app.log().Clear();
    MenuDisplayUtility::CollectBrilliance(6);
    EXPECT_EQ(BrillianceScoreService::Current(), 46);
    // An error is expected only for a view that cannot make its sun; having no view at all is a
    // normal case and logs nothing.
    EXPECT_EQ(app.log().Contains(engine::LogLevel::Error, "MenuDisplayUtility.CollectBrilliance"), c.sunView && !c.sunTemplate);
    app.AdvanceTime(1);
    EXPECT_EQ(BrillianceScoreService::Current(), 46);
    // The view must be gone before the next row, or that row would run with this one's sun.
    if (view) engine::Destroy(&view->gameObject());
    app.Step();
  }
}

TEST_F(SunAnimationViewTest, ShowMakesOneSunWithTheTotalAndHideTakesItAway) {
  SunAnimationView* view = BuildSun();
  StoreTotal(33);
  view->Show();
  engine::GameObject* first = view->Current.Get();
  ASSERT_NE(first, nullptr);
  view->Show();
  // The second Show must keep the same object, not replace it with an equal one.
  EXPECT_EQ(view->Current.Get(), first);
  EXPECT_EQ(view->gameObject().childCount(), 1u);
  EXPECT_EQ(Shown(*view), 33);
  // The entrance settles at 0.9.
  app.AdvanceTime(1.2);
  EXPECT_NEAR(first->transform().localScale().x, 0.9f, 1e-4f);

  // A language change refills the caption.
  TextLocalisation::SetLanguage(Language::DE);
  MenuDisplayUtility::UpdateBrilliance();
  EXPECT_EQ(view->sun->text->text(), TextLocalisation::Text(TextNames::ingame210) + "\n33");
  // Guards the comparison above, which would also hold if the language had not changed at all.
  EXPECT_EQ(view->sun->text->text().substr(0, 5), "Glanz");

  view->Hide();
  // Hide clears the references at once, while the child count is checked only after a frame has
  // passed.
  EXPECT_FALSE(view->Current);
  EXPECT_FALSE(view->sun);
  view->HideImmediate();  // nothing left to hide
  app.Step();
  EXPECT_EQ(view->gameObject().childCount(), 0u);
}

TEST_F(SunAnimationViewTest, SparklesWaitAtTheirSpawnPointsThenFlyIntoTheLargeBrilliance) {
  engine::GameObject* panel = engine::GameObject::Create("Panel", canvas);
  // The panel stays off while the manager is built, so that the effect begins when the panel is
  // switched on below and the times are counted from there.
  panel->SetActive(false);
  const std::vector<engine::Vector2> points = {{-300, 0}, {300, 0}, {0, 250}};
  BrillianceEffectBuilder::BuildManager(panel, points);
  SunAnimationView* view = BuildSun();
  panel->SetActive(true);

  const std::vector<TinyBrillianceObj*> sparkles = engine::FindObjectsOfType<TinyBrillianceObj>();
  ASSERT_EQ(sparkles.size(), points.size());
  const engine::Vector2 centre = panel->transform().position();
  EXPECT_NEAR(sparkles[1]->transform().position().x, centre.x + 300, 0.5f);
  // The checks at 1.9 s and 2.1 s enclose the moment when the large brilliance appears.
  app.AdvanceTime(1.9);
  EXPECT_EQ(engine::FindObjectOfType<Brilliance>(), nullptr);
  app.AdvanceTime(0.2);
  ASSERT_NE(engine::FindObjectOfType<Brilliance>(), nullptr);

  // The large brilliance has to exist by now: a sparkle that finds no target gives up and stays
  // where it is.
  view->Collect(4);
  app.AdvanceTime(0.6);
  EXPECT_EQ(engine::FindObjectsOfType<TinyBrillianceObj>().size(), points.size()) << "still flying";
  // Flight times are random, so the test checks only that all sparkles remain at 0.6 s and none at
  // 1.3 s.
  app.AdvanceTime(0.7);
  EXPECT_TRUE(engine::FindObjectsOfType<TinyBrillianceObj>().empty());

  // Switched off and on again (the next level), the panel starts clean.
  panel->SetActive(false);
  app.Step();
  panel->SetActive(true);
  app.AdvanceTime(2.1);
  // Exactly one full set and one large brilliance show that nothing was left over from the first
  // round.
  EXPECT_EQ(engine::FindObjectsOfType<TinyBrillianceObj>().size(), points.size());
  EXPECT_EQ(engine::FindObjectsOfType<Brilliance>().size(), 1u);
}

}  // namespace
