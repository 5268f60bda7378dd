/*
 * Switches the one menu chrome of a scene between display modes by moving, scaling, fading and
 * toggling its widgets. A static entry records the mode, looks the chrome up and hands over to a
 * private Apply method on it. The Apply method pushes a step that calls the same static entry
 * again, so going back means running an earlier entry afresh rather than restoring saved widget
 * states. Tweens and the challenge countdown that belong to a mode are held by the chrome, and the
 * menu, end-game, quest and gameplay modes stop them before starting their own. Widgets missing
 * from a scene are skipped.
 */
#include "game/ui/MenuDisplayUtility.h"

#include <cstdio>
#include <exception>
#include <optional>

#include "engine/core/Clock.h"
#include "engine/core/ProcessState.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Waits.h"
#include "game/core/CountdownText.h"
#include "engine/tween/Tweens.h"
#include "game/config/AB.h"
#include "game/ui/InGameNotificationService.h"
#include "game/core/DescriptiveError.h"
#include "game/core/UINavigation.h"
#include "game/gameplay/Bootstrap.h"
#include "game/gameplay/IncenseManager.h"
#include "game/localisation/CultureReference.h"
#include "game/localisation/TextLocalisation.h"
#include "game/storage/Challenge.h"
#include "game/core/AS.h"
#include "game/modes/DailyChallengesData.h"
#include "game/storage/LS.h"
#include "game/storage/LSh.h"
#include "game/storage/SKe.h"
#include "game/ui/InGameProgressService.h"

using engine::Tweens;

namespace {

// Kept outside the chrome so that a mode applied in a scene without one is still remembered when a
// later scene asks for it.
MenuDisplayUtility::DisplayMode currentMode = MenuDisplayUtility::DisplayMode::None;
// The constant exists for its initialiser: setting it up registers the reset callback once, before
// any mode can be applied from running game code.
const bool kResetHooked = engine::OnProcessReset([] { currentMode = MenuDisplayUtility::DisplayMode::None; });

// The chrome of the scene, when it has one.
MenuDisplayUtility* Chrome() { return MenuDisplayUtility::FindInstance(); }

// The brilliance sun: the chrome's, or a scene's own sun when it has no chrome (the level-end
// effect still counts up on it).
SunAnimationView* BrillianceSun() {
  if (auto* c = Chrome(); c && c->brilliance) return c->brilliance.Get();
  return engine::FindObjectOfType<SunAnimationView>();
}

// A text that can't be looked up becomes an empty string, so one missing translation leaves a
// blank label instead of breaking off the mode change halfway.
std::string TextOr(TextNames name, bool capitalize = false) {
  try {
    return TextLocalisation::Text(name, capitalize);
  } catch (const std::exception&) {
    return {};
  }
}

// Turns a reference to a component or game object into its transform, or null when the reference
// is empty. The scale helpers below accept that null, which is why the modes can pass widgets
// along without checking them.
template <class C>
engine::RectTransform* T(const engine::Ref<C>& ref) {
  return ref ? &ref->transform() : nullptr;
}
// A transform reference needs no detour through its owner; as a non-template overload this one
// wins over the template above.
engine::RectTransform* T(const engine::Ref<engine::RectTransform>& ref) { return ref.Get(); }

void SetActive(engine::GameObject* object, bool on) {
  if (object) object->SetActive(on);
}
template <class C>
void SetActive(const engine::Ref<C>& ref, bool on) {
  if (ref) ref->gameObject().SetActive(on);
}
// Without this overload a game object reference would pick the template, which asks its target for
// an owning game object.
void SetActive(const engine::Ref<engine::GameObject>& ref, bool on) { SetActive(ref.Get(), on); }

void ScaleNow(engine::RectTransform* t, float scale) {
  if (t) t->SetLocalScale({scale, scale});
}
std::shared_ptr<engine::Tween> ScaleTo(engine::RectTransform* t, float scale, float time) {
  if (!t) return nullptr;
  return Tweens::Scale(*t, scale, time);
}
// A time of zero or less sets the alpha at once and returns null, as a missing group does. Callers
// must therefore expect null; Track drops it.
std::shared_ptr<engine::Tween> FadeTo(engine::CanvasGroup* group, float alpha, float time) {
  if (!group) return nullptr;
  if (time <= 0.f) {
    group->SetAlpha(alpha);
    return nullptr;
  }
  return Tweens::Fade(*group, alpha, time);
}
std::shared_ptr<engine::Tween> FadeText(engine::Text* text, float alpha, float time) {
  if (!text) return nullptr;
  return Tweens::Fade(*text, alpha, time);
}

// A failed lookup counts as not hidden, so the carousel's frame stays on show in the main menu and
// the quest.
bool CarouselHidden() {
  try {
    return InGameNotificationService::Character() == 2;
  } catch (const std::exception&) {
    return false;
  }
}

// An empty result covers both no challenge drawn yet and a failed read; callers fall back to the
// general card or an empty text in both cases.
std::optional<Challenge> ShownChallenge() {
  try {
    return DailyChallengesData::CurrentChallenge();
  } catch (...) {
    return std::nullopt;
  }
}

}  // namespace

// ---- The class-wide entries -------------------------------------------------------------------

void MenuDisplayUtility::MainMenu() {
  currentMode = DisplayMode::MainMenu;
  if (auto* c = Chrome()) c->ApplyMainMenu();
}
void MenuDisplayUtility::EndGame(bool back) {
  currentMode = DisplayMode::EndGame;
  if (auto* c = Chrome()) c->ApplyEndGame(back);
}
void MenuDisplayUtility::Quest() {
  currentMode = DisplayMode::Quest;
  if (auto* c = Chrome()) c->ApplyQuest();
}
void MenuDisplayUtility::GamePlay() {
  currentMode = DisplayMode::GamePlay;
  if (auto* c = Chrome()) c->ApplyGamePlay();
}
void MenuDisplayUtility::LevelFinished(bool hideLogo) {
  currentMode = DisplayMode::LevelFinished;
  if (auto* c = Chrome()) c->ApplyLevelFinished(hideLogo);
}
void MenuDisplayUtility::ProgressPopup() {
  currentMode = DisplayMode::ProgressPopup;
  if (auto* c = Chrome()) c->ApplyPopup(DisplayMode::ProgressPopup);
}
void MenuDisplayUtility::Shop() {
  currentMode = DisplayMode::Shop;
  if (auto* c = Chrome()) c->ApplyPopup(DisplayMode::Shop);
}
void MenuDisplayUtility::ChallengePopup() {
  currentMode = DisplayMode::ChallengePopup;
  if (auto* c = Chrome()) c->ApplyPopup(DisplayMode::ChallengePopup);
}
void MenuDisplayUtility::ChallengeInterPopup() {
  currentMode = DisplayMode::ChallengeInterPopup;
  if (auto* c = Chrome()) c->ApplyPopup(DisplayMode::ChallengeInterPopup);
}
void MenuDisplayUtility::BrilliancePopup() {
  currentMode = DisplayMode::BrilliancePopup;
  if (auto* c = Chrome()) c->ApplyPopup(DisplayMode::BrilliancePopup);
}
void MenuDisplayUtility::MultiplayerPopup() {
  currentMode = DisplayMode::MultiplayerPopup;
  if (auto* c = Chrome()) c->ApplyPopup(DisplayMode::MultiplayerPopup);
}
// Unlike the other modes this one leaves the widgets as they are: it turns the admin buttons off
// and records a back step, nothing else.
void MenuDisplayUtility::WorldMap() {
  currentMode = DisplayMode::WorldMap;
  if (auto* c = Chrome()) {
    c->SetAdmin(false);
    c->Push([] { WorldMap(); });
  }
}

void MenuDisplayUtility::AddStep(std::function<void()> action) {
  if (auto* c = Chrome()) c->Push(std::move(action));
}
void MenuDisplayUtility::Revert(bool invoke) {
  if (auto* c = Chrome()) c->DoRevert(invoke);
}
int MenuDisplayUtility::StepCount() {
  auto* c = Chrome();
  return c ? static_cast<int>(c->steps.size()) : 0;
}
// Sets the flag and scales both level names away, but doesn't touch the gift widget itself. The
// gift appears when gameplay is next applied, because ApplyGamePlay reads the flag to choose
// between scale 1 and 0.
void MenuDisplayUtility::GiftModeOn() {
  auto* c = Chrome();
  if (!c) return;
  c->isGiftMode = true;
  ScaleTo(T(c->levelNameText), 0.f, 0.5f);
  ScaleTo(T(c->challengeLevelName), 0.f, 0.5f);
}
void MenuDisplayUtility::GiftModeOff() {
  if (auto* c = Chrome()) c->DoGiftModeOff();
}

void MenuDisplayUtility::ShowBack() {
  if (auto* c = Chrome()) c->MoveBack(true);
}
void MenuDisplayUtility::HideBack() {
  if (auto* c = Chrome()) c->MoveBack(false);
}
// Compares the exact x of the button with the visible anchor, so the answer is false while the
// button is still away from it during its half-second slide, and false too when the chrome, the
// button or the anchor is missing.
bool MenuDisplayUtility::IsBackVisible() {
  auto* c = Chrome();
  if (!c || !c->backButton || !c->leftXPosition) return false;
  return c->backButton->transform().localPosition().x == c->leftXPosition->localPosition().x;
}
void MenuDisplayUtility::ShowLogo(float time) {
  if (auto* c = Chrome()) c->DoShowLogo(time);
}
void MenuDisplayUtility::HideLogo(float time) {
  if (auto* c = Chrome()) c->DoHideLogo(time);
}
void MenuDisplayUtility::ShowLevel() {
  if (auto* c = Chrome()) FadeText(c->levelNameText2.Get(), 1.f, 0.5f);
}
void MenuDisplayUtility::HideHeader() {
  if (auto* c = Chrome()) FadeTo(c->header.Get(), 0.f, 0.f);
}
void MenuDisplayUtility::ShowHeader() {
  if (auto* c = Chrome()) FadeTo(c->header.Get(), 1.f, 0.f);
}
// Gameplay mode is applied only once the fade has ended, so its widget changes happen while the
// chrome can't be seen. The callback goes through the static entry and looks the chrome up again,
// since the scene may have changed in that half second.
void MenuDisplayUtility::HideAll() {
  auto* c = Chrome();
  if (!c || !c->all) return;
  Tweens::Fade(*c->all, 0.f, 0.5f)->OnComplete([] { GamePlay(); });
}
void MenuDisplayUtility::ShowAll() {
  if (auto* c = Chrome()) FadeTo(c->all.Get(), 1.f, 0.5f);
}
// Uses the same resting height of 300 that the modes without a sign-in button pass to SignInTo.
void MenuDisplayUtility::RemoveSignIn() {
  if (auto* c = Chrome(); c && c->signInButton) Tweens::LocalMoveY(c->signInButton->transform(), 300.f, 0.5f);
}
void MenuDisplayUtility::AdminButtonsOn() {
  if (auto* c = Chrome()) c->SetAdmin(true);
}
void MenuDisplayUtility::AdminButtonsOff() {
  if (auto* c = Chrome()) c->SetAdmin(false);
}
void MenuDisplayUtility::ShowBrilliance() {
  if (SunAnimationView* sun = BrillianceSun()) sun->Show();
}
void MenuDisplayUtility::HideBrilliance() {
  if (SunAnimationView* sun = BrillianceSun()) sun->HideImmediate();
}
void MenuDisplayUtility::UpdateBrilliance() {
  if (SunAnimationView* sun = BrillianceSun()) sun->LanguageChanged();
}
void MenuDisplayUtility::CollectBrilliance(int reward) {
  currentMode = DisplayMode::CollectBrilliance;
  // The level-complete panel stored the points with the level's advance: the effect only counts up
  // to what is stored.
  if (auto* c = Chrome()) {
    // Gameplay and level-finished modes have scaled questAnti to 0, and the chrome may have been
    // faded out; both are undone at once, with no tween, before the count starts.
    FadeTo(c->all.Get(), 1.f, 0.f);
    ScaleNow(T(c->questAnti), 1.f);
  }
  // A failing effect only costs the show.
  try {
    if (SunAnimationView* sun = BrillianceSun()) sun->Collect(reward);
  } catch (...) {
    DescriptiveError::Log(std::current_exception(), "MenuDisplayUtility.CollectBrilliance");
  }
}
void MenuDisplayUtility::SetLevelName() {
  if (auto* c = Chrome()) c->DoSetLevelName();
}
void MenuDisplayUtility::SetChallenges() {
  if (auto* c = Chrome()) c->DoSetChallenges();
}
void MenuDisplayUtility::StopTweens() {
  if (auto* c = Chrome()) c->DoStopTweens();
}
MenuDisplayUtility::DisplayMode MenuDisplayUtility::CurrentMode() { return currentMode; }

std::string MenuDisplayUtility::FormatCountdown(engine::TimeSpan left) {
  return CountdownText::HoursMinutesSeconds(left);
}

// ---- Lifecycle ----------------------------------------------------------------------------------

void MenuDisplayUtility::Awake() {
  BrindleSingleton::Awake();
}

void MenuDisplayUtility::Start() {
  BrindleSingleton::Start();
  // The chrome starts hidden over the loading screen; once the game has loaded it shows, whatever
  // mode the first screen applied.
  StartRoutine([](engine::Ref<MenuDisplayUtility> self) -> engine::Routine {
    co_await WaitForGameLoad(0);
    // A chrome whose alpha is already above 0 was shown by a mode in the meantime, as
    // ShowMenuFamily does, and isn't faded again.
    if (auto* c = self.Get(); c && c->all && c->all->alpha() <= 0.f) FadeTo(c->all.Get(), 1.f, 0.3f);
  }(engine::Ref<MenuDisplayUtility>(this)));
}

void MenuDisplayUtility::OnEnable() {
  ScaleNow(T(quest), 0.f);
  DoSetLevelName();
  UpdateBrilliance();
  // Enabling can happen many times, yet the listeners are removed only on destruction. The flag
  // keeps a second enable from registering them twice and overwriting the handles needed to remove
  // the first pair.
  if (listening) return;
  listening = true;
  engine::Ref<MenuDisplayUtility> self(this);
  languageHandle = SKe::Language.AddValueListener([self](const ::Language&) {
    if (auto* c = self.Get()) c->DoSetLevelName();
  });
  levelHandle = SKe::Level.AddValueListener([self](const int&) {
    if (auto* c = self.Get()) c->DoSetLevelName();
  });
}

void MenuDisplayUtility::OnDestroy() {
  // The keys outlive the scene: a listener of a destroyed chrome would only cost a lookup, but the
  // table of listeners should not grow with every scene of a run.
  SKe::Language.RemoveValueListener(languageHandle);
  SKe::Level.RemoveValueListener(levelHandle);
}

// ---- Back steps ---------------------------------------------------------------------------------

void MenuDisplayUtility::Push(std::function<void()> action) {
  // Drops the two oldest steps once eleven are held: 11 becomes 9, and the new step makes 10. The
  // list therefore never holds more than 11 steps, and the newest ones survive.
  if (steps.size() > 10) steps.erase(steps.begin(), steps.begin() + 2);
  steps.push_back(std::move(action));
  // Checked again at each push, so a player who signed in since the last mode loses the button at
  // the next one. A failed check counts as not registered and leaves the button as it is.
  bool registered = false;
  try {
    registered = LSh::IsRegisteredUser();
  } catch (...) {
  }
  if (registered && signInButton) signInButton->gameObject().SetActive(false);
}

// The last step is the current mode and the one before it is the target, so fewer than two steps
// means there is nothing to go back to. With invoke false only the current step is dropped and the
// display stays as it is.
void MenuDisplayUtility::DoRevert(bool invoke) {
  if (steps.size() < 2) return;
  steps.pop_back();
  if (!invoke) return;
  // The target is taken off the list before it runs, because applying a mode pushes its own step
  // again. From main menu then shop, the shop is popped, the main menu is taken out, and running
  // it leaves one main menu step instead of two. Moving it out first also keeps the function alive
  // while the list changes under it.
  std::function<void()> action = std::move(steps.back());
  steps.pop_back();
  if (action) action();
}

// Re-applies the mode that fits what is open, now that the flag is cleared. The order of the tests
// matters: a shop popup wins over the gameplay screen beneath it, and the gameplay screen wins
// over a progress popup. Under the level-complete popup, or with no match, only the flag changes.
void MenuDisplayUtility::DoGiftModeOff() {
  isGiftMode = false;
  UINavigation* navigation = UINavigation::FindInstance();
  const IGamePopupView* top = navigation ? navigation->CurrentPopup() : nullptr;
  const IGameView* screen = navigation ? navigation->CurrentScreen() : nullptr;
  const std::string popupId = top ? top->ViewId() : "";
  const std::string screenId = screen ? screen->ViewId() : "";
  if (popupId == "LevelCompleteView") return;
  if (popupId == "ShopPopupView") {
    Shop();
  } else if (screenId == "GameplayView") {
    GamePlay();
  } else if (popupId == "ProgressPopupView") {
    ProgressPopup();
  } else if (screenId == "MainView") {
    MainMenu();
  } else {
    return;
  }
  // Re-applying the mode has just pushed a second step for it. Dropping that one keeps a later
  // back from landing on the same mode again.
  DoRevert(false);
}

// ---- Widgets ------------------------------------------------------------------------------------

void MenuDisplayUtility::Track(std::shared_ptr<engine::Tween> tween) {
  if (tween) tweeners.push_back(std::move(tween));
}

// Also ends the challenge countdown, so a mode that should show it must call DoSetChallenges
// afterwards; gameplay doesn't, and runs without it.
void MenuDisplayUtility::DoStopTweens() {
  KillAll(tweeners);
  if (challengeTimerRoutine) {
    StopRoutine(challengeTimerRoutine);
    challengeTimerRoutine = {};
  }
}

void MenuDisplayUtility::SetAdmin(bool on) {
  for (const auto& target : adminbuttons) SetActive(target, on);
}

// Back and settings slide between the same two anchors and so share one place on the left. No mode
// here asks for both to be visible; the main menu alone brings settings in.
void MenuDisplayUtility::MoveBack(bool visible) {
  engine::RectTransform* anchor = visible ? leftXPosition.Get() : leftXHiddenPosition.Get();
  if (backButton && anchor) Tweens::LocalMoveX(backButton->transform(), anchor->localPosition().x, 0.5f);
}

void MenuDisplayUtility::MoveSettings(bool visible) {
  engine::RectTransform* anchor = visible ? leftXPosition.Get() : leftXHiddenPosition.Get();
  if (settingsButton && anchor) Tweens::LocalMoveX(settingsButton->transform(), anchor->localPosition().x, 0.5f);
}

void MenuDisplayUtility::SignInTo(float y) {
  if (signInButton) Tweens::LocalMoveY(signInButton->transform(), y, 0.5f);
}

// The body is switched on even when there is no logo, because the brilliance and multiplayer
// popups switch it off. The given time applies to the scaling only; the fade takes a full second.
void MenuDisplayUtility::DoShowLogo(float time) {
  SetActive(body, true);
  if (!logo) return;
  KillLogoTweens();
  for (auto tween : {ScaleTo(&logo->transform(), 1.f, time), FadeTo(logo.Get(), 1.f, 1.f)}) {
    // Held in both lists: the mode list lets DoStopTweens end the showing, the logo list lets the
    // next show or hide replace it.
    Track(tween);
    if (tween) logoTweens.push_back(std::move(tween));
  }
}

void MenuDisplayUtility::DoHideLogo(float time) {
  if (!logo) return;
  // A showing still under way (the menu left within its second) would bring the logo back.
  KillLogoTweens();
  // Scale and alpha drop to 0 immediately, so the logo vanishes whatever time is given. The tweens
  // after this run from 0 to 0 and are kept in the logo list alone, out of reach of DoStopTweens.
  ScaleNow(&logo->transform(), 0.f);
  logo->SetAlpha(0.f);
  for (auto tween : {ScaleTo(&logo->transform(), 0.f, time), FadeTo(logo.Get(), 0.f, time)})
    if (tween) logoTweens.push_back(std::move(tween));
}

void MenuDisplayUtility::KillLogoTweens() { KillAll(logoTweens); }

void MenuDisplayUtility::KillAll(std::vector<std::shared_ptr<engine::Tween>>& tweens) {
  for (auto& tween : tweens) {
    try {
      if (tween) tween->Kill();
    } catch (...) {
    }
  }
  tweens.clear();
}

void MenuDisplayUtility::SunShow() {
  if (brilliance) brilliance->Show();
}

void MenuDisplayUtility::SunHide() {
  // Counts even when there is no sun to hide, since the number is what a running QuestSwap
  // compares against.
  ++sunHides;
  if (brilliance) brilliance->Hide();
}

// Shrinks the quest widget if the quest was showing, grows questAnti, then shows the sun: about
// 0.4 seconds after the quest and 0.2 otherwise. The sequence isn't tracked, so DoStopTweens
// doesn't end it, and the check in its callback has to do that work. If it starts with sunHides at
// 3 and gameplay raises it to 4, the callback does nothing.
void MenuDisplayUtility::QuestSwap() {
  auto sequence = Tweens::NewSequence();
  if (isQuest && quest) sequence->Append(Tweens::Scale(*quest, 0.f, 0.2f));
  if (questAnti) sequence->Append(Tweens::Scale(*questAnti, 1.f, 0.2f));
  engine::Ref<MenuDisplayUtility> self(this);
  // A mode applied meanwhile that hid the sun (a level opened at once, the quest) keeps it hidden,
  // and its own quest state.
  sequence->AppendCallback([self, hides = sunHides] {
    if (auto* c = self.Get(); c && c->sunHides == hides) {
      c->SunShow();
      c->isQuest = false;
    }
  });
}

// Refills the texts that depend on language or level, and is called on enabling, by both key
// listeners and by the menu and gameplay modes. It only writes texts, so it can run at any moment
// without disturbing scales or fades.
void MenuDisplayUtility::DoSetLevelName() {
  const std::string level = TextOr(TextNames::LevelText, true) + " " + std::to_string(LSh::CurrentLevel());
  if (levelNameText) levelNameText->SetText(level);
  if (levelNameText2) levelNameText2->SetText(level);
  if (levelNameText3) {
    switch (InGameProgressService::CurrentType()) {
      case ProgressItemType::MiniGame: levelNameText3->SetText(TextOr(TextNames::ccminileveltext1, true)); break;
      // The quiz's caption text comes with the quiz; a missing text shows as empty.
      case ProgressItemType::GrammarQuiz: levelNameText3->SetText(""); break;
      default: levelNameText3->SetText(level); break;
    }
  }
  if (challengeLevelNameText) {
    std::optional<Challenge> challenge;
    // A challenge being played takes precedence over the daily one. Level 3 of 10 reads "3/10";
    // with neither challenge the text is emptied, so no old count lingers.
    if (LSh::ActiveChallenge) challenge = *LSh::ActiveChallenge;
    else challenge = ShownChallenge();
    challengeLevelNameText->SetText(challenge ? std::to_string(challenge->CurrentLevel) + "/" +
                                                    std::to_string(challenge->TotalLevelNumber)
                                              : "");
  }
  if (multiplayerText) multiplayerText->SetText(TextOr(TextNames::ingame33) + " " + TextOr(TextNames::multitext78));
  if (brillianceText) brillianceText->SetText(TextOr(TextNames::ingame210) + " " + TextOr(TextNames::multitext78));
  const std::string title = TextOr(TextNames::appName3, true);
  for (const auto* text : {&logoText, &logoText2, &logoText3})
    if (*text) (*text)->SetText(title);
}

void MenuDisplayUtility::DoSetChallenges() {
  const std::optional<Challenge> challenge = ShownChallenge();
  if (challengeNameText) {
    // Before the first daily challenge was drawn the card names the daily challenges.
    std::string name = challenge ? challenge->Name() : TextOr(TextNames::ccChallengeTitle);
    // If the upper-casing fails, the name is shown as it came.
    try {
      name = CultureReference::GetTextInfo().ToUpper(name);
    } catch (...) {
    }
    challengeNameText->SetText(name);
  }
  // With no challenge drawn, the day icon stands in and the night icon and the disabled mark stay
  // off.
  SetActive(dayChallengeIcon, !challenge || challenge->IsMorningChallenge());
  SetActive(nightChallengeIcon, challenge && challenge->IsEveningChallenge());
  // The old countdown has to end before a new one starts, or two routines would write to the same
  // timer text, possibly with different expiry times.
  if (challengeTimerRoutine) StopRoutine(challengeTimerRoutine);
  challengeTimerRoutine = {};
  SetActive(challengeDisabled, challenge && challenge->IsWon);
  if (challenge) {
    challengeTimerRoutine = StartRoutine(CountdownRoutine(challenge->ExpireTime()));
  } else if (timerText) {
    timerText->SetText("");
  }
}

// Runs until its handle is stopped, even past the expiry, where the text stays at zero. The time
// left is worked out from the clock on each pass, so waits that run long add no drift, and five
// passes a second keep a displayed second from lagging noticeably.
engine::Routine MenuDisplayUtility::CountdownRoutine(engine::DateTime expiry) {
  while (true) {
    if (timerText) timerText->SetText(FormatCountdown(expiry - engine::Clock::Now()));
    co_await engine::WaitForSeconds(0.2f);
  }
}

// ---- Modes --------------------------------------------------------------------------------------

// What the main menu, the end of a level and the quest share: the header and body back, the level
// names and challenge card filled, the titles gone, the menu buttons fading in and the level names
// of gameplay scaled away.
void MenuDisplayUtility::ShowMenuFamily() {
  // Callers run DoStopTweens before this method, not after: it tracks new fades and, through
  // DoSetChallenges, starts the countdown, and a later stop would end both.
  if (header) {
    ScaleNow(&header->transform(), 1.f);
    FadeTo(header.Get(), 1.f, 0.5f);
  }
  SetActive(body, true);
  DoSetLevelName();
  DoSetChallenges();
  ScaleTo(T(smallLogo), 0.f, 0.5f);
  for (const auto* text : {&multiplayerText, &brillianceText, &shopText}) ScaleTo(T(*text), 0.f, 0.5f);
  // With a time of 0 the whole chrome is visible at once, so the button fades that follow can be
  // seen even if HideAll had faded everything out.
  FadeTo(all.Get(), 1.f, 0.f);
  SetActive(playButton, true);
  Track(FadeTo(playButton.Get(), 1.f, 1.f));
  SetActive(multiplayerButton, true);
  Track(FadeTo(multiplayerButton.Get(), 1.f, 2.f));
  SetActive(challengeButton, true);
  Track(FadeTo(challengeButton.Get(), 1.f, 1.f));
  if (progressAlpha) progressAlpha->ToAlpha(1.f, 0.5f);
  ScaleTo(T(levelNameText), 0.f, 0.5f);
  ScaleTo(T(challengeLevelName), 0.f, 0.5f);
  ScaleTo(T(winText), 0.f, 0.5f);
  SetActive(questIcon, false);
  FadeText(levelNameText2.Get(), 0.f, 0.5f);
  ScaleTo(T(shopIcon), 1.f, 0.5f);
}

void MenuDisplayUtility::ApplyMainMenu() {
  SetAdmin(true);
  Push([] { MainMenu(); });
  DoStopTweens();
  ScaleNow(T(gift), 0.f);
  SetActive(upperButtons, false);
  SetActive(endGameButtons, false);
  ShowMenuFamily();
  SetActive(progressButton, true);
  // The frame of the carousel follows the notification setting here and in the quest; the other
  // modes that touch it switch it off.
  SetActive(inGameNotif, !CarouselHidden());
  SetActive(luckyWheelIcon, true);
  SetActive(gameProgress, true);
  Track(FadeTo(gameProgress.Get(), 1.f, 0.5f));
  if (auto* path = InGameProgressService::FindInstance()) path->SetGifts(true);
  MoveBack(false);
  MoveSettings(true);
  // Sign-in comes down to the height of the level name, which takes its position from the scene;
  // without that text the button isn't moved.
  if (levelNameText) SignInTo(levelNameText->transform().localPosition().y);
  DoShowLogo(0.5f);
  QuestSwap();
}

void MenuDisplayUtility::ApplyEndGame(bool back) {
  DoStopTweens();
  SetAdmin(false);
  if (auto* path = InGameProgressService::FindInstance()) {
    // Path and frame are brought up to date before the lock is tested, so they change even when a
    // waiting gift holds back the rest.
    path->Move();
    path->SetGifts(true);
  }
  SetActive(gameProgress, true);
  Track(FadeTo(gameProgress.Get(), 1.f, 0.5f));
  // A country gift waiting on the path keeps the chrome as it is until the gift is paid.
  if (InGameProgressService::Locked()) return;
  // Pushed after the lock test, so an end of level that was held back adds no step. The captured
  // flag makes a return to this mode show or hide the back button as it did the first time.
  Push([back] { EndGame(back); });
  ScaleNow(T(gift), 0.f);
  SetActive(upperButtons, false);
  SetActive(endGameButtons, true);
  ShowMenuFamily();
  SetActive(progressButton, false);
  SetActive(inGameNotif, false);
  SetActive(luckyWheelIcon, false);
  MoveBack(back);
  MoveSettings(false);
  SignInTo(300.f);
  DoShowLogo(0.5f);
  QuestSwap();
  try {
    SetActive(reportButton, false);
  } catch (...) {
  }
}

void MenuDisplayUtility::ApplyQuest() {
  SetAdmin(false);
  Push([] { Quest(); });
  DoStopTweens();
  ScaleNow(T(gift), 0.f);
  ShowMenuFamily();
  SetActive(progressButton, true);
  SetActive(inGameNotif, !CarouselHidden());
  SetActive(luckyWheelIcon, false);
  SetActive(gameProgress, true);
  Track(FadeTo(gameProgress.Get(), 1.f, 0.5f));
  if (auto* path = InGameProgressService::FindInstance()) path->SetGifts(true);
  MoveBack(true);
  MoveSettings(false);
  SignInTo(300.f);
  if (logo) ScaleNow(&logo->transform(), 0.f);
  DoHideLogo(0.2f);
  // Besides hiding the sun, this raises the count that keeps a QuestSwap still running from the
  // main menu from showing the sun again or clearing isQuest.
  SunHide();
  auto sequence = Tweens::NewSequence();
  if (questAnti) sequence->Append(Tweens::Scale(*questAnti, 0.f, 0.3f));
  if (quest) sequence->Append(Tweens::Scale(*quest, 1.f, 1.f));
  // The swap takes 1.3 seconds, 0.3 to shrink and 1 to grow. Tracking it lets the next menu or
  // gameplay mode end it before it scales the quest widget up over that mode.
  Track(sequence);
  isQuest = true;
}

void MenuDisplayUtility::ApplyGamePlay() {
  SetAdmin(false);
  Push([] { GamePlay(); });
  DoStopTweens();
  // The gift shows during gameplay only in gift mode; the other modes that set its scale put it to
  // 0.
  ScaleNow(T(gift), isGiftMode ? 1.f : 0.f);
  SetActive(endGameButtons, false);
  DoSetLevelName();
  ScaleTo(T(smallLogo), 0.f, 0.5f);
  for (const auto* text : {&multiplayerText, &brillianceText, &shopText}) ScaleTo(T(*text), 0.f, 0.5f);
  SetActive(progressButton, false);
  // Alpha goes to 0 before the button is switched off, so that the next ShowMenuFamily fades it in
  // from nothing instead of popping it up at full strength.
  FadeTo(playButton.Get(), 0.f, 0.f);
  SetActive(playButton, false);
  SetActive(inGameNotif, false);
  FadeTo(multiplayerButton.Get(), 0.f, 0.f);
  SetActive(multiplayerButton, false);
  FadeTo(challengeButton.Get(), 0.f, 0.f);
  SetActive(challengeButton, false);
  SetActive(luckyWheelIcon, false);
  SetActive(questIcon, false);
  if (auto* path = InGameProgressService::FindInstance()) path->SetGifts(false);
  if (gameProgress) {
    // The frame must stay active until its fade has ended, or the fade couldn't be seen. The
    // callback holds a reference to the frame and tests it, because the scene can be gone 0.8
    // seconds later.
    engine::Ref<engine::CanvasGroup> frame = gameProgress;
    Tweens::Fade(*gameProgress, 0.f, 0.8f)->OnComplete([frame] {
      if (frame) frame->gameObject().SetActive(false);
    });
  }
  // When incense is to be used, the back button is left where it is. A failed check counts as no
  // incense, so the player still gets a back button.
  bool incense = false;
  try {
    incense = IncenseManager::ShouldUseIncense();
  } catch (...) {
  }
  if (!incense) MoveBack(true);
  MoveSettings(false);
  SignInTo(300.f);
  if (progressAlpha) progressAlpha->ToAlpha(0.f, 0.5f);
  const bool challenge = Bootstrap::GameMode == GameMode::Challenge;
  // At most one of the two names is shown: the level name in a normal game, the challenge name in
  // challenge mode, and neither while gift mode is on.
  ScaleTo(T(levelNameText), !challenge && !isGiftMode ? 1.f : 0.f, 0.5f);
  ScaleTo(T(challengeLevelName), challenge && !isGiftMode ? 1.f : 0.f, 0.5f);
  DoHideLogo(0.2f);
  FadeText(levelNameText2.Get(), 0.f, 0.5f);
  SunHide();
  ScaleTo(T(shopIcon), 1.f, 0.5f);
  ScaleNow(T(quest), 0.f);
  ScaleTo(T(questAnti), 0.f, 0.2f);
}

void MenuDisplayUtility::ApplyLevelFinished(bool hideLogo) {
  SetAdmin(false);
  // The step passes true whatever hideLogo was, so coming back to this mode hides the logo even if
  // the first showing kept it.
  Push([] { LevelFinished(true); });
  ScaleNow(T(gift), 0.f);
  ScaleTo(T(smallLogo), 0.f, 0.5f);
  for (const auto* text : {&multiplayerText, &brillianceText, &shopText}) ScaleTo(T(*text), 0.f, 0.5f);
  SetActive(progressButton, false);
  FadeTo(playButton.Get(), 0.f, 0.f);
  SetActive(playButton, false);
  SetActive(inGameNotif, false);
  FadeTo(multiplayerButton.Get(), 0.f, 0.f);
  SetActive(multiplayerButton, false);
  FadeTo(challengeButton.Get(), 0.f, 0.f);
  SetActive(challengeButton, false);
  SetActive(luckyWheelIcon, false);
  SetActive(questIcon, false);
  SetActive(gameProgress, false);
  FadeTo(gameProgress.Get(), 0.f, 0.8f);
  MoveBack(false);
  MoveSettings(false);
  SignInTo(300.f);
  if (progressAlpha) progressAlpha->ToAlpha(0.f, 0.5f);
  ScaleTo(T(levelNameText), 0.f, 0.5f);
  ScaleTo(T(challengeLevelName), 0.f, 0.5f);
  ScaleTo(T(winText), 0.f, 0.5f);
  // With false the logo is left untouched, including any show or hide still running on it.
  if (hideLogo) DoHideLogo(0.2f);
  FadeText(levelNameText2.Get(), 0.f, 0.5f);
  SunHide();
  ScaleTo(T(shopIcon), 1.f, 0.5f);
  ScaleNow(T(quest), 0.f);
  ScaleNow(T(questAnti), 0.f);
}

void MenuDisplayUtility::ApplyPopup(DisplayMode mode) {
  SetAdmin(false);
  // Steps call the public entries and not ApplyPopup, because the entries also set the current
  // mode. The multiplayer popup takes the default branch.
  switch (mode) {
    case DisplayMode::ProgressPopup: Push([] { ProgressPopup(); }); break;
    case DisplayMode::Shop: Push([] { Shop(); }); break;
    case DisplayMode::ChallengePopup: Push([] { ChallengePopup(); }); break;
    case DisplayMode::ChallengeInterPopup: Push([] { ChallengeInterPopup(); }); break;
    case DisplayMode::BrilliancePopup: Push([] { BrilliancePopup(); }); break;
    default: Push([] { MultiplayerPopup(); }); break;
  }
  // What every popup mode shares.
  ScaleNow(T(gift), 0.f);
  ScaleNow(T(quest), 0.f);
  ScaleTo(T(questAnti), 0.f, 0.2f);
  SetActive(playButton, false);
  FadeTo(playButton.Get(), 0.f, 0.5f);
  SetActive(multiplayerButton, false);
  SetActive(questIcon, false);
  SetActive(luckyWheelIcon, false);
  SetActive(gameProgress, false);
  SetActive(inGameNotif, false);
  FadeTo(multiplayerButton.Get(), 0.f, 0.8f);
  FadeTo(gameProgress.Get(), 0.f, 0.8f);
  MoveSettings(false);
  SignInTo(300.f);
  if (progressAlpha) progressAlpha->ToAlpha(0.f, 0.5f);
  ScaleTo(T(levelNameText), 0.f, 0.5f);
  ScaleTo(T(challengeLevelName), 0.f, 0.5f);
  FadeText(levelNameText2.Get(), 0.f, 0.5f);

  const bool progress = mode == DisplayMode::ProgressPopup;
  const bool brillianceMode = mode == DisplayMode::BrilliancePopup;
  const bool multiplayer = mode == DisplayMode::MultiplayerPopup;
  // The brilliance and multiplayer popups leave the small logo's scale alone; the progress popup
  // is the one that brings it up, and the rest shrink it.
  if (!brillianceMode && !multiplayer) ScaleTo(T(smallLogo), progress ? 1.f : 0.f, 0.5f);
  ScaleTo(T(shopText), mode == DisplayMode::Shop ? 1.f : 0.f, 0.5f);
  ScaleTo(T(multiplayerText), multiplayer ? 1.f : 0.f, 0.5f);
  ScaleTo(T(brillianceText), brillianceMode ? 1.f : 0.f, 0.5f);
  SetActive(challengeButton, false);
  if (!progress) FadeTo(challengeButton.Get(), 0.f, 0.8f);
  if (!multiplayer) SetActive(progressButton, false);
  // The challenge inter popup is the exception among the popups: it has no back button and shows
  // the logo, while the others bring the back button in and hide the logo.
  MoveBack(mode != DisplayMode::ChallengeInterPopup);
  if (mode == DisplayMode::ChallengeInterPopup) DoShowLogo(0.2f);
  else DoHideLogo(0.2f);
  // The progress, shop and challenge popups don't touch the sun, so it stays as the mode before
  // left it.
  if (mode == DisplayMode::ChallengeInterPopup || brillianceMode || multiplayer) SunHide();
  // These two popups take the body away entirely. ShowMenuFamily and DoShowLogo switch it on
  // again.
  if (brillianceMode || multiplayer) SetActive(body, false);
  ScaleTo(T(shopIcon), brillianceMode || multiplayer ? 0.f : 1.f, 0.5f);
  if (multiplayer) SetActive(questAnti, true);
}
