#include "game/ui/MenuActionUtility.h"

#include <exception>

#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "game/config/AB.h"
#include "game/config/Expeditions.h"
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

bool MenuActionUtility::MenuLocked = false;
bool MenuActionUtility::MiniGameAvailable = false;

namespace {

const bool kResetHooked = engine::OnProcessReset([] {
  MenuActionUtility::MenuLocked = false;
  MenuActionUtility::MiniGameAvailable = false;
});

void Click() {
  if (auto* audio = AudioService::FindInstance()) audio->PlaySound(AudioId::NewClick);
}

void StartMode(GameMode mode) {
  Bootstrap::GameMode = mode;
  GameplayNavigation::CloseAllPopups();
  GameplayNavigation::ToScreen<GameplayView>();
  Click();
}

}  // namespace

void MenuActionUtility::Listen(const engine::Ref<engine::Button>& button, void (*handler)()) {
  if (!button) return;
  listeners.emplace_back(button, button->onClick().Add([handler] { handler(); }));
}

void MenuActionUtility::Start() {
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
  for (auto& [button, handle] : listeners)
    if (button) button->onClick().Remove(handle);
  listeners.clear();
}

engine::Routine MenuActionUtility::ShowChallengeButtonRoutine() {
  co_await WaitForGameLoad(0);
  bool expeditions = false;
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
    navigation->CloseAllPopups();
    navigation->OpenPopup<RegisterPopupView>();
  }
  Click();
}

// The progress popup, the settings, the challenge hub, the butterfly gift, the quest and the word
// report come with their own screens; until then their buttons do nothing.
void MenuActionUtility::ProgressPopup() {}
void MenuActionUtility::SettingsPopup() {}
void MenuActionUtility::ChallengeGame() {
  if (MenuLocked) return;
  // No current challenge only after the device clock went back; a won one is not played again.
  const std::optional<Challenge> challenge = DailyChallengesData::CurrentChallenge();
  if (!challenge || challenge->IsWon) return;
  LSh::SetActiveChallenge(std::make_shared<Challenge>(*challenge));
  // After a first win the intermission popup stands before each game; it comes with the challenge
  // hub, and until then the game opens at once.
  StartMode(GameMode::Challenge);
}
// The challenge hub comes with the expeditions; until then its button starts today's daily challenge.
void MenuActionUtility::ChallengeMenu() { ChallengeGame(); }
void MenuActionUtility::CollectButterflyGift() {}
void MenuActionUtility::Quest() {}
void MenuActionUtility::Quest2() {}
void MenuActionUtility::Report() {}
void MenuActionUtility::Shop() {
  if (MenuLocked) return;
  UINavigation* navigation = UINavigation::FindInstance();
  if (!navigation) return;
  if (ShopPopupView* shop = navigation->GetPopup<ShopPopupView>(); shop && shop->gameObject().activeSelf()) {
    Back();  // the shop's own button closes it
    return;
  }
  if (IGamePopupView* top = navigation->CurrentPopup(); top && top->ViewId() == "LevelCompleteView") return;
  Click();
  navigation->OpenPopup<ShopPopupView>();
}

void MenuActionUtility::Admin(const std::string& name) {
  if (MenuLocked) return;
  UINavigation* navigation = UINavigation::FindInstance();
  if (navigation && navigation->IsAnyPopupOpen()) return;
  if (navigation) navigation->CloseAllPopups();
  if (MenuActionUtility* self = FindInstance()) {
    self->clickedAdminButtons.push_back(name);
    // The admin popup, and the access code that opens it, come with the admin tools.
  }
}

void MenuActionUtility::LuckyWheelPopup() {
  if (MenuLocked) return;
  engine::Log::Info("Lucky wheel offered");
  Click();
}

void MenuActionUtility::Play() {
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
