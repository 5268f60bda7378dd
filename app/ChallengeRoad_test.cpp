// The challenge roads, end to end through the automation driver: the hub opened from the menu (its
// tutorial first), an expedition bought and started from the carousel, a daily challenge won in full
// to the challenge panel and its monthly gift, and a lost game through the intermission, whose video
// opens the next try.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/GameRun.h"
#include "engine/scene/Scene.h"
#include "engine/core/Clock.h"
#include "game/config/AB.h"
#include "game/config/Expeditions.h"
#include "game/core/AS.h"
#include "game/localisation/TextLocalisation.h"
#include "game/economy/Wallet.h"
#include "game/gameplay/Bootstrap.h"
#include "game/modes/ChallengeBroker.h"
#include "game/modes/ChallengeSolutionManager.h"
#include "game/modes/GameLockView.h"
#include "game/modes/MultiplayerBoxView.h"
#include "game/storage/Challenge.h"
#include "game/storage/Milestone.h"
#include "game/modes/ChallengeCompletedView.h"
#include "game/modes/ChallengeInterPopupView.h"
#include "game/modes/ChallengePopupView.h"
#include "game/modes/ChallengeTutorialView.h"
#include "game/modes/ChallengeTutorialView2.h"
#include "game/modes/DailyChallengeBox.h"
#include "game/modes/DailyChallengesData.h"
#include "game/modes/ExpeditionCarousel.h"
#include "game/modes/MonthlyChallengeCount.h"
#include "game/setup/InitializeAds.h"
#include "game/storage/LS.h"
#include "game/storage/LSh.h"
#include "game/storage/SKe.h"
#include "game/ui/MenuActionUtility.h"
#include "platform/Services.h"

namespace lorvane {
namespace {

// The game's services with the sandbox ad network on the app's folders; videos run 5 s.
std::shared_ptr<platform::Services> ChallengeServices(const engine::testing::HeadlessApp& app) {
  return RoadServices(app.persistentDataPath() / "device", app.dataPath() / "server", app.dataPath() / "no-seed",
                      {{"adSandbox", {{"rewardedVideoSeconds", 5}}}});
}

// A run of the game with the expeditions' test stored on or off and the ad network started.
struct ChallengeRun {
  explicit ChallengeRun(const std::string& name, bool expeditions,
                        const std::function<void()>& prepare = {})
      : folder(std::filesystem::temp_directory_path() / ("lorvane-road-" + name + "-" + std::to_string(::getpid()))) {
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    game = std::make_unique<GameRun>(folder / "preferences.sqlite", [&](const engine::testing::HeadlessApp& app) {
      AS::Language = Language::EN;
      LS::Set("Expeditions__ABTEST__value", expeditions ? 1 : 0);
      auto test = AB::Test<Expeditions>();
      test->Start();
      AB::Register(test);
      platform::Services::SetCurrent(ChallengeServices(app));
      EXPECT_TRUE(InitializeAds().Run().IsCompletedSuccessfully());
      if (prepare) prepare();
    });
  }
  ~ChallengeRun() {
    game.reset();
    platform::Services::SetCurrent(nullptr);
    std::filesystem::remove_all(folder);
  }
  std::string Top() const {
    auto* navigation = engine::FindObjectOfType<UINavigation>();
    IGamePopupView* top = navigation ? navigation->CurrentPopup() : nullptr;
    return top ? top->ViewId() : "";
  }
  void Shot(const std::string& name) { game->Screenshot(name); }
  // The player fills every open word of the board at once, ahead of the opponent.
  void SolveBoard() {
    auto* broker = engine::FindObjectOfType<ChallengeBroker>();
    ASSERT_TRUE(broker && broker->LevelInformation && broker->LevelInformation->Puzzle);
    const auto puzzle = broker->LevelInformation->Puzzle;
    for (const std::string& word : puzzle->AllWords()) {
      if (Bootstrap::IsLevelFinished) break;
      if (!puzzle->IsSolved(word)) broker->SolveWord(word);
    }
  }

  std::filesystem::path folder;
  std::unique_ptr<GameRun> game;
};

TEST(ChallengeRoad, TheHubOpensFromTheMenuAndAnExpeditionStartsFromItsCarousel) {
  ChallengeRun run("hub", true, [] { LS::Set(SKe::GoldAmount, 250); });
  GameRun& game = *run.game;
  ASSERT_EQ(game.Screen(), "MainView");
  auto* actions = MenuActionUtility::FindInstance();
  ASSERT_TRUE(actions && actions->challengeMenuButton && actions->challengeMenuButton->gameObject().activeInHierarchy());
  game.Press(actions->challengeMenuButton.Get());
  ASSERT_EQ(run.Top(), "ChallengeTutorialView2");  // the first visit
  run.Shot("hub-tutorial.png");
  game.Press(ChallengeTutorialView2::Instance()->gotItButton.Get());
  game.Run("wait 2");
  ASSERT_EQ(run.Top(), "ChallengePopupView");
  run.Shot("hub.png");

  ExpeditionCarousel* carousel = ExpeditionCarousel::FindInstance();
  ASSERT_TRUE(carousel && carousel->expeditions.size() == 1u);
  Expedition& card = *carousel->expeditions.back();
  const int fee = card.challenge.EntryFee;
  game.Press(card.playButton.Get());  // buys the ticket and sets off
  game.Run("wait 1");
  EXPECT_EQ(Wallet::Gold(), 250 - fee);
  EXPECT_EQ(game.Screen(), "GameplayView");
  ASSERT_TRUE(Bootstrap::IsChallenge() && LSh::ActiveChallenge);
  EXPECT_TRUE(LSh::ActiveChallenge->IsExpedition);
  EXPECT_TRUE(LS::Get(SKe::CurrentExpedition)->UserHasTicket);
  run.Shot("expedition-start.png");
}

TEST(ChallengeRoad, ADailyChallengeWonInFullEndsOnThePanelWithTheMonthsGift) {
  ChallengeRun run("won", true, [] {
    LS::AddEvent(GameEvent::FirstChallengeStarted);  // the hub was visited before
    LS::Set(SKe::GoldAmount, 40);
    LS::Set(SKe::HintAmount, 0);
    MonthlyChallengeCount::Set(engine::Clock::Now(), 4);
    Challenge last = *DailyChallengesData::CurrentChallenge();
    last.CurrentLevel = last.TotalLevelNumber;  // two games won: this is the last
    DailyChallengesData::SaveDailyChallenge(last);
  });
  GameRun& game = *run.game;
  game.Press(MenuActionUtility::FindInstance()->challengeMenuButton.Get());
  game.Run("wait 2");
  ASSERT_EQ(run.Top(), "ChallengePopupView");
  game.Press(DailyChallengeBox::Instance()->playButton.Get());
  ASSERT_EQ(game.Screen(), "GameplayView");
  game.Run("wait 6");  // the countdown
  run.SolveBoard();
  ASSERT_TRUE(Bootstrap::IsLevelFinished);
  game.Run("wait 4");
  ASSERT_EQ(run.Top(), "LevelCompleteView");
  auto* panel = ChallengeCompletedView::Instance();
  ASSERT_TRUE(panel && panel->gameObject().activeInHierarchy());
  EXPECT_EQ(MonthlyChallengeCount::Current(), 5);
  EXPECT_EQ(Wallet::Gold(), 40 + 350);  // stored as the panel opened
  EXPECT_EQ(LS::Get(SKe::HintAmount), 3);
  game.Run("wait 3.5");
  run.Shot("challenge-complete.png");
  game.Run("wait 3.5");
  run.Shot("monthly-gift.png");
  game.Run("wait 8");
  EXPECT_TRUE(panel->finished);
  run.Shot("challenge-complete-buttons.png");
  game.Press(panel->mainMenuButton.Get());
  EXPECT_EQ(game.Screen(), "MainView");
  EXPECT_EQ(run.Top(), "");
  EXPECT_EQ(Wallet::Gold(), 40 + 350);
}

TEST(ChallengeRoad, ALostGameGoesThroughTheIntermissionWhoseVideoOpensTheNextTry) {
  ChallengeRun run("lost", false);
  GameRun& game = *run.game;
  auto* actions = MenuActionUtility::FindInstance();
  ASSERT_TRUE(actions->challengeButton && actions->challengeButton->gameObject().activeInHierarchy());
  game.Press(actions->challengeButton.Get());
  ASSERT_EQ(game.Screen(), "GameplayView");
  game.Run("wait 2.5");
  ASSERT_EQ(run.Top(), "ChallengeTutorialView");  // no challenge game won yet
  run.Shot("race-tutorial.png");
  game.Press(ChallengeTutorialView::Instance()->gotItButton.Get());
  game.Run("wait 5");
  EXPECT_FALSE(ChallengeBroker::Starting);
  game.Run("key back\nwait 3");  // leaving after the start is a lost game
  ASSERT_TRUE(Bootstrap::IsLevelFinished);
  ASSERT_EQ(run.Top(), "ChallengeInterPopupView");
  EXPECT_TRUE(ChallengeInterPopupView::IsGameEnd);
  auto* inter = ChallengeInterPopupView::Instance();
  EXPECT_EQ(inter->winText->text(), TextLocalisation::Text(TextNames::multitext39, true));
  game.Run("wait 4");
  auto& network = platform::Services::Current()->AdsSandbox();
  ASSERT_NE(network.ShownAd(), nullptr);  // the interstitial between games
  EXPECT_EQ(network.LastPlacement(), "ChallengeIntersititial");
  network.CloseShownAd();
  game.Run("wait 1");
  EXPECT_TRUE(inter->watchAdsButton->gameObject().activeSelf());
  run.Shot("intermission-lost.png");
  const std::string id = LSh::ActiveChallenge->ChallengeId;
  game.Press(inter->watchAdsButton.Get());
  game.Run("wait 5.5");
  network.CloseShownAd();
  game.Run("wait 2");
  // The watched video opened the next try, which owes its own video from its start on.
  EXPECT_EQ(game.Screen(), "GameplayView");
  EXPECT_TRUE(Bootstrap::IsChallenge() && !Bootstrap::IsLevelFinished);
  EXPECT_NE(run.Top(), "ChallengeInterPopupView");
  ASSERT_TRUE(LSh::ActiveChallenge);
  EXPECT_EQ(LSh::ActiveChallenge->ChallengeId, id);
}

// The player spells the board's words faster than the simulated opponent and wins the first game of
// the run; the second game is left to the opponent, which fills the whole board.
TEST(ChallengeRoad, ADailyChallengeWonOnTheWheelThenOneLostToTheOpponent) {
  const auto folder = std::filesystem::temp_directory_path() / ("lorvane-road-challenge-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  {
    GameRun game(folder / "preferences.sqlite");
    ASSERT_EQ(game.Screen(), "MainView");
    game.Screenshot("challenge-card.png");
    ASSERT_EQ(game.Run("tap 540 1290\nwait 1.5"), 0);  // the daily-challenge card
    ASSERT_EQ(game.Screen(), "GameplayView");
    ASSERT_TRUE(Bootstrap::IsChallenge());
    auto* broker = engine::FindObjectOfType<ChallengeBroker>();
    auto* scorer = engine::FindObjectOfType<ChallengeSolutionManager>();
    GameLockView* lock = GameLockView::FindInstance();
    ASSERT_TRUE(broker && scorer && lock && LSh::ActiveChallenge);
    const std::string id = LSh::ActiveChallenge->ChallengeId;
    const auto stored = [&] {
      for (const Challenge& c : LS::Get(SKe::Challenges).value_or(std::vector<Challenge>{}))
        if (c.ChallengeId == id) return c;
      return Challenge{};
    };
    // No challenge game was won yet: the race is explained first, and the countdown waits for it.
    auto* tutorial = ChallengeTutorialView::Instance();
    ASSERT_TRUE(tutorial && tutorial->gameObject().activeInHierarchy());
    EXPECT_TRUE(lock->IsShown());
    game.Run("wait 1");  // the tutorial grows in before it takes a tap
    EXPECT_EQ(lock->CountDown(), 0) << "the count waits for the tutorial";
    game.Press(tutorial->gotItButton.Get());
    EXPECT_FALSE(tutorial->gameObject().activeInHierarchy());
    bool counted = false;
    for (int step = 0; step < 40 && Bootstrap::IsGameplayLocked; ++step) {
      if (!counted && lock->IsShown() && lock->CountDown() > 0) {
        game.Screenshot("challenge-countdown.png");
        counted = true;
      }
      game.Run("wait 0.25");
    }
    EXPECT_TRUE(counted);
    EXPECT_FALSE(lock->IsShown());
    EXPECT_FALSE(Bootstrap::IsGameplayLocked);

    // Every word the opponent has not taken yet is spelled once; each drag is judged, so the word is
    // on the board afterwards (the player's, or the opponent's when it was quicker).
    const auto puzzle = broker->LevelInformation->Puzzle;
    bool shot = false;
    for (const std::string& word : puzzle->AllWords()) {
      if (Bootstrap::IsLevelFinished) break;
      if (puzzle->IsSolved(word)) continue;
      ASSERT_TRUE(game.Spell(word)) << word;
      EXPECT_TRUE(puzzle->IsSolved(word)) << word << " was spelled and is still open";
      if (!shot) game.Screenshot("challenge-playing.png");
      shot = true;
    }
    // The last word's letters fly in before the game ends.
    for (int step = 0; step < 10 && !Bootstrap::IsLevelFinished; ++step) game.Run("wait 0.5");
    ASSERT_TRUE(Bootstrap::IsLevelFinished);
    EXPECT_TRUE(puzzle->IsPuzzleCompleted());
    EXPECT_GT(scorer->MyScore, scorer->OtherScore);
    EXPECT_EQ(scorer->MyScore + scorer->OtherScore, puzzle->PositionCount()) << "every cell scores once";
    EXPECT_TRUE(stored().IsWonLastGame);
    EXPECT_EQ(stored().CurrentLevel, 2);
    EXPECT_EQ(stored().TargetInterCount, 0);
    game.Run("wait 1");
    auto* header = MultiplayerBoxView::Instance();
    ASSERT_TRUE(header);
    EXPECT_EQ(header->ShownMyScore(), scorer->MyScore);
    game.Screenshot("challenge-won.png");
    // The intermission follows the won game; its next button starts the run's second game.
    auto* inter = ChallengeInterPopupView::Instance();
    for (int step = 0; step < 40 && !(inter && inter->nextButton && inter->nextButton->gameObject().activeInHierarchy());
         ++step) {
      game.Run("wait 0.25");
      inter = ChallengeInterPopupView::Instance();
    }
    ASSERT_TRUE(inter && inter->nextButton && inter->nextButton->gameObject().activeInHierarchy());
    EXPECT_TRUE(ChallengeInterPopupView::IsGameEnd);
    game.Screenshot("challenge-inter-won.png");
    game.Press(inter->nextButton.Get());
    game.Run("wait 6");

    // The second game: the opponent fills the whole board.
    ASSERT_EQ(game.Screen(), "GameplayView");
    ASSERT_FALSE(Bootstrap::IsLevelFinished);
    for (int guard = 0; guard < 600 && !Bootstrap::IsLevelFinished; ++guard) game.Run("wait 0.5");
    ASSERT_TRUE(Bootstrap::IsLevelFinished);
    EXPECT_EQ(scorer->MyScore, 0);
    EXPECT_FALSE(stored().IsWonLastGame);
    EXPECT_EQ(stored().CurrentLevel, 2);
    EXPECT_EQ(stored().TargetInterCount, 1);
    game.Screenshot("challenge-lost.png");
    // The lost game's intermission; its main-menu button leads back to the main screen.
    for (int step = 0; step < 40 && !(inter->mainMenuButton && inter->mainMenuButton->gameObject().activeInHierarchy());
         ++step)
      game.Run("wait 0.25");
    ASSERT_TRUE(inter->gameObject().activeInHierarchy());
    ASSERT_TRUE(inter->mainMenuButton && inter->mainMenuButton->gameObject().activeInHierarchy());
    game.Screenshot("challenge-inter-lost.png");
    game.Press(inter->mainMenuButton.Get());
    game.Run("wait 2");
    EXPECT_EQ(game.Screen(), "MainView");
    game.Screenshot("challenge-card-after.png");
  }
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace lorvane
