// The main road of the game, end to end: a fresh data folder in English, levels 1 to 3 spelled on
// the wheel by drags through the automation driver (words taken from the dictionary for each slot),
// each level's popup and the way back to the main screen, a shuffle on level 2 and two hints on
// level 3 (the owned one, then one paid in gold); then the stored level, the brilliance total, the
// gold left, and a restart that resumes a half-solved level 4 with its cells.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "app/AutomationDriver.h"
#include "app/GameRun.h"
#include "app/GameplayScene.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/SqlitePreferenceStore.h"
#include "engine/render/RenderContext.h"
#include "engine/render/SoftwareRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/testing/HeadlessApp.h"
#include "game/ads/AdsService.h"
#include "game/content/AllWordsService.h"
#include "game/content/LetterText.h"
#include "game/core/AS.h"
#include "game/core/UINavigation.h"
#include "game/gameplay/Bootstrap.h"
#include "game/economy/ShopPopupView.h"
#include "game/economy/ShopService.h"
#include "game/config/GemConfig.h"
#include "game/config/Config.h"
#include "game/economy/ButterflyGiftService.h"
#include "engine/core/Clock.h"
#include "game/economy/FreeGoldConfig.h"
#include "game/economy/LuckyWheelPopupView.h"
#include "game/economy/QuestPopupView.h"
#include "game/economy/QuestService.h"
#include "game/economy/Wallet.h"
#include "game/ui/AskRatingView.h"
#include "game/ui/MenuActionUtility.h"
#include "game/modes/GrammarQuestionManager.h"
#include "game/modes/MiniGameBroker.h"
#include "game/gameplay/GameplayViewsManager.h"
#include "game/gameplay/SinglePlayerBroker.h"
#include "game/gameplay/powerups/Hint.h"
#include "game/gameplay/powerups/Shuffle.h"
#include "game/gameplay/ui/CrosswordBoxView.h"
#include "game/gameplay/ui/LevelCompleteView.h"
#include "game/gameplay/ui/WheelLetterView.h"
#include "game/services/BrillianceScoreService.h"
#include "game/scene/GameSceneBuilder.h"
#include "game/services/RegisterPopupView.h"
#include "game/services/RemoteProgressService.h"
#include "game/services/SunAnimationView.h"
#include "game/services/TinyBrillianceObj.h"
#include "game/setup/InitializeAds.h"
#include "game/storage/LS.h"
#include "game/ui/MenuDisplayUtility.h"
#include "game/storage/LSh.h"
#include "game/storage/LocalStorageManager.h"
#include "game/storage/SKe.h"
#include "game/ui/MenuActionUtility.h"
#include "platform/Services.h"
#include "platform/signin/SignInSheet.h"
#include "platform/testing/TestServices.h"

#include <nlohmann/json.hpp>

namespace lorvane {
namespace {

TEST(MainRoad, ThreeLevelsThroughTheWheelThenAResumedFourth) {
  const auto folder = std::filesystem::temp_directory_path() / ("lorvane-road-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const auto store = folder / "preferences.sqlite";

  int brilliance = 0;
  {
    GameRun game(store);
    ASSERT_EQ(game.Screen(), "MainView");
    ASSERT_EQ(LSh::CurrentLevel(), 1);
    ASSERT_EQ(LS::Get(SKe::HintAmount), 1);  // a new player's hint
    LS::Set(SKe::GoldAmount, 150);
    for (int level = 1; level <= 3; ++level) {
      SCOPED_TRACE("level " + std::to_string(level));
      ASSERT_EQ(game.Run("tap 540 420\nwait 2"), 0);  // the play button
      ASSERT_EQ(game.Screen(), "GameplayView");
      if (level == 3) {
        // Level 3 carries the first grammar question: the path asks it first, then plays the level.
        ASSERT_TRUE(Bootstrap::IsGrammarQuiz());
        GrammarQuestionManager* quiz = GrammarQuestionManager::FindInstance();
        ASSERT_TRUE(quiz && quiz->correctButton);
        ASSERT_EQ(game.Press(quiz->correctButton.Get()), 0);
        ASSERT_EQ(game.Run("wait 2"), 0);
        ASSERT_EQ(game.Press(quiz->continueButton.Get()), 0);
        ASSERT_EQ(game.Run("wait 2"), 0);
        ASSERT_EQ(game.Screen(), "MainView");
        ASSERT_EQ(game.Run("tap 540 420\nwait 2"), 0);
        ASSERT_EQ(game.Screen(), "GameplayView");
      }
      const auto puzzle = game.Broker()->LevelInformation->Puzzle;
      ASSERT_EQ(game.Broker()->LevelInformation->LevelId, level);
      brilliance += puzzle->UltraLevel->Structure->MaxWordLength;
      Shuffle* shuffle = Shuffle::Instance();
      Hint* hint = Hint::Instance();
      ASSERT_TRUE(shuffle && hint);
      EXPECT_EQ(shuffle->isEnabled, level >= 2);
      EXPECT_EQ(hint->isEnabled, level >= 3);
      if (level == 2) {
        std::vector<engine::Vector2> before;
        for (const auto& letter : game.Broker()->WheelLetters) before.push_back(letter->TargetPosition);
        ASSERT_EQ(game.Press(shuffle), 0);
        for (std::size_t i = 0; i < before.size(); ++i)
          EXPECT_NE(game.Broker()->WheelLetters[i]->TargetPosition, before[i]);
        EXPECT_FALSE(Bootstrap::IsGameplayLocked);
      }
      if (level == 3) {
        ASSERT_EQ(game.Press(hint), 0);  // the owned hint
        EXPECT_EQ(game.PlacedCells(), 1);
        EXPECT_EQ(LS::Get(SKe::HintAmount), 0);
        EXPECT_EQ(LS::Get(SKe::GoldAmount), 150);
        ASSERT_EQ(game.Press(hint), 0);  // paid in gold
        EXPECT_EQ(game.PlacedCells(), 2);
        EXPECT_EQ(LS::Get(SKe::GoldAmount), 150 - Wallet::PowerUpPrice(PowerUpType::Hint));
        // The chrome's gold counter is the wallet's.
        ASSERT_TRUE(Wallet::Instance()->coinAmountText);
        EXPECT_EQ(Wallet::Instance()->coinAmountText->text(), std::to_string(150 - Wallet::PowerUpPrice(PowerUpType::Hint)));
        ASSERT_TRUE(puzzle->NextWordLock());
      }
      for (int guard = 0; guard < 20 && !Bootstrap::IsLevelFinished; ++guard) {
        const std::string word = game.WordForNextSlot();
        ASSERT_FALSE(word.empty());
        ASSERT_TRUE(game.Spell(word)) << word;
      }
      ASSERT_TRUE(Bootstrap::IsLevelFinished);
      ASSERT_TRUE(puzzle->IsPuzzleCompleted());
      // The board is swept out and the level-complete popup opens over the board.
      auto* popup = engine::FindObjectOfType<LevelCompleteView>(true);
      ASSERT_TRUE(popup);
      game.Run("wait 1");
      EXPECT_TRUE(popup->gameObject().activeInHierarchy());
      EXPECT_EQ(LSh::CurrentLevel(), level + 1);
      EXPECT_EQ(GameRun::SunNumber(), -1) << "the level end hides the menu's sun";
      // Sparkles wait on the panel, the large brilliance joins them, then the sun counts up.
      const std::string shots = "level-end-" + std::to_string(level);
      game.Run("wait 1.2");
      EXPECT_FALSE(engine::FindObjectsOfType<TinyBrillianceObj>().empty());
      if (level == 1) game.Screenshot(shots + "-sparkles.png");
      game.Run("wait 1.3");
      if (level == 1) game.Screenshot(shots + "-brilliance.png");
      game.Run("wait 0.7");
      const auto counting = game.Screenshot(shots + "-count.png");
      EXPECT_GT(std::filesystem::file_size(counting), 0u);
      game.Run("wait 1");
      EXPECT_TRUE(popup->gameObject().activeInHierarchy());
      EXPECT_EQ(GameRun::SunNumber(), brilliance) << "the sun counted up to the stored total";
      EXPECT_TRUE(engine::FindObjectsOfType<TinyBrillianceObj>().empty()) << "every sparkle was absorbed";
      game.Run("wait 3");
      EXPECT_FALSE(popup->gameObject().activeInHierarchy());
      EXPECT_EQ(game.Screen(), "MainView");
      EXPECT_EQ(GameRun::SunNumber(), brilliance);
    }
    EXPECT_EQ(LSh::CurrentLevel(), 4);
    EXPECT_EQ(QuestService::PlayedToday(), 3);  // each finished level counts toward the day's quest
    EXPECT_EQ(BrillianceScoreService::Current(), brilliance);
    EXPECT_EQ(LS::Get(SKe::GoldAmount), 50);  // a finished level pays brilliance, not gold
    // The week's and the month's totals grew with it, under the boards of the clock's day.
    EXPECT_EQ(LS::Get(SKe::WeeklyBrilliance)->Points, brilliance);
    EXPECT_EQ(LS::Get(SKe::WeeklyBrilliance)->LeaderBoardId, BrillianceScoreService::WeeklyLeaderBoardName());
    EXPECT_EQ(LS::Get(SKe::MonthlyBrilliance)->Points, brilliance);
    EXPECT_EQ(LS::Get(SKe::MonthlyBrilliance)->LeaderBoardId, BrillianceScoreService::MonthlyLeaderBoardName());

    // Level 4 starts with the mini game of its path node: its word, then its gold.
    ASSERT_EQ(game.Run("tap 540 420\nwait 2"), 0);
    ASSERT_TRUE(Bootstrap::IsMiniGame());
    MiniGameBroker* mini = engine::FindObjectOfType<MiniGameBroker>();
    ASSERT_TRUE(mini && mini->startButton && mini->startButton->gameObject().activeInHierarchy());
    ASSERT_EQ(game.Press(mini->startButton.Get()), 0);
    ASSERT_TRUE(game.Spell(MiniGameBroker::MiniGameWord));
    ASSERT_TRUE(Bootstrap::IsLevelFinished);
    EXPECT_EQ(LS::Get(SKe::GoldAmount), 50 + MiniGameBroker::LastReward);
    ASSERT_EQ(game.Run("wait 8"), 0);
    ASSERT_EQ(game.Screen(), "MainView");

    // Level 4, half solved: its first slot, then back to the main screen.
    ASSERT_EQ(game.Run("tap 540 420\nwait 2"), 0);
    ASSERT_EQ(game.Broker()->LevelInformation->LevelId, 4);
    const std::string word = game.WordForNextSlot();
    ASSERT_TRUE(game.Spell(word));
    ASSERT_GT(game.PlacedCells(), 0);
    game.Run("key back\nwait 2");
    EXPECT_EQ(game.Screen(), "MainView");
    engine::Preferences().Save();
  }

  // A restart on the same data folder resumes level 4 with its solved cells.
  {
    GameRun game(store);
    EXPECT_EQ(LSh::CurrentLevel(), 4);
    EXPECT_EQ(QuestService::PlayedToday(), 3);  // each finished level counts toward the day's quest
    EXPECT_EQ(BrillianceScoreService::Current(), brilliance);
    // The main-menu chrome brings the sun in after its quest-button swap.
    game.Run("wait 1");
    EXPECT_EQ(GameRun::SunNumber(), brilliance) << "the main screen's sun shows the stored total";
    // The chrome under it names the stored level above the play button and shows the path from it.
    MenuDisplayUtility* chrome = MenuDisplayUtility::FindInstance();
    ASSERT_TRUE(chrome && chrome->levelNameText3);
    const std::string caption = chrome->levelNameText3->text();
    EXPECT_EQ(caption.substr(caption.rfind(' ') + 1), "4");
    EXPECT_TRUE(chrome->playButton->gameObject().activeInHierarchy());
    EXPECT_TRUE(chrome->gameProgress->gameObject().activeInHierarchy());
    ASSERT_EQ(game.Run("tap 540 420\nwait 2"), 0);
    ASSERT_EQ(game.Screen(), "GameplayView");
    const auto puzzle = game.Broker()->LevelInformation->Puzzle;
    EXPECT_EQ(puzzle->UltraLevel->SolvedWords.size(), 1u);
    EXPECT_GT(game.PlacedCells(), 0);
    EXPECT_EQ(game.PlacedCells(), static_cast<int>(puzzle->SolvedPositions.size()));
    EXPECT_FALSE(puzzle->IsPuzzleCompleted());
  }
  std::filesystem::remove_all(folder);
}

// The game's services with the sandbox ad network, on the app's temporary folders; they answer at once
// but ads take the network's own second to load.
std::shared_ptr<platform::Services> AdServices(const engine::testing::HeadlessApp& app) {
  return RoadServices(app.persistentDataPath() / "device", app.dataPath() / "server", app.dataPath() / "no-seed");
}

// Past the start levels of banners (5) and interstitials (13): the banner is up while the level is
// played, the level-complete popup ends in an interstitial over the main screen, and the closed ad
// leaves the main screen to the player.
TEST(MainRoad, ALevelPastTheStartLevelsEndsInAnInterstitialThatCloses) {
  const auto folder = std::filesystem::temp_directory_path() / ("lorvane-road-ads-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  {
    GameRun game(folder / "preferences.sqlite", [](const engine::testing::HeadlessApp& app) {
      AS::Language = Language::EN;  // the stored level is the running language's
      LS::Set(SKe::Level, 12);
      platform::Services::SetCurrent(AdServices(app));
      EXPECT_TRUE(InitializeAds().Run().IsCompletedSuccessfully());
    });
    auto& network = platform::Services::Current()->AdsSandbox();
    ASSERT_EQ(game.Screen(), "MainView");
    ASSERT_EQ(game.Run("tap 540 420\nwait 2"), 0);
    ASSERT_EQ(game.Broker()->LevelInformation->LevelId, 12);
    EXPECT_TRUE(network.IsBannerVisible());
    // Level 12 is the first that asks for a store rating at its start: the player closes the request.
    ASSERT_EQ(game.Run("wait 1"), 0);
    auto* rating = engine::FindObjectOfType<AskRatingView>();
    ASSERT_TRUE(rating && rating->isActiveAndEnabled());
    ASSERT_EQ(game.Press(rating->closeButton.Get()), 0);
    for (int guard = 0; guard < 20 && !Bootstrap::IsLevelFinished; ++guard) {
      const std::string word = game.WordForNextSlot();
      ASSERT_FALSE(word.empty());
      ASSERT_TRUE(game.Spell(word)) << word;
    }
    ASSERT_TRUE(Bootstrap::IsLevelFinished);
    game.Run("wait 8");
    EXPECT_EQ(LSh::CurrentLevel(), 13);
    ASSERT_NE(network.ShownAd(), nullptr);
    EXPECT_EQ(network.LastPlacement(), "SinglePlayerIntersititial");
    EXPECT_EQ(game.Screen(), "MainView");  // the game went on under the ad
    EXPECT_FALSE(network.IsBannerVisible());
    ASSERT_EQ(game.Run("tap 540 480\nwait 1"), 0);  // the test ad's close button
    EXPECT_EQ(network.ShownAd(), nullptr);
    EXPECT_EQ(game.Screen(), "MainView");
    ASSERT_EQ(game.Run("tap 540 420\nwait 2"), 0);  // the play button answers again
    EXPECT_EQ(game.Screen(), "GameplayView");
    // Level 13's path node asks its grammar question before the level.
    EXPECT_TRUE(Bootstrap::IsGrammarQuiz());
    EXPECT_EQ(LSh::CurrentLevel(), 13);
  }
  platform::Services::SetCurrent(nullptr);
  std::filesystem::remove_all(folder);
}

// Short of gold in a level, the hint opens the shop; a card's price opens the store's sheet, whose Buy
// pays the gold at once; back returns to the level, where the hint is paid in gold.
TEST(MainRoad, ShortOfGoldTheHintOpensTheShopWhereTheSheetSellsGold) {
  const auto folder = std::filesystem::temp_directory_path() / ("lorvane-road-shop-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  {
    GameRun game(folder / "preferences.sqlite", [](const engine::testing::HeadlessApp& app) {
      AS::Language = Language::EN;
      LS::Set(SKe::Level, 6);
      LS::Set(SKe::ProgressAnimationPlayedFor, 6);  // the new location's sequence was seen before
      LS::Set(SKe::GoldAmount, 0);
      LS::Set(SKe::HintAmount, 0);
      // The level starts with no lucky wheel: the wheel showed a moment ago.
      FreeGoldConfig::isFirstOpen = false;
      LS::Set(SKe::LuckyWheelShowTime, engine::Clock::Now());
      platform::Services::SetCurrent(AdServices(app));
    });
    ASSERT_EQ(game.Screen(), "MainView");
    // The chrome's gold counter opens the shop and closes it again.
    auto* navigation = engine::FindObjectOfType<UINavigation>();
    auto* actions = engine::FindObjectOfType<MenuActionUtility>();
    ASSERT_TRUE(actions && actions->shopButton);
    ASSERT_EQ(game.Press(actions->shopButton.Get()), 0);
    ASSERT_TRUE(navigation->CurrentPopup());
    EXPECT_EQ(navigation->CurrentPopup()->ViewId(), "ShopPopupView");
    game.Screenshot("shop-from-menu.png");
    ASSERT_EQ(game.Press(actions->shopButton.Get()), 0);
    EXPECT_EQ(navigation->CurrentPopup(), nullptr);
    EXPECT_EQ(game.Screen(), "MainView");

    ASSERT_EQ(game.Run("tap 540 420\nwait 3"), 0);
    ASSERT_EQ(game.Screen(), "GameplayView");
    ASSERT_EQ(game.Broker()->LevelInformation->LevelId, 6);
    ASSERT_TRUE(Hint::Instance() && Hint::Instance()->isEnabled);
    ASSERT_TRUE(ShopService::Instance() && ShopService::Instance()->IsInitialized());
    ASSERT_EQ(game.Press(Hint::Instance()), 0);
    ASSERT_TRUE(navigation->CurrentPopup());
    EXPECT_EQ(navigation->CurrentPopup()->ViewId(), "ShopPopupView");
    EXPECT_EQ(game.PlacedCells(), 0);  // nothing was paid
    game.Run("wait 1");
    game.Screenshot("shop.png");

    ShopItemView* gold = nullptr;
    for (auto* card : engine::FindObjectsOfType<ShopItemView>())
      if (card->shopProductId == ProductId::gem_1) gold = card;
    ASSERT_TRUE(gold);
    EXPECT_EQ(gold->shopItemPrice->text(), "$0.99");
    ASSERT_EQ(game.Press(gold->buyButton.Get()), 0);
    auto& store = platform::Services::Current()->StoreSandbox();
    ASSERT_NE(store.ShownSheet(), nullptr);
    game.Screenshot("shop-sheet.png");
    ASSERT_EQ(game.Run("tap 540 230\nwait 1"), 0);  // the sheet's Buy
    EXPECT_EQ(store.ShownSheet(), nullptr);
    EXPECT_EQ(LS::Get(SKe::GoldAmount), 500);
    EXPECT_TRUE(LS::Get(SKe::HasUserShopped));
    EXPECT_TRUE(store.Transactions().Pending().empty());

    ASSERT_EQ(game.Run("key back\nwait 1"), 0);
    EXPECT_EQ(navigation->CurrentPopup(), nullptr);
    EXPECT_FALSE(ShopPopupView::NoGoldContext);
    EXPECT_EQ(game.Screen(), "GameplayView");
    ASSERT_EQ(game.Press(Hint::Instance()), 0);  // now paid in gold
    EXPECT_EQ(game.PlacedCells(), 1);
    EXPECT_EQ(LS::Get(SKe::GoldAmount), 500 - Wallet::PowerUpPrice(PowerUpType::Hint));
  }
  platform::Services::SetCurrent(nullptr);
  std::filesystem::remove_all(folder);
}

// A shop opened for lack of gold and left without buying ends on the free gold: the lucky wheel
// while a spin is left, the rewarded-video gold once the day's spins are used; nothing is paid.
TEST(MainRoad, LeavingTheShopShortOfGoldWithoutBuyingOffersTheFreeGold) {
  const struct {
    int spinsUsed;
    const char* offer;
  } cases[] = {{0, "LuckyWheelPopupView"}, {FreeGoldConfig::MaxSpinCount, "HundoRewardedPopupView"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.offer);
    const auto folder = std::filesystem::temp_directory_path() / ("lorvane-road-offer-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    {
      GameRun game(folder / "preferences.sqlite", [&](const engine::testing::HeadlessApp& app) {
        AS::Language = Language::EN;
        LS::Set(SKe::Level, 6);
        LS::Set(SKe::ProgressAnimationPlayedFor, 6);
        LS::Set(SKe::GoldAmount, 0);
        LS::Set(SKe::HintAmount, 0);
        FreeGoldConfig::isFirstOpen = false;
        LS::Set(SKe::LuckyWheelShowTime, engine::Clock::Now());
        for (int spin = 0; spin < c.spinsUsed; ++spin) FreeGoldConfig::IncreaseSpinCount();
        platform::Services::SetCurrent(AdServices(app));
      });
      auto* navigation = engine::FindObjectOfType<UINavigation>();
      ASSERT_EQ(game.Run("tap 540 420\nwait 3"), 0);
      ASSERT_EQ(game.Screen(), "GameplayView");
      ASSERT_EQ(game.Press(Hint::Instance()), 0);
      ASSERT_TRUE(navigation->CurrentPopup());
      ASSERT_EQ(navigation->CurrentPopup()->ViewId(), "ShopPopupView");
      ASSERT_EQ(game.Run("key back\nwait 1.5"), 0);
      ASSERT_TRUE(navigation->CurrentPopup());
      EXPECT_EQ(navigation->CurrentPopup()->ViewId(), c.offer);
      EXPECT_EQ(game.Screen(), "GameplayView");
      EXPECT_EQ(LS::Get(SKe::GoldAmount), 0);
      EXPECT_EQ(game.PlacedCells(), 0);
    }
    platform::Services::SetCurrent(nullptr);
    std::filesystem::remove_all(folder);
  }
}

// The free gold of the main screen: the menu's lucky-wheel button opens the wheel, a watched test
// video spins it and its prize is stored before the wheel stops; with ten levels played today the
// quest button pays the day's reward through the sack, and afterwards opens the quest screen with
// the countdown to the next day's quest.
TEST(MainRoad, TheLuckyWheelSpinsForAVideoAndTheDailyQuestsSackPays) {
  const auto folder = std::filesystem::temp_directory_path() / ("lorvane-road-gold-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  {
    GameRun game(folder / "preferences.sqlite", [](const engine::testing::HeadlessApp& app) {
      platform::Services::SetCurrent(AdServices(app));
      EXPECT_TRUE(InitializeAds().Run().IsCompletedSuccessfully());
    });
    auto& network = platform::Services::Current()->AdsSandbox();
    auto* navigation = UINavigation::Instance();
    auto* menu = MenuActionUtility::Instance();
    ASSERT_TRUE(navigation && menu);
    auto top = [navigation] {
      IGamePopupView* popup = navigation->CurrentPopup();
      return popup ? popup->ViewId() : std::string();
    };
    auto tap = [&game](engine::Component* target, double seconds) {
      const engine::Vector2 at = target->transform().position();
      std::ostringstream line;
      line << "tap " << at.x << " " << at.y << "\nwait " << seconds;
      return game.Run(line.str());
    };
    const int before = Wallet::Gold();

    ASSERT_EQ(tap(menu->luckyWheelButton.Get(), 1.5), 0);
    ASSERT_EQ(top(), "LuckyWheelPopupView");
    auto* wheel = navigation->GetPopup<LuckyWheelPopupView>();
    ASSERT_EQ(tap(wheel->spinButton.Get(), 1), 0);
    for (int i = 0; i < 6 && !network.ShownAd(); ++i) game.Run("wait 0.5");
    ASSERT_NE(network.ShownAd(), nullptr);
    EXPECT_EQ(network.LastPlacement(), "LuckyWheelRewarded");
    ASSERT_EQ(game.Run("wait 5.2\ntap 540 480\nwait 1"), 0);  // the test ad's close button after its reward
    ASSERT_TRUE(wheel->isSpinning);
    const int prize = LuckyWheelPopupView::PrizeOf(*wheel->currentReward);
    EXPECT_EQ(Wallet::Gold(), before + prize);  // stored while the wheel still turns
    EXPECT_EQ(FreeGoldConfig::SpinCount(), 1);
    game.Screenshot("lucky-wheel-spinning.png");
    game.Run("wait 10");  // the spin, the flying gold and the counter's flash
    EXPECT_FALSE(wheel->isSpinning);
    EXPECT_EQ(Wallet::Instance()->coinAmountText->text(), std::to_string(before + prize));
    ASSERT_EQ(tap(wheel->closeButton.Get(), 1.5), 0);
    EXPECT_EQ(top(), "");
    EXPECT_EQ(Wallet::Gold(), before + prize);

    for (int level = 0; level < QuestService::target; ++level) QuestService::PlayedLevel();
    QuestService::Instance()->Draw();
    ASSERT_EQ(tap(menu->questButton2.Get(), 1), 0);
    ASSERT_EQ(top(), "SackView");
    const int reward = GemConfig::DailyQuestRewardAmount();
    EXPECT_EQ(Wallet::Gold(), before + prize + reward);  // paid as the sack opens
    game.Run("wait 1.7");
    game.Screenshot("quest-sack.png");
    game.Run("wait 3");
    EXPECT_EQ(top(), "");
    game.Run("wait 3");  // the counter's flash of the flown gold ends on the balance
    EXPECT_EQ(Wallet::Instance()->coinAmountText->text(), std::to_string(before + prize + reward));

    ASSERT_EQ(tap(menu->questButton2.Get(), 1.2), 0);  // nothing more is due today: the quest screen
    ASSERT_EQ(top(), "QuestPopupView");
    EXPECT_EQ(Wallet::Gold(), before + prize + reward);
    auto* quest = navigation->GetPopup<QuestPopupView>();
    EXPECT_TRUE(quest->timer->activeInHierarchy());
    EXPECT_EQ(quest->timerText->text().size(), 8u);
    game.Screenshot("quest-screen.png");
    ASSERT_EQ(game.Run("key back\nwait 1"), 0);
    EXPECT_EQ(top(), "");
    EXPECT_EQ(game.Screen(), "MainView");
  }
  platform::Services::SetCurrent(nullptr);
  std::filesystem::remove_all(folder);
}

// The butterfly gift, as the butterfly booster hands one over: the gift counts down on the menu, a
// tap before the end does nothing, and a tap once it pokes pays its gold and opens the reward popup.
TEST(MainRoad, TheButterflyGiftCountsDownAndPaysOnceCollected) {
  const auto folder = std::filesystem::temp_directory_path() / ("lorvane-road-gift-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  {
    GameRun game(folder / "preferences.sqlite");
    auto* gift = ButterflyGiftService::Instance();
    auto* menu = MenuActionUtility::Instance();
    ASSERT_TRUE(gift && menu && menu->collectButterflyGiftButton);
    const int before = Wallet::Gold();
    gift->StartGiftTimer();
    game.Run("wait 4");
    EXPECT_EQ(gift->giftTimerText->text(), "00:06");
    game.Screenshot("butterfly-gift-countdown.png");
    const engine::Vector2 at = menu->collectButterflyGiftButton->transform().position();
    std::ostringstream tap;
    tap << "tap " << at.x << " " << at.y << "\nwait 1";
    ASSERT_EQ(game.Run(tap.str()), 0);
    EXPECT_EQ(Wallet::Gold(), before);  // too early
    game.Run("wait 7");
    ASSERT_TRUE(gift->giftEarned);
    ASSERT_EQ(game.Run(tap.str()), 0);
    EXPECT_EQ(Wallet::Gold(), before + Config::ButterflyRewardAmount());
    auto* popup = UINavigation::Instance()->CurrentPopup();
    ASSERT_TRUE(popup);
    EXPECT_EQ(popup->ViewId(), "ButterflyGiftView");
    game.Run("wait 2.2");
    game.Screenshot("butterfly-gift-reward.png");
    game.Run("wait 4");
    EXPECT_FALSE(UINavigation::Instance()->IsAnyPopupOpen());
    EXPECT_EQ(Wallet::Gold(), before + Config::ButterflyRewardAmount());
    game.Run("wait 3");  // the counter's flash of the flown gold ends on the balance
    EXPECT_EQ(Wallet::Instance()->coinAmountText->text(), std::to_string(before + Config::ButterflyRewardAmount()));
  }
  std::filesystem::remove_all(folder);
}

// One device of the cloud-save road: its own data folder, the server folder shared with the others.
std::shared_ptr<platform::Services> DeviceServices(const std::filesystem::path& device,
                                                   const std::filesystem::path& server) {
  return RoadServices(device / "services", server, device / "no-seed", {{"passwordHashIterations", 1000}});
}

// Signs the device in to the road's one account (made by the first device) and records a provider
// sign-in, as a registration does.
void SignInToTheAccount() {
  auto& auth = platform::Services::Current()->Auth();
  const auto signIn = auth.SignInWithEmailAndPasswordAsync("road@example.test", "a-long-road-passphrase");
  signIn.Wait();
  if (signIn.IsFaulted())
    platform::testing::Await(auth.CreateUserWithEmailAndPasswordAsync("road@example.test", "a-long-road-passphrase"));
  LS::Set(SKe::AuthResult, AuthResult{AuthType::Google, "", "road", true});
  AS::IsBackendReady = true;
}

// Frames until cloud save has nothing on its way.
void SettleCloudSave(GameRun& game) {
  auto* service = RemoteProgressService::Instance();
  ASSERT_TRUE(service);
  for (int i = 0; i < 100 && (i < 2 || service->IsUploading() || service->IsRestoring()); ++i) game.Run("frames 5");
}

// Two devices on one account: the first plays a level with gold in hand, and the second, a fresh
// install, holds its own uploads until it restores, then has the first one's level and gold.
TEST(MainRoad, ASecondDeviceRestoresTheFirstOnesLevelAndGold) {
  const auto folder = std::filesystem::temp_directory_path() / ("lorvane-road-cloud-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const auto server = folder / "server";
  int brilliance = 0;
  {
    GameRun game(folder / "A" / "preferences.sqlite", [&](const engine::testing::HeadlessApp&) {
      AS::Language = Language::EN;
      platform::Services::SetCurrent(DeviceServices(folder / "A", server));
      SignInToTheAccount();
      LS::Set(SKe::GoldAmount, 180);
    });
    ASSERT_EQ(game.Run("tap 540 420\nwait 2"), 0);
    ASSERT_EQ(game.Screen(), "GameplayView");
    for (int guard = 0; guard < 20 && !Bootstrap::IsLevelFinished; ++guard) {
      const std::string word = game.WordForNextSlot();
      ASSERT_FALSE(word.empty());
      ASSERT_TRUE(game.Spell(word)) << word;
    }
    game.Run("wait 9");
    ASSERT_EQ(game.Screen(), "MainView");
    ASSERT_EQ(LSh::CurrentLevel(), 2);
    brilliance = BrillianceScoreService::Current();
    ASSERT_GT(brilliance, 0);
    SettleCloudSave(game);
    EXPECT_TRUE(LocalStorageManager::GetChangeTrack().Empty()) << "everything went up";
  }
  platform::Services::SetCurrent(nullptr);
  {
    GameRun game(folder / "B" / "preferences.sqlite", [&](const engine::testing::HeadlessApp&) {
      AS::Language = Language::EN;
      platform::Services::SetCurrent(DeviceServices(folder / "B", server));
      SignInToTheAccount();
    });
    SettleCloudSave(game);
    EXPECT_TRUE(RemoteProgressService::Instance()->IsHeldForRestore()) << "the fresh install stays off the record";
    EXPECT_EQ(LSh::CurrentLevel(), 1);
    RemoteProgressService::Restore();
    SettleCloudSave(game);
    EXPECT_EQ(LSh::CurrentLevel(), 2);
    EXPECT_EQ(LSh::CurrentGoldAmount(), 180);
    EXPECT_EQ(BrillianceScoreService::Current(), brilliance);
    EXPECT_EQ(GameRun::SunNumber(), brilliance) << "the menu's sun shows the restored total";
    EXPECT_EQ(game.Screen(), "MainView");
    game.Screenshot("cloud-restored.png");
    ASSERT_EQ(game.Run("tap 540 420\nwait 2"), 0);
    ASSERT_EQ(game.Screen(), "GameplayView");
    EXPECT_EQ(game.Broker()->LevelInformation->LevelId, 2);
  }
  platform::Services::SetCurrent(nullptr);
  std::filesystem::remove_all(folder);
}

std::vector<nlohmann::json> EventLines(const std::filesystem::path& file, const std::string& name) {
  std::vector<nlohmann::json> found;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) {
    auto event = nlohmann::json::parse(line, nullptr, false);
    if (event.is_object() && event.value("event", "") == name) found.push_back(std::move(event));
  }
  return found;
}

// A played level writes its level events with the play statistics to the event log, the start
// leaves a month of reminders in the schedule file, and a start through a tapped reminder is
// reported.
TEST(MainRoad, ALevelsEventsCarryItsStatisticsAndTheRemindersReachAMonthAhead) {
  const auto folder = std::filesystem::temp_directory_path() / ("lorvane-road-events-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const auto phone = folder / "phone";
  const auto device = phone / "services";  // the data folder DeviceServices gives the phone
  int slots = 0;
  {
    GameRun game(folder / "preferences.sqlite", [&](const engine::testing::HeadlessApp&) {
      AS::Language = Language::EN;
      LS::Set(SKe::Level, 7);
      FreeGoldConfig::isFirstOpen = false;  // the level starts with no lucky wheel
      LS::Set(SKe::LuckyWheelShowTime, engine::Clock::Now());
      platform::Services::SetCurrent(DeviceServices(phone, phone / "server"));
    });
    ASSERT_EQ(game.Screen(), "MainView");
    ASSERT_EQ(game.Run("tap 540 420\nwait 2"), 0);
    ASSERT_EQ(game.Broker()->LevelInformation->LevelId, 7);
    std::string first;
    for (int guard = 0; guard < 20 && !Bootstrap::IsLevelFinished; ++guard) {
      const std::string word = game.WordForNextSlot();
      ASSERT_FALSE(word.empty());
      ASSERT_TRUE(game.Spell(word)) << word;
      ++slots;
      if (first.empty()) {
        first = word;
        ASSERT_TRUE(game.Spell(first));  // again: a repeat
      }
    }
    ASSERT_TRUE(Bootstrap::IsLevelFinished);
    game.Run("wait 40");  // the level ends, the reminders are planned block by block
    engine::Preferences().Save();
  }
  platform::Services::SetCurrent(nullptr);

  const auto log = device / "attribution-events.jsonl";
  const auto starts = EventLines(log, "gameStart");
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_EQ(starts[0]["values"]["level"], 7);
  EXPECT_EQ(starts[0]["values"]["language"], "EN");
  const auto completed = EventLines(log, "puzzleCompleted");
  ASSERT_EQ(completed.size(), 1u);
  const auto& values = completed[0]["values"];
  EXPECT_EQ(values["wordforms"], std::to_string(slots) + ",0,1,0");
  EXPECT_EQ(values["hints"], "0,0,0,0");
  const std::string order = values["wOrder"];
  EXPECT_EQ(std::count(order.begin(), order.end(), '|'), slots - 1) << values.dump();
  EXPECT_EQ(EventLines(log, "unmatchedWords").size(), 1u);

  const auto schedule = nlohmann::json::parse(std::ifstream(device / "notifications.json"));
  EXPECT_GE(schedule["scheduled"].size(), 45u);  // a month of reminders, three every two days
  EXPECT_EQ(schedule["channels"][0]["id"], "Tessaly");

  // The player taps a reminder; the game starts through it.
  {
    GameRun game(folder / "preferences.sqlite", [&](const engine::testing::HeadlessApp&) {
      auto services = DeviceServices(phone, phone / "server");
      EXPECT_TRUE(services->NotificationsSandbox().OpenThrough());
      platform::Services::SetCurrent(services);
    });
    EXPECT_EQ(EventLines(log, "notification_open").size(), 1u);
  }
  platform::Services::SetCurrent(nullptr);
  std::filesystem::remove_all(folder);
}

// A device of the sign-in road: the cloud road's device, with the sandbox's account sheet for
// interactive sign-ins as the app shows it.
std::shared_ptr<platform::Services> SheetDeviceServices(const std::filesystem::path& folder) {
  auto services = DeviceServices(folder, folder / "server");
  services->GoogleSandbox().Sheet().Set(platform::SignInSheet::Presenter());
  return services;
}

// The whole game, from its start-up tasks on.
void StartTheGame() { GameSceneBuilder::Build(); }

// The sign-in road: the anonymous player of a fresh start opens the sign-in popup from the menu,
// signs in with Google through the sandbox's sheet and keeps the level played so far; the menu's
// sign-in button goes, and the next start signs in with Google again, silently.
TEST(MainRoad, RegisteringWithGoogleKeepsThePlayerAndSignsInAgainAtTheNextStart) {
  const auto folder = std::filesystem::temp_directory_path() / ("lorvane-road-signin-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  const auto store = folder / "preferences.sqlite";
  {
    GameRun game(store, [&](const engine::testing::HeadlessApp&) {
      LS::Milestone(Milestone::FirstLanguageSelected);
      LS::Set(SKe::Level.KeyByLanguage(Language::EN), 6);
      LS::Set(SKe::ProgressAnimationPlayedFor, 6);  // the new location's sequence was seen before
      platform::Services::SetCurrent(SheetDeviceServices(folder));
    }, StartTheGame);
    auto services = platform::Services::Current();
    ASSERT_EQ(game.Run("wait 6"), 0);  // the start-up, then the main screen
    ASSERT_EQ(game.Screen(), "MainView");
    ASSERT_TRUE(AS::IsBackendReady);
    ASSERT_TRUE(services->Auth().CurrentUser()->isAnonymous);
    // The start-up opens the lucky wheel by itself; back closes it.
    if (IGamePopupView* top = engine::FindObjectOfType<UINavigation>()->CurrentPopup();
        top && top->ViewId() == "LuckyWheelPopupView") {
      ASSERT_EQ(game.Run("key back\nwait 1"), 0);
    }
    ASSERT_EQ(engine::FindObjectOfType<UINavigation>()->CurrentPopup(), nullptr);
    auto* chrome = MenuDisplayUtility::FindInstance();
    ASSERT_TRUE(chrome && chrome->signInButton);
    ASSERT_EQ(game.Run(GameRun::TapOn(chrome->signInButton.Get(), 1)), 0);
    auto* popup = RegisterPopupView::Instance();
    ASSERT_TRUE(popup && popup->gameObject().activeInHierarchy());
    game.Screenshot("signin-popup.png");

    ASSERT_EQ(game.Run(GameRun::TapOn(popup->googleConnectButton.Get(), 0.5)), 0);
    engine::GameObject* sheet = engine::Scene::Current()->Find("SandboxSignInSheet");
    ASSERT_NE(sheet, nullptr);
    game.Screenshot("signin-sheet.png");
    ASSERT_EQ(game.Run(GameRun::TapOn(&sheet->Find("Overlay/Content/ButtonContinue")->transform(), 3)), 0);
    EXPECT_EQ(engine::Scene::Current()->Find("SandboxSignInSheet"), nullptr);
    EXPECT_TRUE(LSh::IsRegisteredUser());
    EXPECT_EQ(LS::Get(SKe::AuthResult)->LoginType, AuthType::Google);
    EXPECT_TRUE(popup->googleCheckMark->activeSelf());
    EXPECT_EQ(services->Auth().CurrentUser()->providerId, "google.com");
    EXPECT_EQ(LSh::CurrentLevel(), 6);
    EXPECT_TRUE(popup->gameObject().activeInHierarchy());
    game.Screenshot("signin-popup-google.png");
    ASSERT_EQ(game.Run(GameRun::TapOn(popup->closeButton.Get(), 1)), 0);
    EXPECT_FALSE(popup->gameObject().activeInHierarchy());
    engine::Preferences().Save();
  }
  platform::Services::SetCurrent(nullptr);
  {
    GameRun game(store, [&](const engine::testing::HeadlessApp&) {
      platform::Services::SetCurrent(SheetDeviceServices(folder));
    }, StartTheGame);
    ASSERT_EQ(game.Run("wait 6"), 0);
    ASSERT_EQ(game.Screen(), "MainView");
    EXPECT_TRUE(AS::IsBackendReady);
    EXPECT_EQ(platform::Services::Current()->Auth().CurrentUser()->providerId, "google.com");
    EXPECT_EQ(LSh::CurrentLevel(), 6);
    EXPECT_FALSE(MenuDisplayUtility::FindInstance()->signInButton->gameObject().activeSelf());
  }
  platform::Services::SetCurrent(nullptr);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace lorvane
