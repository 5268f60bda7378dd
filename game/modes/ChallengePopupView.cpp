/*
 * Opens the challenge hub in stages and closes it again. Enabling locks gameplay, hides the
 * banners and starts a routine that scales the areas to the canvas, lets the layout settle while
 * they are transparent and then fades them in. Going back shrinks the areas and closes the popup
 * once the title has shrunk.
 */
#include "game/modes/ChallengePopupView.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Waits.h"
#include "engine/tween/Tweens.h"
#include "game/modes/ChallengeViewParts.h"
#include "game/ads/AdsService.h"
#include "game/core/AudioService.h"
#include "game/gameplay/Bootstrap.h"
#include "game/gameplay/GameplayNavigation.h"
#include "game/storage/LS.h"
#include "game/ui/MainView.h"
#include "game/ui/MenuDisplayUtility.h"
#include "game/ui/SplashView.h"

namespace {
using namespace ChallengeViewParts;

void SetAlpha(const engine::Ref<engine::CanvasGroup>& group, float alpha) {
  if (engine::CanvasGroup* g = group.Get()) g->SetAlpha(alpha);
}
// The width of the canvas the hub lies on.
float ScreenWidth(engine::GameObject& object) {
  engine::GameObject* top = &object;
  while (top->parent()) top = top->parent();
  const float width = top->transform().rect().width;
  // A width that is not positive counts as 1080, which keeps the scale worked out from it above 0.
  return width > 0.f ? width : 1080.f;
}
}  // namespace

void ChallengePopupView::OnEnable() {
  PopupView::OnEnable();
  // The same view can open again after a close; without this reset OnBackClick would return at
  // once.
  closing = false;
  MenuDisplayUtility::ChallengePopup();
  Bootstrap::LockGameplay();
  Sound(AudioId::NewCoins6);
  AdsService::HideBanners();
  StartRoutine(DrawRoutine());
  LS::AddEvent(GameEvent::FirstChallengeStarted);
  SplashView::SwitchToMain();
}

void ChallengePopupView::OnDisable() {
  StopAllRoutines();
  PopupView::OnDisable();
}

engine::Routine ChallengePopupView::DrawRoutine() {
  SetAlpha(expCanvas, 0.f);
  SetAlpha(canvas2, 0.f);
  targetTime = engine::Time::time() + kLayoutSeconds;
  // A canvas 900 wide gives 900 / 1125 = 0.8; one 1500 wide gives 1.33, which is cut to 1.25.
  const float scale = std::min(ScreenWidth(gameObject()) / kReferenceWidth, kMaxScale);
  targetScale = {scale, scale};
  // Also undoes the shrinking to 0 that an earlier close left on the areas.
  if (engine::RectTransform* c = container1.Get()) c->SetLocalScale(targetScale);
  if (engine::RectTransform* c = container2.Get()) c->SetLocalScale(targetScale);
  if (engine::RectTransform* c = content.Get()) c->gameObject().SetActive(true);
  if (engine::Text* title = text.Get()) {
    title->transform().SetLocalScale({0.f, 0.f});
    engine::Tweens::Scale(title->transform(), targetScale, 0.3f);
  }
  engine::Ref<engine::CanvasGroup> second = canvas2;
  // Captures the reference and not the view, so a group destroyed within the 0.6 s is simply
  // skipped.
  engine::Tweens::DelayedCall(0.6f, [second] {
    if (engine::CanvasGroup* g = second.Get()) engine::Tweens::Fade(*g, 1.f, 0.3f);
  });
  // Switching the layout off for a frame and on for the next rebuilds it once the areas have their
  // final sizes.
  while (engine::Time::time() < targetTime) {
    if (engine::VerticalLayoutGroup* layout = group.Get()) layout->SetEnabled(false);
    co_await engine::NextFrame();
    if (engine::VerticalLayoutGroup* layout = group.Get()) layout->SetEnabled(true);
    // Each pass ends with the layout switched on, so it is on when the time runs out.
    co_await engine::NextFrame();
  }
  if (engine::CanvasGroup* g = expCanvas.Get()) engine::Tweens::Fade(*g, 1.f, 0.2f);
}

void ChallengePopupView::OnBackClick() {
  if (closing) return;
  closing = true;
  if (engine::RectTransform* c = container1.Get()) engine::Tweens::Scale(*c, 0.f, 0.5f);
  if (engine::RectTransform* c = container2.Get()) engine::Tweens::Scale(*c, 0.f, 0.5f);
  engine::Ref<ChallengePopupView> self(this);
  // Can run 0.5 s after the tap, when the view may be destroyed or already closed, so both are
  // checked before the popup is closed.
  const auto close = [self] {
    if (ChallengePopupView* view = self.Get(); view && view->gameObject().activeInHierarchy())
      if (UINavigation* navigation = view->Navigation()) navigation->ClosePopup(view->ViewId());
  };
  if (engine::Text* title = text.Get())
    engine::Tweens::Scale(title->transform(), 0.f, 0.5f)->OnComplete(close);
  else
    close();
  GameplayNavigation::ToScreen<MainView>();
  Sound(AudioId::NewPopupClose2);
}
