#pragma once
// The shuffle button: free in every mode, it moves every wheel letter to the place of another
// letter, so that none keeps its place. Input stays locked until a short while after the last
// press, however often the button is pressed. The button's picture dims while a drag runs.
// Main thread only.
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Graphic.h"
#include "game/gameplay/powerups/GameplayActionButton.h"

class Shuffle : public GameplayActionButton<Shuffle> {
 public:
  Shuffle() = default;
  Shuffle(const Shuffle&) = default;

  // The button's picture; taken at the first SetEnabled.
  engine::Ref<engine::Graphic> image;
  // An unlock routine is waiting.
  bool executing = false;
  // Game time after which input may come back.
  float unlockTime = 0.f;

  void SetEnabled(bool on) override;
  void Act() override;
  // Dims the picture while a drag runs.
  void ListenDrag(bool isDrag);

  // A permutation of 0..count-1 that moves every index (none for fewer than two), drawn from the
  // game's random generator: index i goes to the place of letter result[i].
  static std::vector<int> Derangement(int count);

  static constexpr float kLockSeconds = 0.65f;
  static constexpr float kIdleAlpha = 103.f / 255.f;
  static constexpr float kDragAlpha = 20.f / 255.f;
  static constexpr float kFadeSeconds = 0.2f;

 protected:
  // A switched-off button's routine has stopped: the next press starts a new one (the next level's
  // set-up frees input meanwhile).
  void OnDisable() override { executing = false; }
  void VisitRefs(engine::RefVisitor& v) override {
    GameplayActionButton<Shuffle>::VisitRefs(v);
    v(image);
  }

 private:
  engine::Routine UnlockRoutine();
  void SetImageAlpha(float alpha);
  bool hookedDrag = false;
};
