/*
 * Shows one of three leaderboards and reloads the list whenever the tab changes. Opening the popup
 * binds the tab buttons and calls Reset, which gathers the load's inputs through Setup and hands
 * them to the list. A tab click goes through ToState, which hides the list and moves the marker;
 * the end of that move calls Reset. Disabling unbinds the buttons and kills a running move, so no
 * load starts from it afterwards.
 */
#include "game/services/BrilliancePopupView.h"

#include "engine/tween/Tweens.h"
#include "game/ads/AdsService.h"
#include "game/config/Config.h"
#include "game/core/AudioService.h"
#include "game/gameplay/GameplayNavigation.h"
#include "game/services/BrillianceScoreService.h"
#include "game/services/ScoresRepository.h"
#include "game/storage/LSh.h"
#include "game/ui/MainView.h"
#include "game/ui/MenuDisplayUtility.h"
#include "game/ui/SplashView.h"

void BrilliancePopupView::OnEnable() {
  MenuDisplayUtility::BrilliancePopup();
  if (engine::CanvasGroup* group = background.Get()) engine::Tweens::Fade(*group, 1.f, kFadeInSeconds);
  // The callbacks hold a reference and check it on each call, as they may outlive the popup.
  engine::Ref<BrilliancePopupView> self(this);
  auto bind = [&](const engine::Ref<engine::Button>& button, LeaderBoardType target) {
    engine::Button* control = button.Get();
    if (!control) return;
    // The button is kept beside its handle because OnDisable needs both to unsubscribe; without
    // that, each reopening would add another listener to the same button.
    listening.push_back({button, control->onClick().Add([self, target] {
                           if (BrilliancePopupView* popup = self.Get()) popup->ToState(target);
                         })});
  };
  bind(allTimeButton, LeaderBoardType::BrillianceAlltime);
  bind(weeklyButton, LeaderBoardType::BrillianceWeekly);
  bind(monthlyButton, LeaderBoardType::BrillianceMonthly);
  // Goes straight to Reset, not ToState: the marker and label colours stay as the last tab choice
  // left them.
  Reset();
  if (auto* audio = AudioService::FindInstance()) audio->PlaySound(AudioId::NewPopupClose);
  AdsService::HideBanners();
}

void BrilliancePopupView::OnDisable() {
  for (Listening& l : listening) {
    if (engine::Button* button = l.button.Get()) button->onClick().Remove(l.handle);
  }
  listening.clear();
  if (tw) tw->Kill();
  tw.reset();
}

// The id getters read the server clock on each call, so a popup left open over Sunday midnight UTC
// picks up the new week's board at the next Setup. Any state other than monthly or weekly is
// handled as all time.
void BrilliancePopupView::Setup() {
  switch (state) {
    case LeaderBoardType::BrillianceMonthly:
      leaderboardId = BrillianceScoreService::MonthlyLeaderBoardName();
      myScore = BrillianceScoreService::GetMonthlyBrillience();
      userCount = Config::BrillianceMonthlyUserCount();
      break;
    case LeaderBoardType::BrillianceWeekly:
      leaderboardId = BrillianceScoreService::WeeklyLeaderBoardName();
      myScore = BrillianceScoreService::GetWeeklyBrillience();
      userCount = Config::BrillianceWeeklyUserCount();
      break;
    default:
      leaderboardId = BrillianceScoreService::AlltimeLeaderBoardName();
      myScore = BrillianceScoreService::GetBrillience();
      userCount = Config::BrillianceAlltimeUserCount();
      break;
  }
  language = LSh::Language();
  userId = LSh::UserId();
}

void BrilliancePopupView::Reset() {
  // Repeated even after a tab change, where ToState has already called it: the period may have
  // turned during the marker's move.
  Setup();
  LeaderboardView* list = leaderBoardView.Get();
  if (!list) return;
  list->gameObject().SetActive(true);
  // The load runs on its own thread: it gets copies of the inputs and a draw made here.
  list->StartLoading([board = leaderboardId, lang = language, user = userId, own = myScore, count = userCount,
                      draw = ScoresRepository::DrawRankEstimate()] {
    return ScoresRepository::GetLeaderBoard(board, lang, user, own, count, draw);
  });
}

void BrilliancePopupView::ToState(LeaderBoardType newState) {
  state = newState;
  if (LeaderboardView* list = leaderBoardView.Get()) list->gameObject().SetActive(false);
  if (tw) tw->Kill();
  tw.reset();
  // All three labels are dimmed first, so the earlier tab needs no remembering; the chosen one is
  // coloured below.
  for (const auto* label : {&weeklyText, &monthlyText, &allTimeText}) {
    if (engine::Text* text = label->Get()) text->SetColor(inactiveColor);
  }
  const engine::Ref<engine::Text>* selected = nullptr;
  const engine::Ref<engine::RectTransform>* position = nullptr;
  switch (newState) {
    case LeaderBoardType::BrillianceWeekly: selected = &weeklyText; position = &weeklyPos; break;
    case LeaderBoardType::BrillianceMonthly: selected = &monthlyText; position = &monthlyPos; break;
    case LeaderBoardType::BrillianceAlltime: selected = &allTimeText; position = &allTimePos; break;
    // Any other type leaves both pointers null: no label lights up, no marker moves and no load is
    // started.
    default: break;
  }
  if (selected) {
    if (engine::Text* text = selected->Get()) text->SetColor(selectedColor);
    engine::Image* marker = tab.Get();
    engine::RectTransform* target = position->Get();
    if (marker && target) {
      engine::Ref<BrilliancePopupView> self(this);
      tw = engine::Tweens::LocalMove(marker->transform(), target->localPosition(), kTabMoveSeconds);
      // The load hangs on the marker's arrival. Killing the tween in a later ToState drops this
      // callback, so quick clicks on two tabs start one load, for the second.
      tw->OnComplete([self] {
        if (BrilliancePopupView* popup = self.Get()) popup->Reset();
      });
    }
  }
  Setup();
}

void BrilliancePopupView::OnBackClick() {
  engine::Ref<BrilliancePopupView> self(this);
  auto close = [self] {
    // The qualified name calls the base class's version; a plain call would enter this override
    // again and start another fade.
    if (BrilliancePopupView* popup = self.Get()) popup->PopupView::OnBackClick();
  };
  if (engine::CanvasGroup* group = background.Get()) {
    // Only the base close waits for the fade; the navigation below runs at once, so the popup may
    // be gone when the callback comes.
    engine::Tweens::Fade(*group, 0.f, kFadeOutSeconds)->OnComplete(close);
  } else {
    close();
  }
  UINavigation* navigation = Navigation();
  // With no navigation or no current screen the else branch runs, as it does for a screen other
  // than the main one.
  IGameView* screen = navigation ? navigation->CurrentScreen() : nullptr;
  if (screen && screen->ViewId() == "MainView") {
    MenuDisplayUtility::MainMenu();
  } else {
    CloseAllPopups();
    GameplayNavigation::ToScreen<MainView>();
    SplashView::SwitchToMain();
  }
  if (auto* audio = AudioService::FindInstance()) audio->PlaySound(AudioId::NewPopupClose2);
}
