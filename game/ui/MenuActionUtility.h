#pragma once
// The click handlers of every menu button, a lock that silences them all while the progress path
// pays a gift, and the hidden tap sequence of the admin targets. The play button does not start a
// level itself: it asks the progress path to go on, which starts the level, the mini game or the
// grammar quiz through Play, MiniGame and GrammarQuiz.
//
// A button whose screen or popup is not in the game yet does nothing (no sound, no message). Main
// thread only; MenuLocked and MiniGameAvailable are cleared by the process reset.
#include <string>
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/ui/Button.h"
#include "game/core/BrindleSingleton.h"

class MenuActionUtility : public BrindleSingleton<MenuActionUtility> {
 public:
  MenuActionUtility() = default;
  MenuActionUtility(const MenuActionUtility&) = default;

  // While set, every handler returns at once.
  static bool MenuLocked;
  // Whether the mini game can be played; until it can, the path plays a mini-game node as its level.
  static bool MiniGameAvailable;

  // Scene data.
  std::vector<engine::Ref<engine::Button>> adminButtons;
  engine::Ref<engine::Button> backButton, playButton, challengeButton, challengeMenuButton, progressButton,
      signInButton, settingsButton, shopButton, collectButterflyGiftButton, luckyWheelButton, questButton,
      questButton2, reportButton;

  static void Back();
  static void Progress();
  static void ProgressPopup();
  static void SettingsPopup();
  static void SignInPopup();
  static void ChallengeGame();
  static void ChallengeMenu();
  // The admin target `name` was pressed.
  static void Admin(const std::string& name);
  static void CollectButterflyGift();
  // With a spin left, the lucky wheel out of the menu's lucky-wheel button (every popup closes
  // first); else the rewarded-gold popup over whatever is open. Plays "NewClick".
  static void LuckyWheelPopup();
  static void Quest();
  // The day's quest reward when it is due (paid at once, shown by the sack), else the quest screen.
  static void Quest2();
  static void Report();
  static void Shop();
  // Single play; closes every popup and goes to the gameplay screen.
  static void Play();
  static void MiniGame();
  static void GrammarQuiz();

  // The admin presses recorded so far.
  const std::vector<std::string>& ClickedAdminButtons() const { return clickedAdminButtons; }

 protected:
  void Start() override;
  void OnDestroy() override;
  void VisitRefs(engine::RefVisitor& v) override {
    BrindleSingleton::VisitRefs(v);
    v(adminButtons, backButton, playButton, challengeButton, challengeMenuButton, progressButton, signInButton,
      settingsButton, shopButton, collectButterflyGiftButton, luckyWheelButton, questButton, questButton2,
      reportButton);
  }

 private:
  engine::Routine ShowChallengeButtonRoutine();
  void Listen(const engine::Ref<engine::Button>& button, void (*handler)());

  std::vector<std::string> clickedAdminButtons;
  bool adminUnlocked = false;  // read by developer builds only
  std::vector<std::pair<engine::Ref<engine::Button>, engine::EventHandle>> listeners;
};
