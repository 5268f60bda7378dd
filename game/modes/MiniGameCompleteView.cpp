#include "game/modes/MiniGameCompleteView.h"

#include "engine/tween/Tweens.h"
#include "game/core/AudioService.h"
#include "game/economy/Wallet.h"
#include "game/gameplay/ui/LevelCompleteView.h"
#include "game/modes/MiniGameBroker.h"
#include "game/ui/MainView.h"
#include "game/ui/MenuDisplayUtility.h"

void MiniGameCompleteView::OnEnable() {
  PopupView::OnEnable();
  Appear();
}

void MiniGameCompleteView::Animate() {
  gameObject().SetActive(true);
  const std::int32_t reward = MiniGameBroker::LastReward;
  if (engine::Text* text = rewardText.Get()) text->SetText("+" + std::to_string(reward));
  // The gold was stored when the game was decided; this shows it arriving.
  if (reward > 0)
    if (Wallet* wallet = Wallet::FindInstance()) wallet->ShowEarnedGold(reward, GoldAnimationType::LevelComplete);
  // On the tween clock: closing the popups hides this panel, which would stop a routine of its own.
  engine::Tweens::DelayedCall(kLogoDelaySeconds, [] {
    MenuDisplayUtility::ShowLogo(0.2f);
    engine::Tweens::DelayedCall(kEndDelaySeconds, [] {
      LevelCompleteView::CloseAll();
      MainView::ReturnAfterLevel();
      MenuDisplayUtility::EndGame(true);
    });
  });
}

void MiniGameCompleteView::ShutDown() { gameObject().SetActive(false); }

void MiniGameCompleteView::OnBackClick() {
  if (AudioService* audio = AudioService::FindInstance()) audio->PlaySound(AudioId::NewPopupClose2);
}
