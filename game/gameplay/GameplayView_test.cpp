#include "game/gameplay/GameplayView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Task.h"
#include "game/content/LevelServerHelper.h"
#include "game/content/BackgroundImages.h"
#include "game/content/SinglePlayerProgress.h"
#include "game/content/WorldTourData.h"
#include "game/ui/SplashView.h"
#include "engine/render/Texture.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RawImage.h"
#include "game/gameplay/GameplayScene_test.h"
#include "game/storage/LS.h"
#include "game/storage/SKe.h"

namespace {

bool Contains(const std::vector<std::string>& names, const std::string& name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

class GameplayViewTest : public ::testing::Test, public GameplaySceneFixture {
 protected:
  // A level set whose file of the current level is missing; its download never ends by itself.
  void MissingLevelFile() {
    LS::Set(SKe::LevelsetName, std::string("classic"));
    LevelServerHelper::SetDownloader([this](Language language, const std::string& name, int level) {
      requested = std::make_tuple(language, name, level);
      return download.GetTask();
    });
  }
  void Open() { navigation->ToScreen<GameplayView>(); }
  // How large the wheel's letters show against their full size.
  float LettersShown() const {
    const engine::RectTransform& letter = view->wheelView->letterViews.front()->transform();
    return letter.lossyScale().x / (letter.localScale().x * view->safeArea->transform().lossyScale().x);
  }
  // The letters' shown size frame by frame over `seconds`.
  std::vector<float> LettersShownOver(double seconds) {
    std::vector<float> shown;
    for (double t = 0; t < seconds; t += app.frameSeconds()) {
      app.Step();
      if (!view->wheelView->letterViews.empty()) shown.push_back(LettersShown());
    }
    return shown;
  }
  ~GameplayViewTest() override { download.TrySetResult(); }

  engine::TaskCompletionSource<void> download;
  std::optional<std::tuple<Language, std::string, int>> requested;
};

TEST_F(GameplayViewTest, SinglePlayWaitsAtMostThreeSecondsForAMissingLevelThenSetsTheLevelUpInOrder) {
  LS::Set(SKe::Level, 4);
  MissingLevelFile();
  Open();

  EXPECT_TRUE(Bootstrap::IsGameplayLocked);
  EXPECT_EQ(Bootstrap::CurrentBroker.Get(), broker);
  ASSERT_TRUE(requested);
  EXPECT_EQ(*requested, std::make_tuple(AS::Language, std::string("classic"), 4));
  app.AdvanceTime(2.9);
  EXPECT_FALSE(broker->LevelInformation);  // still waiting for the file
  EXPECT_FALSE(view->gameplayActionsManager->gameObject().activeSelf());

  app.AdvanceTime(0.2);
  ASSERT_TRUE(broker->LevelInformation);
  EXPECT_EQ(broker->LevelInformation->LevelId, 4);
  EXPECT_TRUE(broker->LevelInformation->Puzzle);
  EXPECT_TRUE(broker->GetInformation<bool>("levelReady"));
  const std::vector<IGameElement*> expected = {
      view->butterflyManager.Get(),
      view->selectedWordView.Get(), view->crosswordView.Get(),   view->lineManager.Get(),
      view->dragManager.Get(),      view->gameplayActionsManager.Get(), view->trackingManager.Get(),
      view->wheelManager.Get(),     view->incenseManager.Get(),  view->puzzleHelper.Get()};
  EXPECT_EQ(view->Managers(), expected);
  for (IGameElement* manager : expected) EXPECT_TRUE(manager->ObjectSelf().activeSelf());
  EXPECT_EQ(view->gameplayActionsManager->level, 4);
  EXPECT_EQ(view->gameplayActionsManager->Broker(), broker);
  EXPECT_TRUE(Bootstrap::IsGameplayLocked);  // the start frees the wheel 0.2 s later
  app.AdvanceTime(0.25);
  EXPECT_FALSE(Bootstrap::IsGameplayLocked);
  EXPECT_TRUE(Contains(EventNames(), "gameStart"));
}

TEST_F(GameplayViewTest, BackInEachPhase) {
  // During the set-up wait: straight to the main screen, no board sweep and no game-closed event.
  MissingLevelFile();
  Open();
  app.AdvanceTime(1);
  view->OnBackClick();
  EXPECT_TRUE(Current(mainView));
  app.AdvanceTime(5);
  EXPECT_FALSE(broker->LevelInformation);  // the set-up stopped
  EXPECT_FALSE(Contains(EventNames(), "gameClosed"));

  // While playing: the broker leaves the level and the game-closed event goes out.
  download.TrySetResult();
  Open();
  app.AdvanceTime(1);
  ASSERT_TRUE(view->IsLevelLaidOut());
  view->OnBackClick();
  app.AdvanceTime(0.1);
  EXPECT_TRUE(Current(view));  // the board is swept out first
  app.AdvanceTime(3);
  EXPECT_TRUE(Current(mainView));
  EXPECT_TRUE(Contains(EventNames(), "gameClosed"));
  EXPECT_FALSE(view->trackingManager->gameObject().activeSelf());  // closing switched the managers off

  // After the level is finished: back is ignored, the level-end sequence goes on.
  Open();
  app.AdvanceTime(1);
  broker->CompleteTheGame(false, true);
  view->OnBackClick();
  app.AdvanceTime(2);
  EXPECT_TRUE(Current(view));  // no second sweep towards the main screen

  // The grammar quiz (even after a finished single-play level) always returns to the main screen.
  Bootstrap::GameMode = GameMode::GrammarQuiz;
  navigation->ToScreen<MainView>();
  Open();
  app.AdvanceTime(0.1);
  view->OnBackClick();
  EXPECT_TRUE(Current(mainView));
}

// While the board sweeps out after back, play is locked: a second back, a word or the last cell do
// nothing, and the main screen comes once.
TEST_F(GameplayViewTest, LeavingIsOneSweepWithPlayLocked) {
  Open();
  app.AdvanceTime(1);
  ASSERT_TRUE(view->IsLevelLaidOut());
  ASSERT_FALSE(Bootstrap::IsGameplayLocked);
  const CellList cells = broker->LevelInformation->Puzzle->GetAllPositions();
  view->OnBackClick();
  EXPECT_TRUE(Bootstrap::IsGameplayLocked);
  view->OnBackClick();
  broker->SolvePositions(cells);
  EXPECT_FALSE(Bootstrap::IsLevelFinished);
  Bootstrap::UnlockGameplay();  // a popup or power-up ending meanwhile
  app.AdvanceTime(0.5);
  EXPECT_TRUE(Bootstrap::IsGameplayLocked);
  app.AdvanceTime(3);
  EXPECT_TRUE(Current(mainView));
  const std::vector<std::string> events = EventNames();
  EXPECT_EQ(std::count(events.begin(), events.end(), "gameClosed"), 1);
  EXPECT_EQ(std::count(events.begin(), events.end(), "puzzleCompleted"), 0);
  EXPECT_FALSE(Bootstrap::IsLevelFinished);

  // The next set-up is no longer on its way out.
  Open();
  EXPECT_FALSE(Bootstrap::IsLevelExiting);
}

// A saved level whose cells already complete it completes during the set-up; the set-up's own unlock
// does not free the play of the finished level.
TEST_F(GameplayViewTest, ASavedCompleteLevelKeepsTheCompletionLock) {
  LS::Set(SKe::Level, 3);
  Open();
  app.AdvanceTime(1);
  ASSERT_TRUE(broker->LevelInformation);
  const CellList cells = broker->LevelInformation->Puzzle->GetAllPositions();
  navigation->ToScreen<MainView>();
  app.AdvanceTime(1);
  std::string saved;
  for (const Cell& cell : cells) saved += (saved.empty() ? "" : ";") + std::to_string(cell.x) + "," + std::to_string(cell.y);
  LS::Set(SKe::FoundPositions, saved);
  ASSERT_EQ(SinglePlayerProgress::FoundPositions().size(), cells.size());

  Open();
  app.AdvanceTime(0.1);
  ASSERT_TRUE(Bootstrap::IsLevelFinished);
  for (int i = 0; i < 5; ++i) {
    app.AdvanceTime(0.1);
    EXPECT_TRUE(Bootstrap::IsGameplayLocked) << i;
  }
}

// Past the built-in pictures, a level shows its location's picture once it has been fetched to the
// device; without it the location's gradient shows; back on the menu the main-menu picture returns.
TEST_F(GameplayViewTest, ALevelShowsItsFetchedLocationPicture) {
  BackgroundImages::SetPersistentDataPath(app.persistentDataPath());
  const auto location = WorldTourData::GetLocationForLevel(16);
  ASSERT_TRUE(location);
  ASSERT_FALSE(BackgroundImages::IsPreInstalled(location->BackgroundId));
  engine::GameObject* canvas = engine::Scene::Current()->Find("Canvas");
  ASSERT_TRUE(canvas);
  engine::GameObject* picture = canvas->Find("Background/Picture");
  ASSERT_TRUE(picture);
  LS::Set(SKe::Level, 16);

  Open();  // not fetched yet
  app.AdvanceTime(1);
  ASSERT_TRUE(SplashView::Shown());
  EXPECT_EQ(SplashView::Shown()->Location, location);
  EXPECT_FALSE(picture->activeSelf());
  navigation->ToScreen<MainView>();

  const auto file = BackgroundImages::BackgroundFile(location->BackgroundId);
  std::filesystem::create_directories(file.parent_path());
  ASSERT_TRUE(engine::Texture::Create(9, 16)->EncodeToPNG(file.string()));
  Open();
  app.AdvanceTime(1);
  ASSERT_TRUE(picture->activeSelf());
  const std::shared_ptr<engine::Texture> shown = picture->GetComponent<engine::RawImage>()->texture();
  ASSERT_TRUE(shown);
  EXPECT_EQ(shown->width(), 9);

  view->OnBackClick();
  app.AdvanceTime(3);
  ASSERT_TRUE(Current(mainView));
  EXPECT_NE(picture->GetComponent<engine::RawImage>()->texture(), shown);  // the main-menu picture
}

// The board animation grows the wheel's letters in with the level and shrinks them away when it is
// finished or left; after leaving, the next set-up's letters grow in again, on their full circle.
TEST_F(GameplayViewTest, TheWheelLettersGrowInWithTheLevelAndShrinkAwayAtItsEndOrExit) {
  const auto between = [](const std::vector<float>& shown, float low, float high) {
    return std::any_of(shown.begin(), shown.end(), [=](float s) { return s > low && s < high; });
  };
  struct Case {
    const char* name;
    bool finish;  // all cells solved, else back
  };
  for (const Case& c : {Case{"left", false}, Case{"finished", true}}) {
    SCOPED_TRACE(c.name);
    navigation->ToScreen<MainView>();
    app.AdvanceTime(1);
    LS::Set(SKe::Level, 3);
    Open();
    const std::vector<float> opening = LettersShownOver(1);
    ASSERT_FALSE(opening.empty());
    EXPECT_LT(opening.front(), 0.25f);  // from a tenth of their size, one frame in
    EXPECT_TRUE(between(opening, 0.3f, 0.9f));  // part-way: they grow, they do not jump
    EXPECT_FLOAT_EQ(opening.back(), 1.f);
    const WheelView& wheel = *view->wheelView;
    const engine::Vector2 centre = wheel.wheelCenterTransform->position();
    for (const auto& letter : wheel.letterViews) {
      const engine::Vector2 at = letter->transform().position();
      const float scale = view->safeArea->transform().lossyScale().x;
      EXPECT_NEAR(std::hypot(at.x - centre.x, at.y - centre.y), wheel.wheelRadius * scale, 0.01f * scale);
    }

    if (c.finish)
      broker->SolvePositions(broker->LevelInformation->Puzzle->GetAllPositions());
    else
      view->OnBackClick();
    const std::vector<float> closing = LettersShownOver(2.5);
    ASSERT_FALSE(closing.empty());
    EXPECT_TRUE(between(closing, 0.1f, 0.9f));
    // Nearly gone when the main screen takes them away with the board, or gone at the level's end.
    EXPECT_LT(closing.back(), 0.1f);
  }
}

TEST_F(GameplayViewTest, PlayOnTheMainScreenOpensTheStoredLevel) {
  LS::Set(SKe::Level, 2);
  Bootstrap::GameMode = GameMode::GrammarQuiz;
  mainView->OnViewOpen();
  app.Tap(mainView->playButton->transform().position());
  EXPECT_EQ(Bootstrap::GameMode, GameMode::SinglePlayer);
  EXPECT_TRUE(Current(view));
  app.Step();
  ASSERT_TRUE(broker->LevelInformation);
  EXPECT_EQ(broker->LevelInformation->LevelId, 2);
}

}  // namespace
