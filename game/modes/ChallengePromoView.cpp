/*
 * Draws the promoted challenge when the popup opens, then either shrinks the popup away or starts
 * the challenge. Opening fills promoted, and for an expedition location too; both go handlers work
 * from these fields and do nothing while promoted is empty. A start first reports to the promotion
 * button, then stores the active challenge, closes the popups and enters the gameplay screen in
 * challenge mode. The board lock taken by the button ends in OnDisable, however the popup goes
 * away.
 */
#include "game/modes/ChallengePromoView.h"

#include <fmt/format.h>

#include "engine/core/Clock.h"
#include "engine/core/ProcessState.h"
#include "engine/tween/Tweens.h"
#include "game/modes/ChallengeViewParts.h"
#include "game/core/AudioService.h"
#include "game/economy/Wallet.h"
#include "game/gameplay/Bootstrap.h"
#include "game/gameplay/GameplayNavigation.h"
#include "game/gameplay/GameplayView.h"
#include "game/localisation/CultureReference.h"
#include "game/modes/ChallengeLevelManager.h"
#include "game/modes/ChallengePromoButton.h"
#include "game/modes/ChallengesData.h"
#include "game/modes/DailyChallengesData.h"
#include "game/modes/ExpeditionCarousel.h"
#include "game/storage/LS.h"
#include "game/storage/LSh.h"
#include "game/storage/SKe.h"
#include "game/tracking/Tracking.h"

bool ChallengePromoView::IsExpeditionKind = false;

namespace {
// The static outlives the popup, so a process reset has to put it back to the daily kind.
const bool kResetHooked = engine::OnProcessReset([] { ChallengePromoView::IsExpeditionKind = false; });

void SetShown(const engine::Ref<engine::GameObject>& object, bool on) {
  if (engine::GameObject* o = object.Get()) o->SetActive(on);
}
// The active challenge and the mode are both set before the screen changes, so they are in place
// when the gameplay screen opens.
void StartChallenge(const Challenge& challenge) {
  LSh::SetActiveChallenge(std::make_shared<Challenge>(challenge));
  GameplayNavigation::CloseAllPopups();
  Bootstrap::GameMode = GameMode::Challenge;
  GameplayNavigation::ToScreen<GameplayView>();
}
}  // namespace

void ChallengePromoView::OnEnable() {
  PopupView::OnEnable();
  // Still true from the last Close if this view is opened again; Close would then return at once.
  closing = false;
  ChallengeViewParts::Listen(listeners, this, backgroundButton, &ChallengePromoView::Close);
  ChallengeViewParts::Listen(listeners, this, dailyButton, &ChallengePromoView::DailyGo);
  ChallengeViewParts::Listen(listeners, this, expeditionBuyButton, &ChallengePromoView::ExpeditionGo);
  ChallengeViewParts::Listen(listeners, this, expeditionGoButton, &ChallengePromoView::ExpeditionGo);
  if (engine::RectTransform* box = content.Get()) {
    box->SetLocalScale({0.f, 0.f});
    engine::Tweens::Scale(*box, 1.f, kDrawSeconds);
  }
  if (engine::CanvasGroup* backdrop = shade.Get()) {
    backdrop->SetAlpha(0.f);
    engine::Tweens::Fade(*backdrop, kShadeAlpha, kDrawSeconds);
  }
  if (IsExpeditionKind)
    DrawExpedition();
  else
    DrawDaily();
}

void ChallengePromoView::OnDisable() {
  ChallengeViewParts::Unlisten(listeners);
  Bootstrap::UnlockGameplay();
  PopupView::OnDisable();
}

// Both kinds' objects are set, not only the daily ones, because an earlier opening may have left
// the expedition's showing.
void ChallengePromoView::DrawDaily() {
  SetShown(dailyContainer, true);
  SetShown(dailyLogo, true);
  SetShown(expeditionContainer, false);
  SetShown(expeditionLogo, false);
  promoted = DailyChallengesData::CurrentChallenge();
  if (engine::Text* title = dailyTitle.Get())
    title->SetText(promoted ? CultureReference::GetTextInfo().ToUpper(promoted->Name()) : "");
}

void ChallengePromoView::DrawExpedition() {
  SetShown(dailyContainer, false);
  SetShown(dailyLogo, false);
  SetShown(expeditionContainer, true);
  SetShown(expeditionLogo, true);
  LS::Set(SKe::ExpeditionPromotionSequentialIgnore, 0);
  promoted = ExpeditionCarousel::GetCurrentExpedition();
  // Cleared before the early return, so that no location of an earlier expedition is left behind.
  location.reset();
  if (!promoted) return;
  // An expedition's GoldAmountOrCardId is matched against location ids. The loop runs to its end,
  // so the last match wins; without a match location stays null.
  for (const auto& place : ChallengesData::ChallengeLocations())
    if (place && place->LocationId == promoted->GoldAmountOrCardId) location = place;
  if (Expedition* card = expeditionCard.Get()) {
    card->drawn = false;
    card->selected = false;
    card->Initialize(*promoted, location, true, 0);
  }
  // The ticket decides which of the two buttons shows. Both lead to ExpeditionGo, which checks the
  // ticket again itself.
  if (engine::Button* buy = expeditionBuyButton.Get()) buy->gameObject().SetActive(!promoted->UserHasTicket);
  if (engine::Button* go = expeditionGoButton.Get()) go->gameObject().SetActive(promoted->UserHasTicket);
  if (engine::Text* fee = feeText.Get()) fee->SetText(fmt::format("   ({0}   ", promoted->EntryFee));
}

void ChallengePromoView::Close() {
  if (closing) return;
  closing = true;
  SetShown(dailyLogo, false);
  // The callback runs 0.4 s later, when the view may be gone or already inactive; it looks the
  // view up again and then leaves things as they are.
  engine::Ref<ChallengePromoView> self(this);
  const auto close = [self] {
    if (ChallengePromoView* view = self.Get(); view && view->gameObject().activeInHierarchy())
      if (UINavigation* navigation = view->Navigation()) navigation->ClosePopup(view->ViewId());
  };
  if (engine::CanvasGroup* backdrop = shade.Get()) engine::Tweens::Fade(*backdrop, 0.f, kDrawSeconds);
  // Without a content box there is no tween to wait for, so the popup closes at once.
  if (engine::RectTransform* box = content.Get())
    engine::Tweens::Scale(*box, 0.f, kDrawSeconds)->OnComplete(close);
  else
    close();
}

// Called before the start, so the showing's single event carries started as true and a later flush
// is ignored.
void ChallengePromoView::ReportStarted() {
  if (ChallengePromoButton* button = ChallengePromoButton::FindInstance()) button->FlushEvent(true);
}

void ChallengePromoView::DailyGo() {
  if (!promoted) return;
  ReportStarted();
  StartChallenge(*promoted);
}

void ChallengePromoView::ExpeditionGo() {
  if (!promoted) return;
  // A copy: the ticket and count set below do not change promoted.
  Challenge expedition = *promoted;
  if (!expedition.UserHasTicket) {
    Wallet* wallet = Wallet::FindInstance();
    // A missing wallet or a refused payment returns here, before anything is stored, tracked or
    // started.
    if (!wallet || !wallet->SpendGold(expedition.EntryFee)) return;
    expedition.UserHasTicket = true;
    expedition.TargetInterCount = 0;
    // The bought ticket is stored right after the gold is spent, before the game starts.
    LS::Set(SKe::CurrentExpedition, std::optional<Challenge>(expedition));
    Tracking::TrackChallengeBought(expedition);
  }
  ReportStarted();
  LS::Set(SKe::CurrentExpeditionId, expedition.ChallengeId);
  ChallengeLevelManager::ExpLocation = location;
  StartChallenge(expedition);
  if (AudioService* audio = AudioService::FindInstance()) audio->PlaySound(AudioId::NewClick);
}
