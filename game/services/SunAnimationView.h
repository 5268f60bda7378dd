#pragma once
// The menu's brilliance sun: at most one sun, made from its template under this view. The main menu
// shows it with the all-time total; at a level's end the chrome collects the reward into it, and it
// counts the points up to the stored total and swells. It shows what is stored and stores nothing:
// the points are paid before the collection starts.
//
// Main thread only; the count-up is a frame routine, the rest tweens.
#include "engine/scene/GameObject.h"
#include "engine/scene/Prefab.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Routine.h"
#include "engine/scene/RoutineHandle.h"
#include "game/core/BrindleBehaviour.h"
#include "game/services/Sun.h"

class SunAnimationView : public BrindleBehaviour {
 public:
  static constexpr float kCountUpDelaySeconds = 0.6f;
  static constexpr float kCountUpStepSeconds = 0.03f;

  SunAnimationView() = default;
  SunAnimationView(const SunAnimationView&) = default;

  // Scene data: makes a sun (with its Sun component) under the parent it is given.
  engine::Prefab sunTemplate;
  // The sun now shown, or none.
  engine::Ref<engine::GameObject> Current;
  engine::Ref<::Sun> sun;

  // Makes and shows a sun with the all-time total when none exists; otherwise nothing.
  void Show();
  // Destroys the sun, if any.
  void Hide();
  // The same, ignoring any failure.
  void HideImmediate();
  // Refills the caption in the new language, ignoring any failure.
  void LanguageChanged();
  // The level-end collection: a sun if none exists, every sparkle flies into the large
  // brilliance, then the count-up and the swell. Throws when no sun can be made.
  void Collect(int reward);
  // Counts the last `amount` points of the stored all-time total up on the sun: after 0.6 s one
  // point every 0.03 s with a pop. Nothing when there is no sun.
  void AddBrilliance(int amount);

 protected:
  void VisitRefs(engine::RefVisitor& v) override {
    BrindleBehaviour::VisitRefs(v);
    v(Current, sun);
  }

 private:
  // True when a sun was made now.
  bool Create();
  engine::Routine CountUp(int from, int amount);

  engine::RoutineHandle countUp;
};
