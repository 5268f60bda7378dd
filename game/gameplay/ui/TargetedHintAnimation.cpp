/*
 * Runs the marker through two tween sequences held in one field: enabling starts the grow-in, and
 * Shoot kills what is left of it before building the flight, burst and fade-out. Appended steps
 * run one after another, so a missing image or arrow simply drops its step. The last callback
 * destroys the game object, so a shot marker is not reused.
 */
#include "game/gameplay/ui/TargetedHintAnimation.h"

#include "engine/tween/Tweens.h"
#include "game/gameplay/ui/TweenLink.h"

void TargetedHintAnimation::OnEnable() {
  BrindleBehaviour::OnEnable();
  auto& rect = transform();
  rect.SetLocalScale({0.f, 0.f});
  if (sequence) sequence->Kill();
  sequence = engine::Tweens::NewSequence();
  auto grow = engine::Tweens::Scale(rect, 1.f, animationStartDuration);
  grow->SetEase(engine::Ease::InOutBack);
  sequence->Append(grow);
  if (engine::Graphic* arrow = arrowImage.Get()) {
    arrow->SetColor(arrow->color().WithAlpha(0.f));
    sequence->Append(engine::Tweens::Fade(*arrow, 1.f, 0.25f));
  }
  LinkTween(*sequence, *this);
}

void TargetedHintAnimation::OnDisable() {
  BrindleBehaviour::OnDisable();
  if (starParticles) starParticles->SetActive(false);
}

void TargetedHintAnimation::Shoot(std::function<void()> onHit) {
  if (engine::Graphic* image = dart.Get()) engine::Tweens::Fade(*image, 1.f, 0.3f);
  if (engine::ParticleEmitter* trail = arrowParticle.Get()) {
    trail->Clear();
    trail->Play();
  }
  if (sequence) sequence->Kill();
  sequence = engine::Tweens::NewSequence();
  if (engine::RectTransform* arrow = arrowObject.Get()) {
    auto flight = engine::Tweens::Move(*arrow, transform().position(), arrowTravelDuration);
    flight->SetEase(engine::Ease::Flash);
    sequence->Append(flight);
  }
  // The callbacks run later, so they find the marker through a Ref and do nothing if it is gone by
  // then.
  engine::Ref<TargetedHintAnimation> self(this);
  sequence->AppendCallback([self] {
    if (TargetedHintAnimation* marker = self.Get(); marker && marker->starParticles) marker->starParticles->SetActive(true);
  });
  if (engine::Graphic* target = targetImage.Get()) sequence->Append(engine::Tweens::Fade(*target, 0.f, 0.5f));
  // With every part present and the default travel time, onHit runs 0.5 + 0.5 + 0.2 = 1.2 s after
  // the shot. Without an arrow image it follows the target's fade directly.
  if (engine::Graphic* arrow = arrowImage.Get()) {
    auto fade = engine::Tweens::Fade(*arrow, 0.f, 0.2f);
    if (onHit) fade->OnComplete(onHit);
    sequence->Append(fade);
  } else if (onHit) {
    sequence->AppendCallback(onHit);
  }
  sequence->AppendInterval(0.5f);
  sequence->AppendCallback([self] {
    if (TargetedHintAnimation* marker = self.Get()) engine::Destroy(&marker->gameObject());
  });
}
