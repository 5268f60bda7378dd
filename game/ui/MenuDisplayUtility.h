#pragma once
// The menu chrome that stays above every screen and popup: the header (settings, back and sign-in
// buttons, the gold counter and the brilliance total), the logos and titles, the level names, the
// play, challenge, multiplayer and progress buttons, the lucky-wheel, quest and shop icons, the frame
// of the notification carousel, the frame of the level progress path, and the daily-challenge card
// with its countdown. Each screen or popup applies its display mode when it opens; every applied mode
// is pushed onto a short list of back steps, so a popup's back can re-apply the mode before it.
//
// The modes are reached through the class (`MenuDisplayUtility::MainMenu()`); they act on the scene's
// chrome when there is one and are remembered as the current mode either way. Main thread only; the
// remembered mode is cleared by the process reset.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/TimeSpan.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RoutineHandle.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/core/AlphaController.h"
#include "game/core/BrindleSingleton.h"
#include "game/services/SunAnimationView.h"

class MenuDisplayUtility : public BrindleSingleton<MenuDisplayUtility> {
 public:
  enum class DisplayMode : std::int32_t {
    None,
    MainMenu,
    EndGame,
    Quest,
    GamePlay,
    LevelFinished,
    ProgressPopup,
    Shop,
    ChallengePopup,
    ChallengeInterPopup,
    BrilliancePopup,
    WorldMap,
    MultiplayerPopup,
    // Not a display of its own: the level-end sun counting up, remembered as the last step applied.
    CollectBrilliance,
  };

  MenuDisplayUtility() = default;
  MenuDisplayUtility(const MenuDisplayUtility&) = default;

  // Scene data.
  engine::Ref<engine::Text> logoText, logoText2, logoText3;
  engine::Ref<engine::RectTransform> leftXHiddenPosition, leftXPosition;
  engine::Ref<engine::Button> backButton, settingsButton, signInButton, progressButton;
  engine::Ref<AlphaController> progressAlpha;
  engine::Ref<engine::Text> winText, multiplayerText, brillianceText, shopText;
  engine::Ref<engine::GameObject> challengeLevelName;
  engine::Ref<engine::Text> challengeLevelNameText;
  engine::Ref<engine::Text> levelNameText, levelNameText2, levelNameText3;
  engine::Ref<engine::CanvasGroup> logo;
  // The sun with the brilliance total.
  engine::Ref<SunAnimationView> brilliance;
  engine::Ref<engine::CanvasGroup> playButton;
  engine::Ref<engine::RectTransform> inGameNotif;
  engine::Ref<engine::CanvasGroup> multiplayerButton, challengeButton;
  engine::Ref<engine::CanvasGroup> all, header, body, gameProgress;
  engine::Ref<engine::RectTransform> smallLogo;
  engine::Ref<engine::GameObject> dayChallengeIcon, nightChallengeIcon;
  engine::Ref<engine::Text> challengeNameText, timerText;
  engine::Ref<engine::GameObject> challengeDisabled;
  engine::Ref<engine::CanvasGroup> luckyWheelIcon, questIcon;
  engine::Ref<engine::GameObject> shopIcon;
  engine::Ref<engine::RectTransform> questAnti, quest;
  engine::Ref<engine::GameObject> upperButtons, endGameButtons;
  engine::Ref<engine::RectTransform> gift;
  std::vector<engine::Ref<engine::GameObject>> adminbuttons;
  engine::Ref<engine::GameObject> reportButton;

  // Display modes.
  static void MainMenu();
  static void EndGame(bool back);
  static void Quest();
  static void GamePlay();
  static void LevelFinished(bool hideLogo);
  static void ProgressPopup();
  static void Shop();
  static void ChallengePopup();
  static void ChallengeInterPopup();
  static void BrilliancePopup();
  static void WorldMap();
  static void MultiplayerPopup();

  // Back steps and gift mode.
  static void AddStep(std::function<void()> action);
  static void Revert(bool invoke);
  static void GiftModeOn();
  static void GiftModeOff();
  // The number of back steps held.
  static int StepCount();

  // Single widgets.
  static void ShowBack();
  static void HideBack();
  static bool IsBackVisible();
  static void ShowLogo(float time = 0.2f);
  static void HideLogo(float time);
  static void ShowLevel();
  static void HideHeader();
  static void ShowHeader();
  static void HideAll();
  static void ShowAll();
  static void RemoveSignIn();
  static void AdminButtonsOn();
  static void AdminButtonsOff();
  static void ShowBrilliance();
  static void HideBrilliance();
  static void UpdateBrilliance();
  // The brilliance of a won level: the whole chrome shows again and the sun counts up the points
  // the level-complete panel has already stored; it pays nothing.
  static void CollectBrilliance(int reward);
  static void SetLevelName();
  static void SetChallenges();
  static void StopTweens();

  // The last mode applied.
  static DisplayMode CurrentMode();
  // The countdown's text for the time left: "HH:MM:SS" with the days counted into the hours; a time
  // already past shows "00:00:00".
  static std::string FormatCountdown(engine::TimeSpan left);

 protected:
  void Awake() override;
  void Start() override;
  void OnEnable() override;
  void OnDestroy() override;
  void VisitRefs(engine::RefVisitor& v) override {
    BrindleSingleton::VisitRefs(v);
    v(logoText, logoText2, logoText3, leftXHiddenPosition, leftXPosition, backButton, settingsButton, signInButton,
      progressButton, progressAlpha, winText, multiplayerText, brillianceText, shopText, challengeLevelName,
      challengeLevelNameText, levelNameText, levelNameText2, levelNameText3, logo, brilliance);
    v(playButton, inGameNotif, multiplayerButton, challengeButton, all, header, body,
      gameProgress, smallLogo, dayChallengeIcon, nightChallengeIcon, challengeNameText, timerText, challengeDisabled,
      luckyWheelIcon, questIcon, shopIcon, questAnti, quest, upperButtons, endGameButtons);
    v(gift, adminbuttons, reportButton);
  }

 private:
  void ShowMenuFamily();
  void ApplyMainMenu();
  void ApplyEndGame(bool back);
  void ApplyQuest();
  void ApplyGamePlay();
  void ApplyLevelFinished(bool hideLogo);
  void ApplyPopup(DisplayMode mode);
  void Push(std::function<void()> action);
  void DoRevert(bool invoke);
  void DoGiftModeOff();
  void DoShowLogo(float time);
  void DoHideLogo(float time);
  void KillLogoTweens();
  // Kills every tween of the list (one that fails to stop is let go) and empties it.
  static void KillAll(std::vector<std::shared_ptr<engine::Tween>>& tweens);
  void DoSetLevelName();
  void DoSetChallenges();
  void DoStopTweens();
  void QuestSwap();
  void SunShow();
  void SunHide();
  void SetAdmin(bool on);
  void MoveBack(bool visible);
  void MoveSettings(bool visible);
  void SignInTo(float y);
  void Track(std::shared_ptr<engine::Tween> tween);
  engine::Routine CountdownRoutine(engine::DateTime expiry);

  std::vector<std::shared_ptr<engine::Tween>> tweeners;
  // The logo's running show or hide: the next one replaces it.
  std::vector<std::shared_ptr<engine::Tween>> logoTweens;
  bool isGiftMode = false;
  engine::RoutineHandle challengeTimerRoutine;
  std::vector<std::function<void()>> steps;
  bool isQuest = false;
  // Counts the sun's hidings: a quest swap still running when a later mode hides the sun leaves it hidden.
  unsigned sunHides = 0;
  bool listening = false;
  engine::EventHandle languageHandle{}, levelHandle{};
};
