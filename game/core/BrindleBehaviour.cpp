#include "game/core/BrindleBehaviour.h"

#include <utility>

#include "engine/scene/Waits.h"
#include "game/core/Common.h"
#include "game/gameplay/IncenseManager.h"
#include "game/setup/AS.h"

namespace {

bool IncenseDueOrRunning() { return IncenseManager::ShouldUseIncense() || IncenseManager::IncenseActive; }

}  // namespace

RandomGenerator& BrindleBehaviour::random() { return Common::Random(); }

void BrindleBehaviour::OnApplicationPause(bool paused) {
  if (paused) {
    ExitApplication();
  } else {
    EnterApplication();
  }
}

void BrindleBehaviour::Appear(std::function<void()> onComplete) { (void)onComplete; }

void BrindleBehaviour::Disappear(std::function<void()> onComplete) { (void)onComplete; }

PolledWait BrindleBehaviour::WaitForBackend() {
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
  if (IncenseDueOrRunning()) co_await engine::WaitWhile(&IncenseDueOrRunning);
  if (action) action();
}

engine::Routine BrindleBehaviour::WaitForFrames(int frameCount) {
  for (int i = 0; i < frameCount; ++i) co_await engine::NextFrame();
}
