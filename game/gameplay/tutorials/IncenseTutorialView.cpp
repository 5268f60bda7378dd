#include "game/gameplay/tutorials/IncenseTutorialView.h"

#include "engine/tween/Tweens.h"
#include "game/gameplay/IncenseManager.h"
#include "game/gameplay/ui/TweenLink.h"

void IncenseTutorialView::OnDrawn() {
  Bootstrap::LockGameplay();
  // Again once the backdrop is in: an unlock still pending from the level's set-up must not free
  // the wheel under the box.
  LinkTween(*engine::Tweens::DelayedCall(kShadeSeconds, [] { Bootstrap::LockGameplay(); }), *this);
}

void IncenseTutorialView::OnClosing() {
  Bootstrap::UnlockGameplay();
  IncenseManager::ActivateIncense();
}
