/*
 * Runs the bar and the copied gift as one sequence. Animate clears what an earlier call left,
 * makes a new copy of the gift and starts Run, which fills the bar frame by frame and, if a reward
 * is due, fades the bar's parts and hands over to Gift::Reveal. From there the gift plays and
 * removes itself. Disabling the component stops the sequence and removes the copy.
 */
#include "game/modes/GiftAnimation.h"

#include <algorithm>
#include <exception>
#include <utility>

#include <fmt/format.h>

#include "engine/core/Time.h"
#include "engine/scene/Waits.h"
#include "engine/tween/Tweens.h"
#include "game/core/DescriptiveError.h"
#include "game/core/TweenShortcuts.h"

void GiftAnimation::OnEnable() {
  BrindleBehaviour::OnEnable();
  FadeAll(0.f, 0.f);
  // Run folds the bar to zero width when it pays, so the scale has to be restored before the bar
  // is used again.
  if (engine::Slider* bar = progressBar.Get()) bar->transform().SetLocalScale({1.f, 1.f});
}

void GiftAnimation::OnDisable() {
  // Routines stop before the copy is destroyed, so Run can't go on to reveal it.
  StopAllRoutines();
  FadeAll(0.f, 0.f);
  Destroy();
  BrindleBehaviour::OnDisable();
}

void GiftAnimation::Destroy() {
  if (Gift* copy = gift.Get()) engine::Destroy(&copy->gameObject());
  gift = nullptr;
  giftObj = nullptr;
}

// A duration of 0 writes the alpha directly, without a tween, so it holds at once when the
// component is enabled or disabled.
void GiftAnimation::FadeAll(float alpha, float duration) {
  for (const auto& ref : images) {
    engine::Graphic* image = ref.Get();
    if (!image) continue;
    if (duration > 0.f) engine::Tweens::Fade(*image, alpha, duration);
    else image->SetColor(image->color().WithAlpha(alpha));
  }
  for (const auto& ref : texts) {
    engine::Text* label = ref.Get();
    if (!label) continue;
    if (duration > 0.f) TweenShortcuts::Fade(*label, alpha, duration);
    else label->SetColor(label->color().WithAlpha(alpha));
  }
}

void GiftAnimation::SetBar(float value) {
  if (engine::Slider* bar = progressBar.Get()) bar->SetValue(value);
}

// With giveReward false, Run ends at the filled bar and does not read the empty power-ups or the 0
// gems.
void GiftAnimation::Animate(int total, int completed, float duration) {
  Animate(total, completed, false, std::nullopt, 0, duration);
}

void GiftAnimation::Animate(int total, int completed, bool giveReward,
                            const std::optional<std::map<PowerUpType, int>>& powerups, int gems, float duration) {
  try {
    StopAllRoutines();
    FadeAll(1.f, kFadeSeconds);
    if (engine::Slider* bar = progressBar.Get()) bar->transform().SetLocalScale({1.f, 1.f});
    // The previous copy must go before gift is overwritten below, or nothing here would still
    // refer to it.
    Destroy();
    if (Gift* prototype = giftTemplate.Get()) {
      // The copy lives beside its template, so the opening moves it about the same place.
      engine::GameObject* parent = prototype->transform().parent() ? &prototype->transform().parent()->gameObject()
                                                                   : &gameObject();
      Gift* copy = engine::Instantiate(*prototype, parent);
      if (engine::RectTransform* start = animationStartingPoint.Get()) copy->transform().SetPosition(start->position());
      copy->gameObject().SetActive(true);
      gift = copy;
      giftObj = &copy->gameObject();
    }
    if (engine::Text* label = text.Get()) label->SetText(fmt::format("{0}/{1}", completed, total));
    // Capped at a full bar, with 0 for a total of 0: 3 of 4 gives 0.75 and 12 of 10 gives 1, while
    // the label still reads "12/10".
    const float target = total > 0 ? std::min(1.f, static_cast<float>(completed) / static_cast<float>(total)) : 0.f;
    SetBar(0.f);
    StartRoutine(Run(target, duration, giveReward, powerups, gems));
  } catch (...) {
    DescriptiveError::Log(std::current_exception(), "GiftAnimation.Animate");
  }
}

// Takes the power-ups by value because the routine outlives the Animate call, whose argument is
// just a reference to the caller's map.
engine::Routine GiftAnimation::Run(float target, float duration, bool giveReward,
                                   std::optional<std::map<PowerUpType, int>> powerups, int gems) {
  const float start = engine::Time::time();
  while (duration > 0.f && engine::Time::time() - start < duration) {
    SetBar(target * (engine::Time::time() - start) / duration);
    co_await engine::NextFrame();
  }
  // The last step in the loop falls short of the target, so the exact value is set here. A
  // duration of 0 skips the loop, and its division, and lands here directly.
  SetBar(target);
  if (!giveReward) co_return;
  // Once the routine has waited, Animate has returned and its catch no longer covers this part.
  try {
    FadeAll(0.f, kFadeSeconds);
    if (engine::Slider* bar = progressBar.Get()) engine::Tweens::ScaleX(bar->transform(), 0.f, kFoldSeconds);
    if (Gift* copy = gift.Get()) copy->Reveal(powerups, gems);
  } catch (...) {
    DescriptiveError::Log(std::current_exception(), "GiftAnimation.Reveal");
  }
}
