/*
 * Nests two delayed calls, so the delays add up: with 1 and 2 seconds the logo shows at 1 s and
 * the popups close at 3 s.
 */
#include "game/gameplay/ui/CompletePanelEnd.h"

#include "engine/tween/Tweens.h"
#include "game/gameplay/ui/LevelCompleteView.h"
#include "game/ui/MainView.h"
#include "game/ui/MenuDisplayUtility.h"

void CompletePanelEnd::After(float logoDelaySeconds, float endDelaySeconds) {
  engine::Tweens::DelayedCall(logoDelaySeconds, [endDelaySeconds] {
    MenuDisplayUtility::ShowLogo(0.2f);
    engine::Tweens::DelayedCall(endDelaySeconds, [] {
      LevelCompleteView::CloseAll();
      MainView::ReturnAfterLevel();
      MenuDisplayUtility::EndGame(true);
    });
  });
}
