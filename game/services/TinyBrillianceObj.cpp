/*
 * Sends a sparkle into the large brilliance and destroys it there. AbsorbedBySun starts a routine
 * that looks for the target one frame later, then hands over to a tween sequence whose last step
 * removes the object.
 */
#include "game/services/TinyBrillianceObj.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Waits.h"
#include "engine/tween/Tweens.h"
#include "game/core/AudioService.h"
#include "game/services/Brilliance.h"

void TinyBrillianceObj::AbsorbedBySun() {
  if (absorbing) return;
  absorbing = true;
  StartRoutine(Absorb());
}

engine::Routine TinyBrillianceObj::Absorb() {
  co_await engine::NextFrame();
  Brilliance* target = engine::FindObjectOfType<Brilliance>();
  if (!target) {
    // Clearing the flag lets a later call try again once a target exists.
    absorbing = false;
    co_return;
  }
  if (AudioService* audio = AudioService::FindInstance()) audio->PlaySound(AudioId::MagicChimes2);
  // A draw of 0.5 gives the midpoint of the range, so the sparkles arrive at different times.
  const float flight = kMinFlightSeconds +
                       static_cast<float>(random().NextDouble()) * (kMaxFlightSeconds - kMinFlightSeconds);
  engine::Ref<TinyBrillianceObj> self(this);
  auto flightTween = engine::Tweens::Move(transform(), target->transform().position(), flight);
  flightTween->SetEase(engine::Ease::InOutBack);
  auto sequence = engine::Tweens::NewSequence();
  sequence->SetTarget(this);
  sequence->Append(flightTween);
  sequence->Append(engine::Tweens::Scale(transform(), 0.f, kVanishSeconds));
  // The weak reference covers a sparkle destroyed before its sequence ends.
  sequence->AppendCallback([self] {
    if (TinyBrillianceObj* sparkle = self.Get()) engine::Destroy(&sparkle->gameObject());
  });
}
