#include "game/core/GameScreen.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"

void GameScreen::Show(bool back, bool immediate) { Transition(showTransition, true, back, immediate); }

void GameScreen::Hide(bool back, bool immediate) { Transition(hideTransition, false, back, immediate); }

void GameScreen::SetVisibility(bool visible) {
  engine::CanvasGroup& group = CG();
  group.SetAlpha(visible ? 1.0f : 0.0f);
  group.SetInteractable(visible);
  group.SetBlocksRaycasts(visible);
}

void GameScreen::Transition(TransitionInfo& info, bool show, bool back, bool immediate) {
  // A transition owns the screen: a tween left running by the previous one (a hide being retargeted
  // by a show, or a fade followed by a swipe) must neither keep moving it nor hide it when it ends.
  StopEarlierTransition();
  if (info.animate) {
    SetVisibility(true);
    const float duration = immediate ? 0.0f : info.animationDuration;
    switch (info.animationType) {
      case TransitionInfo::Type::Swipe: Swipe(info, show, back, duration); break;
      case TransitionInfo::Type::Fade: Fade(info, show, duration); break;
    }
    if (immediate && !show) SetVisibility(false);
  } else {
    SetVisibility(show);
  }
  info.onTransition.Invoke();
}

void GameScreen::Swipe(const TransitionInfo& info, bool show, bool back, float duration) {
  engine::RectTransform& rect = *RectT();
  const float w = rect.rect().width;
  float from = 0.0f;
  float to = 0.0f;
  if (show) from = back ? -w : w;
  else to = back ? w : -w;
  UIAnimation* swipe = UIAnimation::PositionX(rect, from, to, duration);
  Configure(*swipe, info, !show);
  swipe->Play();
}

void GameScreen::Fade(const TransitionInfo& info, bool show, float duration) {
  UIAnimation* fade = UIAnimation::Alpha(gameObject(), show ? 0.0f : 1.0f, show ? 1.0f : 0.0f, duration);
  // A screen faded out must not stay interactable and swallow every touch: it ends hidden, as the
  // swipe does.
  Configure(*fade, info, !show);
  fade->Play();
}

void GameScreen::Configure(UIAnimation& animation, const TransitionInfo& info, bool hideWhenDone) {
  animation.style = info.animationStyle;
  animation.animationCurve = info.animationCurve;
  animation.startOnFirstFrame = true;
  animation.OnAnimationFinished = nullptr;
  if (hideWhenDone) {
    const engine::Ref<GameScreen> self(this);
    animation.OnAnimationFinished = [self](engine::GameObject&) {
      if (GameScreen* screen = self.Get()) screen->SetVisibility(false);
    };
  }
}

void GameScreen::StopEarlierTransition() {
  for (UIAnimation::Type type : {UIAnimation::Type::PositionX, UIAnimation::Type::Alpha}) {
    UIAnimation* running = UIAnimation::GetAnimation(gameObject(), type);
    if (!running || running->isDestroyed) continue;
    running->OnAnimationFinished = nullptr;
    running->Stop();
  }
}
