#include "game/scene/GameplaySceneBuilder.h"

#include <memory>
#include <string>

#include "engine/ui/RawImage.h"
#include "engine/ui/Shape.h"
#include "game/content/AllWordsService.h"
#include "game/gameplay/Bootstrap.h"
#include "game/scene/AudioServiceBuilder.h"
#include "game/scene/ToastBuilder.h"
#include "game/economy/ShopService.h"
#include "game/scene/ads/AdsServiceBuilder.h"
#include "game/scene/GameplayViewBuilder.h"
#include "game/scene/LevelCompleteViewBuilder.h"
#include "game/scene/ui/MainViewBuilder.h"
#include "game/scene/ui/MenuChromeBuilder.h"
#include "game/scene/ui/SplashSequenceBuilder.h"
#include "game/scene/ui/WorldMapBuilder.h"
#include "game/scene/ui/ProgressPopupBuilder.h"
#include "game/scene/ui/NotificationCarouselBuilder.h"
#include "game/ui/InGameNotificationService.h"
#include "game/scene/NavigationSceneBuilder.h"
#include "game/scene/SceneShapes.h"
#include "game/localisation/LanguageChangeService.h"
#include "game/localisation/TextLocalisation.h"
#include "game/localisation/TextNames.h"
#include "game/storage/Challenge.h"
#include "game/scene/ads/AdsControlBuilder.h"
#include "game/scene/economy/NoAdsDiscountPopupBuilder.h"
#include "game/scene/economy/ShopPopupBuilder.h"
#include "game/scene/ui/MenuPopupsBuilder.h"
#include "game/notification/LocalNotificationManager.h"
#include "game/scene/economy/EconomyPopupsBuilder.h"
#include "game/scene/economy/WalletBuilder.h"
#include "game/scene/gameplay/TutorialsBuilder.h"
#include "game/scene/modes/ChallengeGameBuilder.h"
#include "game/scene/services/BrillianceEffectBuilder.h"
#include "game/services/RemoteProgressService.h"
#include "game/services/SunAnimationView.h"
#include "game/ui/MenuDisplayUtility.h"
#include "game/ui/SplashView.h"

using engine::Color;
using engine::GameObject;

namespace {

// The background layer: the location's gradient (a soft blue one until a location's is shown), its
// picture over it under a soft shade once the picture is on the device. The game opens on the main
// menu, so the layer starts on the main-menu picture; SplashView switches it afterwards.
GameObject* Background(GameObject* canvas) {
  GameObject* background = SceneShapes::Stretched("Background", canvas);
  background->SetSiblingIndex(0);
  auto* fallback = background->AddComponent<engine::Shape>();
  fallback->SetGradient(Color::FromRgb(0x1D4E89), Color::FromRgb(0x5FA8D3), 90.f);
  fallback->SetRaycastTarget(false);
  GameObject* gradientObject = SceneShapes::Stretched("Gradient", background);
  auto* gradient = gradientObject->AddComponent<engine::RawImage>();
  gradient->SetRaycastTarget(false);
  gradientObject->SetActive(false);  // until a location's gradient is shown
  GameObject* pictureObject = SceneShapes::Stretched("Picture", background);
  pictureObject->SetActive(false);  // until a picture is shown
  auto* picture = pictureObject->AddComponent<engine::RawImage>();
  picture->SetRaycastTarget(false);
  auto* shade = SceneShapes::Stretched("Shade", pictureObject)->AddComponent<engine::Shape>();
  shade->SetGradient(Color::FromRgb(0x0B1E33).WithAlpha(0.55f), Color::FromRgb(0x0B1E33).WithAlpha(0.1f), 90.f);
  shade->SetRaycastTarget(false);
  SplashView::SetLayer(picture, gradient);
  SplashView::SwitchToMain();
  return background;
}

}  // namespace

GameplaySceneBuilder::Built GameplaySceneBuilder::Build() {
  Built built;
  // The daily challenges' names are texts of the running language.
  Challenge::TextLookup = [](std::string_view id) {
    if (id == "ingame51") return TextLocalisation::Text(TextNames::ingame51);
    if (id == "ingame52") return TextLocalisation::Text(TextNames::ingame52);
    return std::string();
  };
  GameObject* services = GameObject::Create("Services");
  services->AddComponent<Bootstrap>();
  AudioService* audio = AudioServiceBuilder::Build(services);
  audio->gameObject().SetTag("AudioManager");
  built.broker = GameObject::Create("SinglePlayerBroker", services)->AddComponent<SinglePlayerBroker>();
  // The word list the judge asks; it loads once the game has loaded.
  GameObject::Create("AllWordsService", services)->AddComponent<AllWordsService>();
  AdsServiceBuilder::Build(services);
  GameObject::Create("ShopService", services)->AddComponent<ShopService>();
  GameObject* reminders = GameObject::Create("LocalNotificationManager", services);
  reminders->SetTag("LocalNotificationManager");  // the settings popup finds it by its tag
  reminders->AddComponent<LocalNotificationManager>();
  // Cloud save: drains the change journal into the player's record, restores from it on request.
  GameObject::Create("RemoteProgressService", services)->AddComponent<RemoteProgressService>();

  built.canvas = NavigationSceneBuilder::BuildCanvas();
  const NavigationSceneBuilder::Built roots = NavigationSceneBuilder::Build(*built.canvas);
  GameObject* background = Background(built.canvas);
  built.mainView = MainViewBuilder::Build(&roots.screensContainer->gameObject());
  built.gameplayView = GameplayViewBuilder::Build(&roots.screensContainer->gameObject());
  ChallengeGameBuilder::BuildBroker(services, *built.gameplayView);
  // The menu chrome lies over the screens and under the popups.
  const MenuChromeBuilder::Built chrome =
      MenuChromeBuilder::Build(*built.canvas, roots.popupsContainer->gameObject().GetSiblingIndex());
  built.mainView->playButton = chrome.playButton;
  built.luckyWheelButton = chrome.luckyWheelButton;
  NotificationCarouselBuilder::Build(chrome.display->inGameNotif->gameObject(), *services);
  LanguageChangeService::Redraw().notificationCarousel = [] { InGameNotificationService::Create(); };
  // The new-location sequence's names and buttons lie over the screens and the chrome.
  SplashSequenceBuilder::Build(*built.canvas, *background, roots.screensContainer->gameObject(),
                              roots.popupsContainer->gameObject().GetSiblingIndex());
  LevelCompleteViewBuilder::Build(&roots.popupsContainer->gameObject());
  TutorialsBuilder::Build(*services, roots.popupsContainer->gameObject(), *built.gameplayView);
  WorldMapBuilder::Build(roots.popupsContainer->gameObject());
  ProgressPopupBuilder::Build(roots.popupsContainer->gameObject());
  ProgressPopupBuilder::BuildLocationPopup(roots.popupsContainer->gameObject());
  ShopPopupBuilder::Build(roots.popupsContainer->gameObject());
  NoAdsDiscountPopupBuilder::Build(roots.popupsContainer->gameObject());
  AdsControlBuilder::Build(roots.popupsContainer->gameObject());
  MenuPopupsBuilder::Build(roots.popupsContainer->gameObject(), roots.popupsContainer2->gameObject());
  // The brilliance sun sits in the chrome's header, but above the first popup layer: a finished
  // level's popup collects the points into it.
  SunAnimationView* sun = BrillianceEffectBuilder::BuildSunView(built.canvas, {570, 1800});
  sun->gameObject().SetSiblingIndex(roots.popupsContainer2->gameObject().GetSiblingIndex());
  chrome.display->brilliance = sun;
  LanguageChangeService::Redraw().brilliance = [] { MenuDisplayUtility::UpdateBrilliance(); };
  // The wallet shows the balance on the chrome's gold counter and flies its gems into its coin.
  Wallet* wallet = WalletBuilder::Build(*services, *built.canvas);
  wallet->coinAmountText = chrome.coinAmountText;
  wallet->CoinIconTransform = chrome.coinIcon;
  EconomyPopupsBuilder::Build(*services, &roots.popupsContainer->gameObject(), chrome.actions);
  ToastBuilder::Build(*built.canvas);
  built.navigation = roots.navigation;
  built.roots = roots;
  built.navigation->Initialize(roots.Roots());
  return built;
}
