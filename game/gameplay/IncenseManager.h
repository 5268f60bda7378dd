#pragma once
// The incense power-up, applied by itself when a fresh single-play level of more than ten cells
// starts and the player owns one: one incense is used, a stick rises over the board and reveals a
// few letters, and only then do the wheel and the buttons come in. The first time, a tutorial box
// explains it before it runs. Other parts of the game ask whether incense is due or under way, so
// they hold back what would disturb it (start popups, the back button). Main thread only; the
// class-wide state is cleared by the process reset.
#include <memory>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/RoutineHandle.h"
#include "game/gameplay/GameplayObject.h"
#include "game/gameplay/IncenseAnimation.h"

class CrosswordPuzzle;

class IncenseManager : public GameplayObject<IncenseManager> {
 public:
  IncenseManager() = default;
  IncenseManager(const IncenseManager&) = default;

  // Scene data.
  engine::Ref<engine::GameObject> parentTransform;
  engine::Ref<IncenseAnimation> incenseTemplate;
  engine::Ref<engine::RectTransform> startPosition, targetPosition;
  // The running effect.
  engine::Ref<IncenseAnimation> incense;

  // Due at the start of the current level: single play, nothing of the level saved yet, more than
  // ten cells and an incense owned, and the level's start has not decided on incense already (so a
  // level uses it at most once, whatever its reveals save).
  static bool ShouldUseIncense();
  // The level start's decision (the board drawing calls it): runs the incense, or first its
  // tutorial, when due; otherwise clears IncenseActive.
  static void UseIncense();
  // Starts the incense run (the tutorial's way out).
  static void ActivateIncense();

  // Set while an incense run is pending (its tutorial shows) or under way.
  static bool IncenseActive;

  // Each unsolved slot of a single-play level without a word gets one locked (words locked to other
  // slots excepted), so that the revealed cells show letters.
  static void LockEverySlot(CrosswordPuzzle& puzzle);

  static constexpr int kMinPositions = 10;
  static constexpr int kMaxDraws = 20;

 protected:
  void OnDisable() override;
  void VisitRefs(engine::RefVisitor& v) override {
    GameplayObject<IncenseManager>::VisitRefs(v);
    v(parentTransform, incenseTemplate, startPosition, targetPosition, incense);
  }

 private:
  engine::Routine IncenseRoutine();
  engine::Routine RevealLetters();
  engine::RoutineHandle run;
};
