#include "game/modes/QuizCompleteView.h"

#include "engine/tween/Tweens.h"
#include "game/core/AudioService.h"
#include "game/gameplay/ui/LevelCompleteView.h"
#include "game/ui/MainView.h"
#include "game/ui/MenuDisplayUtility.h"

void QuizCompleteView::OnEnable() {
  PopupView::OnEnable();
  Appear();
}

void QuizCompleteView::Animate() {
  gameObject().SetActive(true);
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

void QuizCompleteView::ShutDown() { gameObject().SetActive(false); }

void QuizCompleteView::OnBackClick() {
  if (AudioService* audio = AudioService::FindInstance()) audio->PlaySound(AudioId::NewPopupClose2);
}
