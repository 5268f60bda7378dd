/*
 * Runs the butterfly through two routines, of which one is tracked at a time. Flight picks a
 * hidden cell, listens for its solution and moves a copy of the template there. Solving the cell
 * stops that routine and starts FlyOff, which moves the butterfly away and starts the gift timer.
 * isOngoing and selectedCrossword outlive a disable, which is what allows a flight to resume.
 */
#include "game/gameplay/ButterflyManager.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/scene/Waits.h"
#include "engine/tween/Tweens.h"
#include "game/core/DescriptiveError.h"
#include "game/economy/ButterflyGiftService.h"
#include "game/gameplay/Bootstrap.h"
#include "game/gameplay/ui/CrosswordBoxView.h"
#include "game/ui/MenuDisplayUtility.h"

namespace {
// Searches by tag rather than through the butterfly field, so copies the field no longer points to
// go as well.
void DestroyButterflies() {
  engine::Scene* scene = engine::Scene::Current();
  if (!scene) return;
  for (engine::GameObject* object : scene->FindGameObjectsWithTag(ButterflyManager::kTag)) engine::Destroy(object);
}
}  // namespace

void ButterflyManager::OnEnable() {
  GameplayObject<ButterflyManager>::OnEnable();
  trialCount = 0;
  if (isOngoing) ActivateButterFly();
}

// Leaves isOngoing as it is, so that OnEnable can start the flight again towards the same cell.
// The listener has to go, because the resumed flight adds a new one.
void ButterflyManager::OnDisable() {
  GameplayObject<ButterflyManager>::OnDisable();
  DestroyButterflies();
  routine = {};
  if (CrosswordBoxView* box = selectedCrossword.Get(); box && solvedListener) box->OnPositionSolved.Remove(*solvedListener);
  solvedListener.reset();
}

void ButterflyManager::ActivateButterFly() {
  if (Bootstrap::IsLevelFinished) return;
  if (routine) StopRoutine(routine);
  routine = StartRoutine(Flight());
}

// Straight-line distance times the multiplier: an offset of 3 by 4 is 5 units, or 2.5 s at 0.5.
// Gives 0 without a butterfly.
float ButterflyManager::SecondsTo(engine::Vector2 target) const {
  const engine::GameObject* flyer = butterfly.Get();
  if (!flyer) return 0.f;
  const engine::Vector2 from = flyer->transform().position();
  return std::hypot(target.x - from.x, target.y - from.y) * distanceMultiplier;
}

// Ends the tracking of a flight but keeps the butterfly object, which FlyOff still needs.
void ButterflyManager::ClearFlight() {
  isOngoing = false;
  if (current) current->Kill();
  current.reset();
  if (CrosswordBoxView* box = selectedCrossword.Get(); box && solvedListener) box->OnPositionSolved.Remove(*solvedListener);
  solvedListener.reset();
}

// Another round happens just when the butterfly is missing or inactive a second after its launch.
// After kMaxTrials such rounds the counter returns to 0 and the routine gives up.
engine::Routine ButterflyManager::Flight() {
  while (trialCount < kMaxTrials) {
    const auto hasCells = [this] { return gameBroker && !gameBroker->CrosswordBoxViews.empty(); };
    co_await engine::WaitUntil(hasCells);
    DestroyButterflies();
    co_await engine::WaitForSeconds(0.1f);
    if (Bootstrap::IsLevelFinished) co_return;
    // A resumed flight keeps its cell; otherwise a cell is drawn from those neither empty nor
    // placed.
    CrosswordBoxView* target = isOngoing ? selectedCrossword.Get() : nullptr;
    if (!target) {
      std::vector<CrosswordBoxView*> hidden;
      for (const auto& ref : gameBroker->CrosswordBoxViews)
        if (CrosswordBoxView* box = ref.Get(); box && !box->IsEmpty && !box->IsPlaced) hidden.push_back(box);
      if (hidden.empty()) co_return;
      target = hidden[static_cast<std::size_t>(random().Next(static_cast<int>(hidden.size())))];
    }
    selectedCrossword = target;
    // The listener holds a Ref instead of this, so a call after the manager is gone does nothing.
    engine::Ref<ButterflyManager> self(this);
    solvedListener = target->OnPositionSolved.Add([self](CrosswordBoxView*) {
      if (ButterflyManager* manager = self.Get()) manager->OnTargetSolved();
    });
    isOngoing = true;
    if (engine::GameObject* source = butterflyTemplate.Get()) {
      engine::GameObject* flyer = engine::Instantiate(*source, parentTransform.Get(), false);
      flyer->SetTag(kTag);
      flyer->SetActive(true);
      if (startPosition) flyer->transform().SetPosition(startPosition->position());
      flyer->transform().SetLocalScale({1.f, 1.f});
      butterfly = flyer;
    }
    co_await engine::WaitForSeconds(1.f);
    MenuDisplayUtility::ShowBack();
    // Looked up again after the wait, since the butterfly may have been destroyed meanwhile.
    engine::GameObject* flyer = butterfly.Get();
    if (!flyer || !flyer->activeInHierarchy()) {
      ClearFlight();
      ++trialCount;
      continue;
    }
    if (engine::Animator* animator = butterflyAnimator.Get()) animator->SetBool("IsFlying", true);
    const float seconds = SecondsTo(target->transform().position());
    current = engine::Tweens::Move(flyer->transform(), target->transform().position(), seconds);
    // Ends the flying animation 1.3 s before arrival: a 10 s move waits 8.7 s, and a move shorter
    // than 1.3 s does not wait.
    co_await engine::WaitForSeconds(std::max(0.f, seconds - 1.3f));
    if (engine::Animator* animator = butterflyAnimator.Get()) animator->SetBool("IsFlying", false);
    co_return;
  }
  trialCount = 0;
}

void ButterflyManager::OnTargetSolved() {
  // Must be read before HideBack, or FlyOff could not tell whether to show it again.
  backVisible = MenuDisplayUtility::IsBackVisible();
  MenuDisplayUtility::HideBack();
  // Kills the running move first, so that it does not compete with the one FlyOff starts.
  ClearFlight();
  if (routine) StopRoutine(routine);
  routine = StartRoutine(FlyOff());
}

engine::Routine ButterflyManager::FlyOff() {
  engine::GameObject* flyer = butterfly.Get();
  if (!flyer || !targetPosition) {
    DestroyButterflies();
    co_return;
  }
  const float seconds = SecondsTo(targetPosition->position());
  current = engine::Tweens::Move(flyer->transform(), targetPosition->position(), seconds);
  // Gift mode comes on 0.5 s before arrival; a 2 s move splits into 1.5 s and 0.5 s.
  co_await engine::WaitForSeconds(std::max(0.f, seconds - 0.5f));
  MenuDisplayUtility::GiftModeOn();
  co_await engine::WaitForSeconds(0.5f);
  if (engine::GameObject* shown = butterfly.Get()) {
    // The shrinking outlasts this routine, so its callback keeps a Ref rather than the raw
    // pointer.
    engine::Ref<engine::GameObject> ref(shown);
    engine::Tweens::Scale(shown->transform(), 0.f, 1.f)->OnComplete([ref] { engine::Destroy(ref.Get()); });
  }
  try {
    if (ButterflyGiftService* gift = ButterflyGiftService::FindInstance()) gift->StartGiftTimer();
  } catch (...) {
    // A failure to start the gift is logged and not passed on, so the back is still restored
    // below.
    DescriptiveError::Log(std::current_exception(), "ButterflyManager.FlyOff");
    ClearFlight();
    DestroyButterflies();
  }
  if (backVisible) MenuDisplayUtility::ShowBack();
}
