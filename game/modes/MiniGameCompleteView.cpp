/*
 * Presents the reward MiniGameBroker left in LastReward and then passes the closing steps to
 * CompletePanelEnd. It only displays the amount, so opening the panel again pays nothing more.
 */
#include "game/modes/MiniGameCompleteView.h"

#include "game/core/AudioService.h"
#include "game/economy/Wallet.h"
#include "game/gameplay/ui/CompletePanelEnd.h"
#include "game/modes/MiniGameBroker.h"

void MiniGameCompleteView::OnEnable() {
  PopupView::OnEnable();
  Appear();
}

void MiniGameCompleteView::Animate() {
  gameObject().SetActive(true);
  // Read from the static, so the panel needs no reference to the broker that decided the game.
  const std::int32_t reward = MiniGameBroker::LastReward;
  if (engine::Text* text = rewardText.Get()) text->SetText("+" + std::to_string(reward));
  // The gold was stored when the game was decided; this shows it arriving.
  if (reward > 0)
    if (Wallet* wallet = Wallet::FindInstance()) wallet->ShowEarnedGold(reward, GoldAnimationType::LevelComplete);
  CompletePanelEnd::After(kLogoDelaySeconds, kEndDelaySeconds);
}

void MiniGameCompleteView::ShutDown() { gameObject().SetActive(false); }

void MiniGameCompleteView::OnBackClick() {
  if (AudioService* audio = AudioService::FindInstance()) audio->PlaySound(AudioId::NewPopupClose2);
}
