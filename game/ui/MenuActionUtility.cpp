/*
 * Connects the menu buttons to static handlers and carries out what each press does. Start
 * registers the handlers and keeps every handle so that OnDestroy can take them off again.
 * Handlers that act return early while MenuLocked is set, or call one that does. Being static,
 * they look up the live instance when they need its buttons, timers or recorded presses. The ways
 * into a game, whether by challenge, single play, mini game or quiz, all end in StartMode.
 */
#include "game/ui/MenuActionUtility.h"

#include <cstdint>
#include <exception>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/scene/Scene.h"
#include "game/config/AB.h"
#include "game/config/Expeditions.h"
#include "game/config/GemConfig.h"
#include "game/core/DescriptiveError.h"
#include "game/economy/ButterflyGiftService.h"
#include "game/economy/FreeGoldConfig.h"
#include "game/economy/HundoRewardedPopupView.h"
#include "game/economy/LuckyWheelPopupView.h"
#include "game/economy/QuestPopupView.h"
#include "game/economy/QuestService.h"
#include "game/economy/SackView.h"
#include "game/economy/Wallet.h"
#include "game/services/SunAnimationView.h"
#include "game/core/AudioService.h"
#include "game/core/UINavigation.h"
#include "game/services/RegisterPopupView.h"
#include "game/economy/ShopPopupView.h"
#include "game/gameplay/Bootstrap.h"
#include "game/gameplay/GameplayNavigation.h"
#include "game/modes/DailyChallengesData.h"
#include "game/storage/LSh.h"
#include "game/gameplay/GameplayView.h"
#include "game/ui/InGameProgressService.h"
#include "game/ui/MenuDisplayUtility.h"
#include "game/ui/ProgressPopupView.h"
#include "game/ui/SettingsPopupView.h"
#if LORVANE_DEVELOPER
#include "game/ui/developer/AdminPopupView.h"
#endif
#include "game/ui/SplashView.h"

bool MenuActionUtility::MenuLocked = false;
bool MenuActionUtility::MiniGameAvailable = false;

namespace {

const bool kResetHooked = engine::OnProcessReset([] {
  MenuActionUtility::MenuLocked = false;
  MenuActionUtility::MiniGameAvailable = false;
});

void Click() {
  // Without an audio service the click is silent and the handler carries on.
  if (auto* audio = AudioService::FindInstance()) audio->PlaySound(AudioId::NewClick);
}

// The quest screen keeps the header clear: the sun goes at once and the logo within 0.2 s.
void HideSunAndLogo() {
  if (auto* sun = engine::FindObjectOfType<SunAnimationView>()) sun->HideImmediate();
  MenuDisplayUtility::HideLogo(0.2f);
}

void StartMode(GameMode mode) {
  // Stored before the screen change, so whatever reads the mode while the gameplay screen opens
  // finds the new one.
  Bootstrap::GameMode = mode;
  GameplayNavigation::CloseAllPopups();
  GameplayNavigation::ToScreen<GameplayView>();
  Click();
}

}  // namespace

void MenuActionUtility::Listen(const engine::Ref<engine::Button>& button, void (*handler)()) {
  // A button left unset in the scene is skipped, so a menu may lack some of them.
  if (!button) return;
  listeners.emplace_back(button, button->onClick().Add([handler] { handler(); }));
}

void MenuActionUtility::Start() {
  // The lock is static and outlives the instance, so a new menu clears it; one left set would
  // silence the new buttons.
  MenuLocked = false;
  BrindleSingleton::Start();
  Listen(backButton, &Back);
  Listen(playButton, &Progress);
  Listen(progressButton, &ProgressPopup);
  Listen(settingsButton, &SettingsPopup);
  Listen(signInButton, &SignInPopup);
  Listen(challengeButton, &ChallengeGame);
  for (const auto& button : adminButtons) {
    if (!button) continue;
    // The name is copied into the handler, which therefore does not need the button again when it
    // runs.
    const std::string name = button->gameObject().name();
    listeners.emplace_back(button, button->onClick().Add([name] { Admin(name); }));
  }
  Listen(collectButterflyGiftButton, &CollectButterflyGift);
  Listen(luckyWheelButton, &LuckyWheelPopup);
  Listen(questButton, &Quest);
  Listen(questButton2, &Quest2);
  Listen(reportButton, &Report);
  Listen(shopButton, &Shop);
  Listen(challengeMenuButton, &ChallengeMenu);
  clickedAdminButtons.clear();
  adminUnlocked = false;
  StartRoutine(ShowChallengeButtonRoutine());
}

void MenuActionUtility::OnDestroy() {
  // Removes only the handlers added here and leaves other listeners on the button. A button
  // already destroyed is passed over.
  for (auto& [button, handle] : listeners)
    if (button) button->onClick().Remove(handle);
  listeners.clear();
}

engine::Routine MenuActionUtility::ShowChallengeButtonRoutine() {
  co_await WaitForGameLoad(0);
  bool expeditions = false;
  // If the test cannot be read, expeditions stays false, so the plain challenge button shows and
  // the challenge menu button is hidden. The two are always set to opposite states.
  try {
    expeditions = AB::IsOn<Expeditions>();
  } catch (const std::exception&) {
  }
  if (challengeButton) challengeButton->gameObject().SetActive(!expeditions);
  if (challengeMenuButton) challengeMenuButton->gameObject().SetActive(expeditions);
}

void MenuActionUtility::Back() {
  if (MenuLocked) return;
  if (UINavigation* navigation = UINavigation::FindInstance()) navigation->OnBackClick();
}

void MenuActionUtility::Progress() {
  if (MenuLocked) return;
  if (auto* path = InGameProgressService::FindInstance()) path->Continue();
}

void MenuActionUtility::SignInPopup() {
  if (MenuLocked) return;
  if (UINavigation* navigation = UINavigation::FindInstance()) {
    // Earlier popups are closed first, so the register popup does not open on top of them.
    navigation->CloseAllPopups();
    navigation->OpenPopup<RegisterPopupView>();
  }
  Click();
}

void MenuActionUtility::ProgressPopup() {
  if (MenuLocked) return;
  UINavigation* navigation = UINavigation::FindInstance();
  if (!navigation) return;
  navigation->CloseAllPopups();
  navigation->OpenPopup<ProgressPopupView>();
  Click();
}

// The challenge hub and the word report come with their own screens; until then their buttons do
// nothing. The quest's plain button does nothing by design.
void MenuActionUtility::SettingsPopup() {
  if (MenuLocked) return;
  if (UINavigation* navigation = UINavigation::FindInstance()) {
    navigation->CloseAllPopups();
    navigation->OpenPopup<SettingsPopupView>();
  }
  Click();
}
void MenuActionUtility::ChallengeGame() {
  if (MenuLocked) return;
  // No current challenge only after the device clock went back; a won one is not played again.
  const std::optional<Challenge> challenge = DailyChallengesData::CurrentChallenge();
  if (!challenge || challenge->IsWon) return;
  // The active challenge gets its own copy, since the local one ends with this call. It is stored
  // before StartMode opens the gameplay screen.
  LSh::SetActiveChallenge(std::make_shared<Challenge>(*challenge));
  // After a first win the intermission popup stands before each game; it comes with the challenge
  // hub, and until then the game opens at once.
  StartMode(GameMode::Challenge);
}
// The challenge hub comes with the expeditions; until then its button starts today's daily challenge.
void MenuActionUtility::ChallengeMenu() { ChallengeGame(); }
void MenuActionUtility::Quest() {}
void MenuActionUtility::Report() {}
void MenuActionUtility::Shop() {
  if (MenuLocked) return;
  UINavigation* navigation = UINavigation::FindInstance();
  if (!navigation) return;
  // The same button opens and closes the shop. The active check matters because a popup object can
  // exist while it is hidden.
  if (ShopPopupView* shop = navigation->GetPopup<ShopPopupView>(); shop && shop->gameObject().activeSelf()) {
    Back();  // the shop's own button closes it
    return;
  }
  // Over the level-complete popup the press is dropped without a sound, because this check comes
  // before Click.
  if (IGamePopupView* top = navigation->CurrentPopup(); top && top->ViewId() == "LevelCompleteView") return;
  Click();
  navigation->OpenPopup<ShopPopupView>();
}

void MenuActionUtility::Admin(const std::string& name) {
  if (MenuLocked) return;
  UINavigation* navigation = UINavigation::FindInstance();
  // A press made while a popup is open is neither recorded nor counted towards the sequence.
  if (navigation && navigation->IsAnyPopupOpen()) return;
  if (navigation) navigation->CloseAllPopups();
  MenuActionUtility* self = FindInstance();
  if (!self) return;
  // Presses are recorded in every build; only developer builds compare them with the code.
  self->clickedAdminButtons.push_back(name);
#if LORVANE_DEVELOPER
  // The first letters of the last 11 targets pressed; the sequence is never logged.
  std::string typed;
  const auto& pressed = self->clickedAdminButtons;
  // Starts so that at most 11 presses are read: after 13 presses it begins at index 2, after 4 at
  // index 0. The size is compared before subtracting because an unsigned difference would wrap
  // round.
  for (std::size_t i = pressed.size() > 11 ? pressed.size() - 11 : 0; i < pressed.size(); ++i)
    if (!pressed[i].empty()) typed += pressed[i][0];
  // Once unlocked, any single press opens the admin popup until Start resets the flag.
  if (typed != LORVANE_ADMIN_CODE && !self->adminUnlocked) return;
  self->adminUnlocked = true;
  // Emptied after each opening, so old presses do not run into the next sequence.
  self->clickedAdminButtons.clear();
  if (navigation) navigation->OpenPopup<AdminPopupView>();
#endif
}

void MenuActionUtility::LuckyWheelPopup() {
  if (MenuLocked) return;
  // Played before the navigation is looked up, so the press is heard even if nothing can open.
  Click();
  UINavigation* navigation = UINavigation::FindInstance();
  if (!navigation) return;
  try {
    if (FreeGoldConfig::HasSpin()) {
      // Handed over before the popup opens, so the button is already in place when the popup
      // starts.
      if (MenuActionUtility* self = FindInstance()) LuckyWheelPopupView::Button = self->luckyWheelButton;
      navigation->CloseAllPopups();
      navigation->OpenPopup<LuckyWheelPopupView>();
    } else {
      navigation->OpenPopup<HundoRewardedPopupView>();
    }
  } catch (const std::out_of_range&) {
    // An out_of_range is expected when the scene has no such popup, so it gets a plain info line;
    // other exceptions go to the error log.
    engine::Log::Info("No free-gold popup in the scene to open");
  } catch (...) {
    DescriptiveError::Log(std::current_exception(), "MenuActionUtility.LuckyWheelPopup");
  }
}

void MenuActionUtility::CollectButterflyGift() {
  if (MenuLocked) return;
  // Nothing is collected when no gift service exists, but the click still sounds.
  if (ButterflyGiftService* gift = ButterflyGiftService::FindInstance()) gift->GiveRewards();
  Click();
}

void MenuActionUtility::Quest2() {
  if (MenuLocked) return;
  UINavigation* navigation = UINavigation::FindInstance();
  if (!navigation) return;
  try {
    // The result decides the whole path: true means a reward was given by this call, so it must be
    // paid here; false leads to the quest screen.
    if (QuestService::GiveRewards()) {
      // The day's reward is paid as it is given; the sack only shows it.
      const std::int32_t amount = GemConfig::DailyQuestRewardAmount();
      Wallet::StoreEarnedGold(amount);
      // The sack reads static fields, so they are set before it opens. RewardAmount is the same
      // value that was just added to the wallet.
      SackView::RewardAmount = amount;
      SackView::IsMain = false;
      navigation->OpenPopup<SackView>();
      // Leaves before the code at the end, so the sun, the logo and the background stay as they
      // are behind the sack.
      return;
    }
    navigation->CloseAllPopups();
    navigation->OpenPopup<QuestPopupView>();
  } catch (const std::out_of_range&) {
    engine::Log::Info("No quest popup in the scene to open");
    return;
  } catch (...) {
    DescriptiveError::Log(std::current_exception(), "MenuActionUtility.Quest2");
    // Returns like the case above, so the menu is not cleared for a quest screen that failed to
    // open.
    return;
  }
  // Hides both now and again 0.2 s later, which also catches a sun or logo that was brought back
  // in between. The second pass needs a live instance to run its timer.
  HideSunAndLogo();
  SplashView::SwitchToMain();
  if (MenuActionUtility* self = FindInstance())
    self->DoAfterWait(0.2f, [] { HideSunAndLogo(); });
}

void MenuActionUtility::Play() {
  // The lock applies to calls from the progress path as well as to button presses, so no level
  // starts while it is set.
  if (MenuLocked) return;
  StartMode(GameMode::SinglePlayer);
}

void MenuActionUtility::MiniGame() {
  if (MenuLocked) return;
  StartMode(GameMode::MiniGame);
}

void MenuActionUtility::GrammarQuiz() {
  if (MenuLocked) return;
  StartMode(GameMode::GrammarQuiz);
}
