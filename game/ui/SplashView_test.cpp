#include "game/ui/SplashView.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/testing/HeadlessApp.h"
#include "game/content/WorldTourData.h"
#include "game/core/AS.h"
#include "game/core/BrindleBehaviour.h"
#include "game/core/UINavigation.h"
#include "game/gameplay/Bootstrap.h"
#include "game/scene/NavigationSceneBuilder.h"
#include "game/scene/SceneShapes.h"
#include "game/scene/ui/SplashSequenceBuilder.h"
#include "game/scene/ui/WorldMapBuilder.h"
#include "game/storage/LS.h"
#include "game/storage/LSh.h"
#include "game/storage/SKe.h"
#include "game/ui/FlashText.h"
#include "game/ui/WorldMap.h"

namespace {

class Probe : public BrindleBehaviour {};

engine::Routine AwaitRoutine(engine::Routine inner, bool& ended) {
  co_await std::move(inner);
  ended = true;
}

// The background layer with its sequence overlay on a navigator's canvas, with or without the
// world map popup; frames of 0.1 s.
class SplashViewTest : public ::testing::Test {
 protected:
  SplashViewTest() : app(engine::testing::HeadlessApp::Options{0.1}) {
    AS::HasGameLoaded = true;
    AS::Language = LSh::Language();
    WorldTourData::Configure();
  }

  // Takes the previous case's scene away.
  void Teardown() {
    if (canvas) engine::Destroy(canvas);
    if (navigation) engine::Destroy(&navigation->gameObject());
    canvas = nullptr;
    map = nullptr;
    navigation = nullptr;
    app.Step(2);
  }

  void Build(bool withMap) {
    canvas = NavigationSceneBuilder::BuildCanvas();
    const NavigationSceneBuilder::Built roots = NavigationSceneBuilder::Build(*canvas);
    engine::GameObject* background = SceneShapes::Stretched("Background", canvas);
    background->SetSiblingIndex(0);
    engine::GameObject* picture = SceneShapes::Stretched("Picture", background);
    SplashView::SetLayer(picture->AddComponent<engine::RawImage>(), nullptr);
    SplashSequenceBuilder::Build(*canvas, *background, roots.screensContainer->gameObject(),
                                roots.popupsContainer->gameObject().GetSiblingIndex());
    if (withMap) map = WorldMapBuilder::Build(roots.popupsContainer->gameObject());
    roots.navigation->Initialize(roots.Roots());
    navigation = roots.navigation;
    app.Step(2);
  }

  // The first level of the country that follows the first one.
  static int SecondCountryStart() {
    for (const auto& country : WorldTourData::CountryList())
      if (country->CountryOrder() == 2) return country->StartLevel();
    return 0;
  }

  // Runs the sequence for `level` after `shown` was on screen; the seconds it took, or -1 when it
  // had not ended after 30 s.
  double Run(int level) {
    LS::Set(SKe::Level, level);
    bool ended = false;
    auto* probe = engine::GameObject::Create("Probe", canvas)->AddComponent<Probe>();
    probe->StartRoutine(AwaitRoutine(SplashView::SwitchLocation(), ended));
    for (double t = 0; t < 30; t += 0.1) {
      if (ended) return t;
      if (tapAt >= 0 && t >= tapAt) {
        SplashView::Tap();
        tapAt = -1;
      }
      if (mapSeen == false && navigation && navigation->CurrentPopup() &&
          navigation->CurrentPopup()->ViewId() == WorldMap::ViewName)
        mapSeen = true;
      app.Step();
    }
    return ended ? 30 : -1;
  }

  engine::testing::HeadlessApp app;
  engine::GameObject* canvas = nullptr;
  UINavigation* navigation = nullptr;
  WorldMap* map = nullptr;
  double tapAt = -1;
  bool mapSeen = false;
};

// Every branch of the sequence ends, with pictures missing on the device as they are here.
TEST_F(SplashViewTest, EveryBranchEnds) {
  struct Case {
    const char* name;
    int level;            // 0: the second country's first level
    int shownLevel;       // the level whose location is on screen before; 0: the main-menu picture
    bool withMap;
    bool dropNewRegion;   // the map lacks the new country's item
    bool miniGame;
    double tapAt;         // -1: no tap
    double atLeast, atMost;
    bool stored, map;  // the level's sequence is marked as entered; the map opened
  };
  const std::vector<Case> cases = {
      {"level 1 only switches", 1, 0, true, false, false, -1, 0, 0.3, false, false},
      {"a later level of the shown location", 7, 7, true, false, false, -1, 0, 0.3, false, false},
      {"a replay after the main menu", 6, 0, true, false, false, -1, 0, 0.3, true, false},
      {"a new location waits 10 s after its names", 6, 0, true, false, false, -1, 13, 15, true, false},
      {"a tap once the names show ends it", 6, 0, true, false, false, 5, 5, 6, true, false},
      {"a tap during the pan does not count", 6, 0, true, false, false, 2, 13, 15, true, false},
      {"another location's picture on screen", 8, 12, true, false, false, -1, 13, 15, true, false},
      {"a new country flies over the map", 0, 0, true, false, false, -1, 16, 19, true, true},
      {"a new country without a map plays the location sequence", 0, 0, false, false, false, -1, 13, 15, true, false},
      {"a map without the new country skips the flight", 0, 0, true, true, false, -1, 10, 13, true, true},
      {"the mini game only switches", 6, 0, true, false, true, -1, 0, 0.3, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Teardown();
    Build(c.withMap);
    const int level = c.level ? c.level : SecondCountryStart();
    ASSERT_GE(level, 1);
    // "A replay": the sequence of this level was entered before.
    LS::Set(SKe::ProgressAnimationPlayedFor, std::string(c.name) == "a replay after the main menu" ? level : 0);
    if (c.shownLevel) {
      LS::Set(SKe::Level, c.shownLevel);
      SplashView::SwitchToGame(true);
    } else {
      SplashView::SwitchToMain();
    }
    if (c.dropNewRegion && map) {
      const std::string name = WorldTourData::GetLocationForLevel(level)->CountryName;
      for (auto& region : map->regions)
        if (region && region->gameObject().name() == name) region = nullptr;
    }
    Bootstrap::GameMode = c.miniGame ? GameMode::MiniGame : GameMode::SinglePlayer;
    tapAt = c.tapAt;
    mapSeen = false;
    const double took = Run(level);
    EXPECT_GE(took, c.atLeast);
    EXPECT_LE(took, c.atMost);
    EXPECT_EQ(LS::Get(SKe::ProgressAnimationPlayedFor) == level, c.stored);
    EXPECT_EQ(mapSeen, c.map);
    // A played sequence showed the two names and takes them away as it ends; none shows otherwise.
    const bool played = c.atLeast > 1;
    EXPECT_EQ(engine::FindObjectsOfType<FlashText>().size(), played ? 2u : 0u);
    app.AdvanceTime(1);
    EXPECT_TRUE(engine::FindObjectsOfType<FlashText>().empty());
    if (navigation) {
      EXPECT_FALSE(navigation->IsAnyPopupOpen()) << "the map closed itself";
    }
    ASSERT_TRUE(SplashView::Shown());
    if (!c.miniGame) {
      EXPECT_EQ(SplashView::Shown()->Location, WorldTourData::GetLocationForLevel(level));
    }
  }
  Bootstrap::GameMode = GameMode::SinglePlayer;
}

TEST(WorldMapLine, SegmentsAreCountedFromThePinDistanceAndNeverFewerThanOne) {
  struct Case {
    float distance;
    int segments;
  };
  for (const Case& c : {Case{0, 1}, Case{10, 1}, Case{25, 1}, Case{26, 1}, Case{75, 2}, Case{125, 2}, Case{175, 4},
                        Case{300, 6}}) {
    SCOPED_TRACE(c.distance);
    EXPECT_EQ(WorldMap::SegmentCount(c.distance), c.segments);
  }
}

TEST(WorldMapLine, TheArcRisesOnTheUpperSideOfTheLine) {
  using engine::Vector2;
  // Level pins: straight up by the height at the middle, back on the line at both ends.
  EXPECT_NEAR(WorldMap::SampleParabola({0, 0}, {200, 0}, 30, 0.5f).y, 30, 1e-3);
  EXPECT_NEAR(WorldMap::SampleParabola({0, 0}, {200, 0}, 30, 1.f).y, 0, 1e-3);
  // A vertical flight is a straight line.
  const Vector2 vertical = WorldMap::SampleParabola({0, 0}, {0, 200}, 30, 0.5f);
  EXPECT_NEAR(vertical.x, 0, 1e-4);
  EXPECT_NEAR(vertical.y, 100, 1e-4);
  // A rising and a falling diagonal both bow upwards, perpendicular to the line.
  for (const Vector2 end : {Vector2{200, 200}, Vector2{200, -200}}) {
    const Vector2 mid = WorldMap::SampleParabola({0, 0}, end, 30, 0.5f);
    const Vector2 base = end * 0.5f;
    EXPECT_GT(mid.y, base.y);
    EXPECT_NEAR((mid - base).magnitude(), 30, 1e-2);
    EXPECT_NEAR((mid - base).x * end.x + (mid - base).y * end.y, 0, 1e-2);
  }
}

}  // namespace
