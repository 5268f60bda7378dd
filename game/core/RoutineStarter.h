#pragma once
// Runs a routine on a carrier object of its own ("routine"), so that it depends on no screen
// component; the carrier is destroyed one step after the routine ends.
#include "engine/scene/Behaviour.h"
#include "engine/scene/Routine.h"
#include "engine/scene/RoutineHandle.h"

class RoutineStarter : public engine::Behaviour {
 public:
  // Makes the carrier in the current scene and starts the routine on it.
  static engine::RoutineHandle Start(engine::Routine routine);
  engine::RoutineHandle RunRoutine(engine::Routine routine);

 private:
  engine::Routine RunRoutineHelper(engine::Routine routine);
};
