/*
 * Looks up the rays child when the component starts and leaves an endless linear scale tween on
 * it; without that child nothing pulses.
 */
#include "game/services/Brilliance.h"


#include "engine/scene/GameObject.h"
#include "engine/tween/Tweens.h"

void Brilliance::Start() {
  BrindleBehaviour::Start();
  animator = GetComponent<engine::Animator>();
  AnimateBrilliance();
  AnimateSunrays();
}

void Brilliance::AnimateSunrays() {
  engine::GameObject* rays = gameObject().Find(SunraysImage);
  if (!rays) return;
  engine::Tweens::Scale(rays->transform(), 1.1f, 2.f)
      ->SetEase(engine::Ease::Linear)
      .SetLoops(-1, engine::LoopType::Yoyo);
}
