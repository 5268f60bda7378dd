/*
 * Turns pause events into hooks, animates "Content" for popups, and builds waits and delayed
 * actions. Appear and Disappear work as a pair: the first leaves "Content" at full size, the
 * second at half size, where the next pop-in begins. The flag waits read the shared static flags
 * of AS, and DoAfterWait runs its routine on this component.
 */
#include "game/core/BrindleBehaviour.h"

#include <utility>

#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Waits.h"
#include "engine/tween/Tweens.h"
#include "game/core/Common.h"
#include "game/core/DelayedActionHold.h"
#include "game/core/AS.h"

RandomGenerator& BrindleBehaviour::random() { return Common::Random(); }

void BrindleBehaviour::OnApplicationPause(bool paused) {
  if (paused) {
    ExitApplication();
  } else {
    EnterApplication();
  }
}

void BrindleBehaviour::Appear(std::function<void()> onComplete) {
  engine::GameObject* content = gameObject().Find("Content");
  if (!content) return;
  engine::RectTransform& t = content->transform();
  t.SetLocalScale({0.5f, 0.5f});
  const engine::Ref<engine::RectTransform> alive(t);
  auto sequence = engine::Tweens::NewSequence();
  sequence->Append(engine::Tweens::Scale(t, 1.1f, 0.4f));
  sequence->Append(engine::Tweens::Scale(t, 1.0f, 0.2f));
  if (onComplete) sequence->AppendCallback(std::move(onComplete));
  // The pop-in dies with its object: no callback into a popup that is gone.
  sequence->SetTarget(&t).SetLink([alive] { return static_cast<bool>(alive); });
}

void BrindleBehaviour::Disappear(std::function<void()> onComplete) {
  engine::GameObject* content = gameObject().Find("Content");
  // Without "Content" onComplete is dropped here too, so a caller cannot rely on it to finish
  // closing.
  if (!content) return;
  engine::RectTransform& t = content->transform();
  const engine::Ref<engine::RectTransform> alive(t);
  // onComplete runs while the scale is 0. The transform is looked up again afterwards, since the
  // callback may have removed the object.
  engine::Tweens::Scale(t, 0.0f, 0.2f)->OnComplete([alive, onComplete = std::move(onComplete)] {
    if (onComplete) onComplete();
    // Ready for the next pop-in, which starts from half size.
    if (auto* rect = alive.Get()) rect->SetLocalScale({0.5f, 0.5f});
  });
}

PolledWait BrindleBehaviour::WaitForBackend() {
  // The flag is read when the wait polls, not when it is made.
  return PolledWait([] { return AS::IsBackendReady; }, 0.0f);
}

PolledWait BrindleBehaviour::WaitForShopReady(float timeoutSeconds) {
  return PolledWait([] { return AS::IsShopReady; }, timeoutSeconds);
}

PolledWait BrindleBehaviour::WaitForGameLoad(float timeoutSeconds) {
  return PolledWait([] { return AS::HasGameLoaded; }, timeoutSeconds);
}

engine::RoutineHandle BrindleBehaviour::DoAfterWait(float seconds, std::function<void()> action) {
  return StartRoutine(DoAfterWaitRoutine(seconds, std::move(action)));
}

engine::Routine BrindleBehaviour::DoAfterWaitRoutine(float seconds, std::function<void()> action) {
  co_await engine::WaitForSeconds(seconds);
  // The hold is checked once the delay is over; without one the action runs on the frame that ends
  // the delay.
  if (DelayedActionHold::IsHolding()) co_await engine::WaitWhile(&DelayedActionHold::IsHolding);
  // Calling an empty std::function would throw.
  if (action) action();
}

engine::Routine BrindleBehaviour::WaitForFrames(int frameCount) {
  for (int i = 0; i < frameCount; ++i) co_await engine::NextFrame();
}
