// The world tour's roads from the main screen, end to end through the automation driver: the menu's
// progress button opens the progress popup, which lists every country with its level range and the
// thumbnails of the reached locations (fetched from the file store), and a thumbnail opens the
// location's picture with its names; the notification carousel beside the character gains a card
// each time the main screen is drawn, and a tap on its progress card opens the same popup; the
// first level of a new country pays the country's gift and flies over the world map.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <sstream>
#include <string>

#include "app/GameRun.h"
#include "engine/core/Resources.h"
#include "engine/scene/Scene.h"
#include "game/content/WorldTourData.h"
#include "game/core/AS.h"
#include "game/core/UINavigation.h"
#include "game/gameplay/SinglePlayerBroker.h"
#include "game/scene/GameSceneBuilder.h"
#include "game/storage/LS.h"
#include "game/storage/SKe.h"
#include "game/ui/FlashText.h"
#include "game/ui/InGameNotificationService.h"
#include "game/ui/InGameProgressService.h"
#include "game/ui/LocationPopupView.h"
#include "game/ui/MenuActionUtility.h"
#include "game/ui/NotificationCarousel.h"
#include "game/ui/ProgressItem.h"
#include "game/ui/ProgressPopupView.h"
#include "platform/Services.h"
#include "platform/core/PlatformSettings.h"

namespace lorvane {
namespace {

// The device's services on a server seeded from the content build: its file store holds the
// location pictures and thumbnails.
std::shared_ptr<platform::Services> SeededServices(const std::filesystem::path& folder) {
  return RoadServices(folder / "services", folder / "server",
                      platform::PlatformSettings::DefaultSeedDir(engine::Resources::Root()));
}

// The frame as the player sees it.
void Shot(GameRun& game, const std::string& name) { game.Screenshot(name); }

UINavigation& Navigation() { return *engine::FindObjectOfType<UINavigation>(); }

std::string TopPopup() {
  IGamePopupView* top = Navigation().CurrentPopup();
  return top ? top->ViewId() : "";
}

class TourRoad : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = std::filesystem::temp_directory_path() / ("lorvane-road-tour-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
  }
  void TearDown() override {
    platform::Services::SetCurrent(nullptr);
    std::filesystem::remove_all(folder);
  }

  // The whole game at `level`, the sequence last played for the level before, on the main screen
  // with the start-up's lucky wheel closed.
  std::unique_ptr<GameRun> Start(int character, int level = 11) {
    auto game = std::make_unique<GameRun>(
        folder / "preferences.sqlite",
        [&](const engine::testing::HeadlessApp&) {
          LS::Milestone(Milestone::FirstLanguageSelected);
          LS::Set(SKe::Level.KeyByLanguage(Language::EN), level);
          LS::Set(SKe::ProgressAnimationPlayedFor, level - 1);
          InGameNotificationService::CharacterValue = [character] { return character; };
          platform::Services::SetCurrent(SeededServices(folder));
        },
        [] { GameSceneBuilder::Build(); });
    EXPECT_EQ(game->Run("wait 6"), 0);
    EXPECT_EQ(game->Screen(), "MainView");
    if (TopPopup() == "LuckyWheelPopupView") {
      EXPECT_EQ(game->Run("key back\nwait 1"), 0);
    }
    EXPECT_EQ(TopPopup(), "");
    return game;
  }

  std::filesystem::path folder;
};

TEST_F(TourRoad, TheProgressButtonListsTheCountriesWithTheReachedThumbnails) {
  auto game = Start(2);  // at Italy's third location
  auto* actions = MenuActionUtility::FindInstance();
  ASSERT_TRUE(actions && actions->progressButton);
  ASSERT_EQ(game->Run(GameRun::TapOn(actions->progressButton.Get(), 3)), 0);
  ASSERT_EQ(TopPopup(), "ProgressPopupView");
  ProgressPopupView* popup = ProgressPopupView::Instance();
  ASSERT_EQ(popup->countries.size(), WorldTourData::CountryList().size());
  // A thumbnail missing at the first opening starts the recovery; the next opening shows it.
  auto reachedThumbs = [&] {
    int shown = 0;
    for (const auto& thumb : popup->countries[0]->Thumbs()) shown += thumb->revealResult ? 1 : 0;
    return shown;
  };
  if (reachedThumbs() < 3) {
    ASSERT_EQ(game->Run("key back\nwait 4"), 0);
    ASSERT_EQ(TopPopup(), "");
    ASSERT_EQ(game->Run(GameRun::TapOn(actions->progressButton.Get(), 3)), 0);
    ASSERT_EQ(TopPopup(), "ProgressPopupView");
  }
  EXPECT_EQ(reachedThumbs(), 3);  // Italy's three locations are reached at level 11
  const CountryView& italy = *popup->countries[0];
  EXPECT_FALSE(italy.collectedIcon->activeSelf());
  for (const auto& thumb : italy.Thumbs()) EXPECT_FALSE(thumb->lockImage->activeSelf());
  for (const auto& thumb : popup->countries[1]->Thumbs()) EXPECT_TRUE(thumb->lockImage->activeSelf());
  EXPECT_TRUE(popup->countries.back()->lockObj->activeSelf());
  Shot(*game, "progress-popup.png");

  // The third location's thumbnail opens its picture; its names fade in after 2 s.
  ASSERT_EQ(game->Run(GameRun::TapOn(italy.Thumbs()[2]->image.Get(), 3.5)), 0);
  ASSERT_EQ(TopPopup(), "LocationPopupView");
  EXPECT_EQ(engine::FindObjectsOfType<FlashText>().size(), 2u);
  Shot(*game, "location-popup.png");
  ASSERT_EQ(game->Run("tap 540 900\nwait 1"), 0);
  EXPECT_EQ(TopPopup(), "ProgressPopupView");
  ASSERT_EQ(game->Run("key back\nwait 1"), 0);
  EXPECT_EQ(TopPopup(), "");
  EXPECT_EQ(game->Screen(), "MainView");
  EXPECT_TRUE(popup->countries.empty());
}

TEST_F(TourRoad, TheCarouselGainsACardPerDrawingAndItsProgressCardOpensThePopup) {
  auto game = Start(0);
  NotificationCarousel* carousel = NotificationCarousel::Instance();
  ASSERT_TRUE(carousel);
  ASSERT_GE(carousel->numberOfItems, 1);
  EXPECT_TRUE(InGameNotificationService::Instance()->container->activeInHierarchy());
  // Back on the main screen draws it again: one more card each time, until the progress card is in.
  auto progressCard = [&]() -> int {
    for (std::size_t i = 0; i < carousel->items.size(); ++i)
      if (carousel->items[i]->NotificationType == InGameNotificationType::Progress) return static_cast<int>(i);
    return -1;
  };
  for (int guard = 0; guard < 8 && (progressCard() < 0 || carousel->numberOfItems < 3); ++guard) {
    const int before = carousel->numberOfItems;
    ASSERT_EQ(game->Run("key back\nwait 1"), 0);
    EXPECT_EQ(carousel->numberOfItems, before + 1);
  }
  const int index = progressCard();
  ASSERT_GE(index, 0);
  Shot(*game, "carousel.png");

  carousel->ToPage(index, true);
  ASSERT_EQ(game->Run("wait 2"), 0);
  ASSERT_EQ(game->Run(GameRun::TapOn(carousel->items[static_cast<std::size_t>(index)]->button.Get(), 2)), 0);
  EXPECT_EQ(TopPopup(), "ProgressPopupView");
}

// The first level of a new country: on the main screen the path's country node pays its gift by
// itself, then play starts the level behind the world map's flight from the old country to the new
// one, with no banner until the sequence has ended.
TEST_F(TourRoad, TheGiftPaysByItselfThenPlayFliesToTheNewCountryWithoutABanner) {
  auto game = Start(2, 16);
  auto& network = platform::Services::Current()->AdsSandbox();
  // The country node is current; its gift pays by itself.
  ASSERT_EQ(game->Run("wait 8"), 0);
  EXPECT_TRUE(ProgressItem::IsActedAt(ProgressItemType::Gift, 16));
  EXPECT_FALSE(InGameProgressService::Locked());
  EXPECT_FALSE(MenuActionUtility::MenuLocked);

  // The first play starts the level: the world map flies while no banner shows.
  ASSERT_EQ(game->Run("tap 540 420\nwait 1.5"), 0);
  EXPECT_EQ(game->Screen(), "GameplayView");
  EXPECT_EQ(TopPopup(), "WorldMap");
  EXPECT_FALSE(network.IsBannerVisible());
  Shot(*game, "country-map.png");
  ASSERT_EQ(game->Run("wait 5"), 0);
  EXPECT_EQ(TopPopup(), "");
  EXPECT_FALSE(network.IsBannerVisible()) << "the map has closed and the names are shown";
  Shot(*game, "country-names.png");
  ASSERT_EQ(game->Run("wait 11"), 0);  // the sequence ends by itself
  ASSERT_NE(game->Broker(), nullptr);
  EXPECT_EQ(game->Broker()->LevelInformation->LevelId, 16);
  EXPECT_TRUE(network.IsBannerVisible());
  EXPECT_EQ(LS::Get(SKe::ProgressAnimationPlayedFor), 16);
}

}  // namespace
}  // namespace lorvane
