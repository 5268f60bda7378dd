/*
 * Switches the panel on and hands both of its delays to CompletePanelEnd in one call; the back
 * button needs an audio service to make its sound.
 */
#include "game/modes/QuizCompleteView.h"

#include "game/core/AudioService.h"
#include "game/gameplay/ui/CompletePanelEnd.h"

void QuizCompleteView::OnEnable() {
  PopupView::OnEnable();
  Appear();
}

void QuizCompleteView::Animate() {
  gameObject().SetActive(true);
  CompletePanelEnd::After(kLogoDelaySeconds, kEndDelaySeconds);
}

void QuizCompleteView::ShutDown() { gameObject().SetActive(false); }

void QuizCompleteView::OnBackClick() {
  if (AudioService* audio = AudioService::FindInstance()) audio->PlaySound(AudioId::NewPopupClose2);
}
