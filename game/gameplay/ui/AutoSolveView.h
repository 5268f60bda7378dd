#pragma once
// A popup that plays the level by itself: for each open slot it locks a fitting word and moves a
// hand over the wheel letters of that word, handing the hand and each letter to the drag manager to
// follow. Nothing in the game opens it, and the drag manager does not act on what it is handed, so
// a run keeps replaying the first open slot. Main thread only.
#include <memory>
#include <string>
#include <string_view>

#include "engine/scene/Ref.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Vector2.h"
#include "game/core/PopupView.h"

class CrosswordPuzzle;

class AutoSolveView : public PopupView<AutoSolveView> {
 public:
  static constexpr std::string_view ViewName = "AutoSolveView";

  AutoSolveView() = default;
  AutoSolveView(const AutoSolveView&) = default;

  // Scene data.
  engine::Ref<engine::RectTransform> handTransform;
  float letterToLetterDuration = 0.25f;
  float letterStopDuration = 0.05f;
  float wordToWordDuration = 0.1f;

  std::shared_ptr<CrosswordPuzzle> puzzle;
  std::string toBeLocked;
  engine::Vector2 originalHandTransformPosition;

  // Starts the solving routine.
  void Solve();

 protected:
  void Awake() override;
  void OnEnable() override;
  void VisitRefs(engine::RefVisitor& v) override {
    PopupView<AutoSolveView>::VisitRefs(v);
    v(handTransform);
  }

 private:
  engine::Routine SolveRoutine();
  engine::Routine PlayWord(std::string word);
};
