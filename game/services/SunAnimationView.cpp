/*
 * Keeps at most one sun under the view and animates the reward into it. Show and Collect both go
 * through Create, which does nothing while a sun exists. Collect scales the view itself, not the
 * sun, and its sequence starts the count-up routine; Hide has to stop both before it destroys the
 * sun.
 */
#include "game/services/SunAnimationView.h"

#include <exception>
#include <stdexcept>

#include "engine/scene/Scene.h"
#include "engine/scene/Waits.h"
#include "engine/tween/Tweens.h"
#include "game/core/AudioService.h"
#include "game/core/DescriptiveError.h"
#include "game/services/BrillianceScoreService.h"
#include "game/services/TinyBrillianceObj.h"

bool SunAnimationView::Create() {
  if (Current) return false;
  if (!sunTemplate) throw std::logic_error("the brilliance sun has no template");
  engine::GameObject* made = sunTemplate.Instantiate(&gameObject());
  if (!made) throw std::runtime_error("the brilliance sun template made nothing");
  Current = made;
  sun = made->GetComponent<::Sun>();
  // A swell that was cut short can leave the view enlarged, and the new sun would inherit that
  // scale.
  transform().SetLocalScale({1.f, 1.f});
  return true;
}

void SunAnimationView::Show() {
  if (!Create()) return;
  if (!sun) return;
  sun->Appear();
  const engine::Vector2 at = transform().position();
  sun->SetPosition(at.x, at.y, 0.f);
  sun->SetBrilliance(BrillianceScoreService::Current());
}

void SunAnimationView::Hide() {
  StopRoutine(countUp);
  engine::TweenEngine::Kill(this);
  transform().SetLocalScale({1.f, 1.f});
  if (engine::GameObject* current = Current.Get()) engine::Destroy(current);
  Current.Reset();
  sun.Reset();
}

void SunAnimationView::HideImmediate() {
  try {
    Hide();
  } catch (...) {
    // The sun may already be gone.
  }
}

void SunAnimationView::LanguageChanged() {
  try {
    if (sun) sun->UpdateText();
  } catch (...) {
    // The sun may already be gone, or the texts not loaded yet.
  }
}

void SunAnimationView::Collect(int reward) {
  Create();
  for (TinyBrillianceObj* sparkle : engine::FindObjectsOfType<TinyBrillianceObj>()) sparkle->AbsorbedBySun();
  engine::RectTransform& t = transform();
  engine::Ref<SunAnimationView> self(this);
  // Ends the swell of an earlier collection. SetTarget below is what lets this call, and the one
  // in Hide, find the sequence.
  engine::TweenEngine::Kill(this);
  auto sequence = engine::Tweens::NewSequence();
  sequence->SetTarget(this);
  sequence->AppendCallback([self, reward] {
    if (SunAnimationView* view = self.Get()) view->AddBrilliance(reward);
  });
  sequence->Append(engine::Tweens::Scale(t, 1.3f, 2.f));
  sequence->Append(engine::Tweens::Scale(t, 1.f, 4.f));
}

void SunAnimationView::AddBrilliance(int amount) {
  if (!sun) return;
  StopRoutine(countUp);
  const int total = BrillianceScoreService::Current();
  // The stored total already includes the reward: with 127 stored and 7 collected the count starts
  // from 120 and shows 121 first.
  countUp = StartRoutine(CountUp(total - amount, amount));
}

engine::Routine SunAnimationView::CountUp(int from, int amount) {
  co_await engine::WaitForSeconds(kCountUpDelaySeconds);
  for (int i = 1; i <= amount; ++i) {
    // The sun can disappear during a wait, so it is checked before each point.
    if (!sun) co_return;
    sun->SetBrilliance(from + i);
    if (AudioService* audio = AudioService::FindInstance()) audio->PlaySound(AudioId::Pops3);
    co_await engine::WaitForSeconds(kCountUpStepSeconds);
  }
}
