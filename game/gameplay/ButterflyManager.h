#pragma once
// The butterfly booster: a butterfly flies to a hidden cell and, when the player solves that cell,
// flies off and starts the butterfly gift's timer. The game does not let it fly: its rule answers no
// and nothing starts a flight, so a flight is only resumed when one was under way. Main thread only.
#include <memory>
#include <optional>

#include "engine/core/Event.h"
#include "engine/fx/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/RoutineHandle.h"
#include "engine/tween/Tween.h"
#include "game/gameplay/GameplayObject.h"
#include "game/gameplay/ui/CrosswordBoxView.h"

class ButterflyManager : public GameplayObject<ButterflyManager> {
 public:
  ButterflyManager() = default;
  ButterflyManager(const ButterflyManager&) = default;

  // Scene data.
  engine::Ref<engine::GameObject> parentTransform;
  engine::Ref<engine::GameObject> butterflyTemplate;
  engine::Ref<engine::RectTransform> startPosition, targetPosition;
  float distanceMultiplier = 0.5f;  // seconds per unit of distance
  engine::Ref<engine::Animator> butterflyAnimator;

  engine::Ref<CrosswordBoxView> selectedCrossword;
  engine::Ref<engine::GameObject> butterfly;
  std::shared_ptr<engine::Tween> current;
  bool isOngoing = false;
  bool backVisible = false;
  int trialCount = 0;

  static constexpr const char* kTag = "Butterfly";
  static constexpr int kMaxTrials = 4;

  // Whether a level lets the butterfly fly: never.
  static bool ShouldActivateButterFly() { return false; }
  // Starts a flight unless the level is complete.
  void ActivateButterFly();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void VisitRefs(engine::RefVisitor& v) override {
    GameplayObject<ButterflyManager>::VisitRefs(v);
    v(parentTransform, butterflyTemplate, startPosition, targetPosition, butterflyAnimator, selectedCrossword, butterfly);
  }

 private:
  engine::Routine Flight();
  engine::Routine FlyOff();
  void OnTargetSolved();
  void ClearFlight();
  float SecondsTo(engine::Vector2 target) const;

  engine::RoutineHandle routine;
  std::optional<engine::EventHandle> solvedListener;
};
