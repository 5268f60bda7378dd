/*
 * Shows the state of a challenge run and offers the ways on that its record allows. Enabling the
 * popup takes the active challenge, draws everything invisible and starts a chain of routines: the
 * title and logo come first, then the stars, then either the result and an ad or a short wait, and
 * the buttons last. The record's TargetInterCount and IsWon choose the buttons. Ad answers and
 * tween callbacks can arrive after the popup has closed, so they hold a weak reference and check
 * that the view is still active before they start a routine on it.
 */
#include "game/modes/ChallengeInterPopupView.h"

#include <exception>
#include <string>

#include "engine/core/ProcessState.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Waits.h"
#include "engine/tween/Tweens.h"
#include "game/modes/ChallengeViewParts.h"
#include "game/ads/AdsService.h"
#include "game/config/AB.h"
#include "game/config/Expeditions.h"
#include "game/core/AudioService.h"
#include "game/gameplay/Bootstrap.h"
#include "game/gameplay/GameplayNavigation.h"
#include "game/gameplay/GameplayView.h"
#include "game/localisation/TextLocalisation.h"
#include "game/modes/ChallengeNavigation.h"
#include "game/modes/DailyChallengesData.h"
#include "game/modes/MultiplayerBoxView.h"
#include "game/storage/LS.h"
#include "game/storage/LSh.h"
#include "game/storage/SKe.h"
#include "game/tracking/Tracking.h"
#include "game/ui/MainView.h"
#include "game/ui/MenuActionUtility.h"
#include "game/ui/MenuDisplayUtility.h"
#include "game/ui/SplashView.h"

bool ChallengeInterPopupView::IsGameEnd = false;

namespace {
using namespace ChallengeViewParts;

// The flag is static and outlives a scene, so a process reset has to put it back to false by hand;
// initialising this constant registers that handler at start-up.
const bool kResetHooked = engine::OnProcessReset([] { ChallengeInterPopupView::IsGameEnd = false; });

// This helper and the two below do nothing when their reference is empty, so callers need no check
// of their own.
void Alpha(const engine::Ref<engine::CanvasGroup>& group, float alpha) {
  if (engine::CanvasGroup* g = group.Get()) g->SetAlpha(alpha);
}
void FadeIn(const engine::Ref<engine::CanvasGroup>& group, float seconds) {
  if (engine::CanvasGroup* g = group.Get()) engine::Tweens::Fade(*g, 1.f, seconds);
}
void Show(const engine::Ref<engine::Button>& button, bool on) {
  if (engine::Button* b = button.Get()) b->gameObject().SetActive(on);
}
// The record's own save: an expedition under its key, a daily challenge in the day's list.
void Save(const std::shared_ptr<Challenge>& record) {
  if (record->IsExpedition)
    LS::Set(SKe::CurrentExpedition, std::optional<Challenge>(*record));
  else
    DailyChallengesData::SaveDailyChallenge(record);
}
}  // namespace

void ChallengeInterPopupView::Open() {
  UINavigation* navigation = GameplayNavigation::Navigation();
  if (ChallengeNavigation::Has<ChallengeInterPopupView>(navigation)) navigation->OpenPopup<ChallengeInterPopupView>();
}

void ChallengeInterPopupView::OnEnable() {
  PopupView::OnEnable();
  HideVersusHeader();
  challenge = LSh::ActiveChallenge;
  MenuDisplayUtility::ChallengeInterPopup();
  SplashView::Shade();
  Draw();
  ChallengeViewParts::Listen(listeners, this, nextButton, &ChallengeInterPopupView::NextGame);
  ChallengeViewParts::Listen(listeners, this, watchAdsButton, &ChallengeInterPopupView::WatchAdsBeforeGame);
  ChallengeViewParts::Listen(listeners, this, mainMenuButton, &ChallengeInterPopupView::Menu);
  ChallengeViewParts::Listen(listeners, this, expeditionsButton1, &ChallengeInterPopupView::Challenges);
  ChallengeViewParts::Listen(listeners, this, expeditionsButton2, &ChallengeInterPopupView::Challenges);
  // The rewarded video is requested early, while the popup is still animating, because its button
  // appears only after the title, the stars and any interstitial.
  if (challenge && challenge->TargetInterCount > 0) AdsService::LoadRewardedAd();
  Sound(AudioId::NewFantasyClick2);
}

void ChallengeInterPopupView::OnDisable() {
  SplashView::Unshade();
  ChallengeViewParts::Unlisten(listeners);
  StopAllRoutines();
  PopupView::OnDisable();
}

// Puts every animated element at the start of its animation: scale 0 for the logos, alpha 0 for
// texts and groups. The routines only animate towards 1, so without this a reopened popup would
// show its last state at once.
void ChallengeInterPopupView::Reset() {
  if (engine::GameObject* logo = challengeLogo.Get()) logo->transform().SetLocalScale({0.f, 0.f});
  if (engine::GameObject* logo = expLogo.Get()) logo->transform().SetLocalScale({0.f, 0.f});
  if (engine::Text* title = titleText.Get()) title->SetColor(engine::Color::white.WithAlpha(0.f));
  TextAlpha(winText, 0.f);
  TextAlpha(watchText, 0.f);
  TextAlpha(explanationText, 0.f);
  for (const auto* group : {&starsAlpha, &nextButtonAlpha, &watchAdsButtonAlpha, &mainMenuButtonAlpha,
                            &expeditionsButton1Alpha, &expeditionsButton2Alpha})
    Alpha(*group, 0.f);
  for (const auto& ref : stars)
    if (engine::GameObject* star = ref.Get()) star->SetActive(false);
  // A button takes taps only once its path has shown it.
  for (const auto* button : {&nextButton, &watchAdsButton, &mainMenuButton, &expeditionsButton1, &expeditionsButton2})
    Show(*button, false);
}

void ChallengeInterPopupView::SetNextText() {
  if (!challenge) return;
  // A run counts as under way after a won game or when either video count is above zero. A record
  // with no won last game and both counts at 0 gets the start label.
  const bool next = challenge->IsWonLastGame || challenge->TargetInterCount > 0 || challenge->InterCount > 0;
  if (engine::Text* label = nextText.Get()) label->SetText(TextOr(next ? TextNames::NextText : TextNames::StartText));
}

void ChallengeInterPopupView::Draw() {
  Reset();
  if (!challenge) return;
  if (engine::Text* result = winText.Get())
    result->SetText(TextOr(challenge->IsWonLastGame ? TextNames::multitext38 : TextNames::multitext39, true));
  if (engine::Text* title = titleText.Get()) {
    std::string name = challenge->Name();
    if (challenge->IsExpedition) {
      name = TextOr(TextNames::ccExpeditionName);
      for (const std::string token : {"{location}", "{Location}"})
        for (std::size_t at = name.find(token); at != std::string::npos; at = name.find(token, at + 1))
          name.replace(at, token.size(), challenge->Name());
    }
    title->SetText(name);
  }
  SetNextText();
  StartRoutine(ElementRoutine());
  if (engine::Text* explanation = explanationText.Get()) {
    std::string line = TextOr(TextNames::ingame203);
    const std::string games = std::to_string(challenge->TotalLevelNumber);
    // Each digit 3 in the translated sentence stands for the number of games and is replaced by
    // the record's own. The search resumes behind the inserted text, so a total of 13 does not
    // have its own 3 replaced again and again.
    for (std::size_t at = line.find('3'); at != std::string::npos; at = line.find('3', at + games.size()))
      line.replace(at, 1, games);
    explanation->SetText(line);
  }
  for (std::size_t i = 0; i < startContainers.size(); ++i)
    if (engine::GameObject* slot = startContainers[i].Get())
      slot->SetActive(static_cast<int>(i) < challenge->TotalLevelNumber);
}

// Plays the opening in fixed steps: title, logo after 0.2 seconds, stars 0.5 seconds later. It
// ends by handing over to ButtonsRoutine, directly for the gate and through the ad's answer after
// a game.
engine::Routine ChallengeInterPopupView::ElementRoutine() {
  FadeText(titleText, 1.f);
  co_await engine::WaitForSeconds(0.2f);
  const bool expedition = challenge && challenge->IsExpedition;
  if (engine::GameObject* logo = challengeLogo.Get()) {
    logo->SetActive(!expedition);
    if (!expedition) engine::Tweens::Scale(logo->transform(), 1.f, 1.f);
  }
  if (engine::GameObject* logo = expLogo.Get(); logo && expedition) engine::Tweens::Scale(logo->transform(), 1.f, 1.f);
  co_await engine::WaitForSeconds(0.5f);
  if (engine::CanvasGroup* group = starsAlpha.Get()) {
    engine::Ref<ChallengeInterPopupView> self(this);
    // The stars pop in only when their group is fully visible, so StarRoutine starts from the end
    // of the fade and runs beside this routine.
    engine::Tweens::Fade(*group, 1.f, 1.f)->OnComplete([self] {
      if (ChallengeInterPopupView* view = self.Get(); view && view->gameObject().activeInHierarchy())
        view->StartRoutine(view->StarRoutine());
    });
  }
  if (challenge && !challenge->IsWon) FadeText(explanationText, 1.f);
  // Draw sets the result text in both cases, but only the end of a game fades it in; at the gate
  // it stays at alpha 0.
  if (IsGameEnd) {
    FadeText(winText, 1.f);
    co_await engine::WaitForSeconds(kAdAfterResultSeconds);
    // CurrentLevel is the next game to play, so one less is the number of games won. After a first
    // win it is 2 and the ad waits 1.2 + 0.5 = 1.7 seconds; after the third win it is 4 and the
    // wait is 2.7, which leaves more time for more stars.
    const int played = challenge ? challenge->CurrentLevel - 1 : 0;
    co_await engine::WaitForSeconds(static_cast<float>(played) * kAdPerGameSeconds);
    engine::Ref<ChallengeInterPopupView> self(this);
    // Whatever the answer, also a refusal of the ad gating, the way on follows.
    AdsService::ShowIntersitialAd(
        [self](AdViewResult) {
          if (ChallengeInterPopupView* view = self.Get(); view && view->gameObject().activeInHierarchy())
            view->StartRoutine(view->ButtonsRoutine());
        },
        AdsPlacement::ChallengeIntersititial);
  } else {
    co_await engine::WaitForSeconds(kGateButtonsSeconds);
    StartRoutine(ButtonsRoutine());
  }
}

engine::Routine ChallengeInterPopupView::StarRoutine() {
  if (!challenge) co_return;
  // The level divides the pause between stars below, and the lower bound of 1 keeps a record at
  // level 0 from dividing by zero.
  const int level = std::max(1, challenge->CurrentLevel);
  for (std::size_t i = 0; i < startContainers.size() && i < stars.size(); ++i) {
    // Star i belongs to game i + 1 and shows once that game lies behind the current level. At
    // level 3 the first two stars appear, 1.5 / 3 = 0.5 seconds apart; a won run shows them all.
    if (static_cast<int>(i) + 1 < challenge->CurrentLevel || challenge->IsWon) {
      if (engine::GameObject* star = stars[i].Get()) {
        star->SetActive(true);
        star->transform().SetLocalScale({0.f, 0.f});
        engine::Tweens::Scale(star->transform(), 1.f, 1.f);
      }
      co_await engine::WaitForSeconds(1.5f / static_cast<float>(level));
    }
  }
}

// Takes one of three paths. Owed videos come first, so the next game is not offered while any
// remain; then a won run, which has no next game; then the normal way on. In each path a button is
// activated before its group fades in, and the back button comes last.
engine::Routine ChallengeInterPopupView::ButtonsRoutine() {
  Show(expeditionsButton1, false);
  Show(expeditionsButton2, false);
  if (!challenge) co_return;
  const bool expeditions = ExpeditionsOn();
  if (challenge->TargetInterCount > 0) {
    FadeText(watchText, 1.f);
    co_await engine::WaitForSeconds(0.5f);
    Show(watchAdsButton, true);
    Show(nextButton, false);
    FadeIn(watchAdsButtonAlpha, 1.f);
    co_await engine::WaitForSeconds(0.5f);
    Show(mainMenuButton, true);
    FadeIn(mainMenuButtonAlpha, 1.f);
    MenuDisplayUtility::ShowBack();
  } else if (challenge->IsWon) {
    if (expeditions) {
      Show(expeditionsButton1, true);
      FadeIn(expeditionsButton1Alpha, 1.f);
      co_await engine::WaitForSeconds(0.5f);
    }
    Show(watchAdsButton, false);
    Show(nextButton, false);
    Show(mainMenuButton, true);
    FadeIn(mainMenuButtonAlpha, 1.f);
    MenuDisplayUtility::ShowBack();
  } else {
    co_await engine::WaitForSeconds(0.5f);
    Show(nextButton, true);
    Show(watchAdsButton, false);
    FadeIn(nextButtonAlpha, 1.f);
    if (expeditions) {
      co_await engine::WaitForSeconds(0.5f);
      Show(expeditionsButton2, true);
      FadeIn(expeditionsButton2Alpha, 1.f);
    }
    MenuDisplayUtility::ShowBack();
  }
}

void ChallengeInterPopupView::NextGame() {
  Bootstrap::GameMode = GameMode::Challenge;
  GameplayNavigation::CloseAllPopups();
  GameplayNavigation::ToScreen<GameplayView>();
  Sound(AudioId::NavigationForward);
}

// Changes the record in memory only; WatchAdsBeforeGame stores it right after. With 2 videos owed
// the first viewed one leaves 1 and returns false, the second leaves 0 and returns true.
bool ChallengeInterPopupView::CountVideo(Challenge& record, AdViewResult result) {
  if (result != AdViewResult::Viewed) return false;
  record.TargetInterCount -= 1;
  return record.TargetInterCount <= 0;
}

void ChallengeInterPopupView::WatchAdsBeforeGame() {
  engine::Ref<ChallengeInterPopupView> self(this);
  // The callback shares ownership of the record, so the count can still be lowered and stored when
  // the popup is gone before the video ends.
  std::shared_ptr<Challenge> record = challenge;
  AdsService::ShowRewardedAd(
      [self, record](AdViewResult result) {
        if (!record || result != AdViewResult::Viewed) return;
        // The watched video counts when it is answered, whatever became of the popup meanwhile.
        CountVideo(*record, result);
        Save(record);
        Tracking::TrackChallengeRewarded(*record);
        ChallengeInterPopupView* view = self.Get();
        // A popup reopened for another challenge holds a different record, and a video watched for
        // the old one must not start a game there.
        if (view && view->gameObject().activeInHierarchy() && view->challenge == record)
          view->StartRoutine(view->NextGameAfterAd());
      },
      AdsPlacement::ChallengeRewarded, true);
}

// The short wait moves the screen change out of the ad's callback. While videos are still owed
// nothing starts, and the popup stays open with its watch button.
engine::Routine ChallengeInterPopupView::NextGameAfterAd() {
  co_await engine::WaitForSeconds(0.01f);
  if (challenge && challenge->TargetInterCount <= 0) NextGame();
}

void ChallengeInterPopupView::Menu() {
  LSh::ResetActiveChallenge();
  Reset();
  // The base version is named on purpose: this class's own OnBackClick calls Menu when expeditions
  // are off, so an unqualified call would recurse without end.
  PopupView::OnBackClick();
  MenuDisplayUtility::MainMenu();
  IGameView* screen = GameplayNavigation::CurrentScreen();
  // The popup can also be opened over the main screen, as the gate before a game, and then no
  // screen change is needed.
  if (!screen || screen->ViewId() != MainView::ViewName) GameplayNavigation::ToScreen<MainView>();
  SplashView::SwitchToMain();
  Sound(AudioId::NewPopupClose2);
}

void ChallengeInterPopupView::Challenges() {
  GameplayNavigation::CloseAllPopups();
  LSh::ResetActiveChallenge();
  Reset();
  SplashView::SwitchToMain();
  Sound(AudioId::NewPopupClose2);
  MenuActionUtility::ChallengeMenu();
}

// Back does the same as a visible button: it leads to the challenge hub where expeditions are on
// and to the main menu otherwise.
void ChallengeInterPopupView::OnBackClick() {
  if (ExpeditionsOn())
    Challenges();
  else
    Menu();
}
