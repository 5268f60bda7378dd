/*
 * Sets the table up synchronously and returns a finished task; an exception becomes a Retry
 * result, so the loader sees no fault and adds no log line of its own.
 */
#include "game/setup/GetCountry.h"

#include <exception>

#include "game/content/WorldTourData.h"
#include "game/core/DescriptiveError.h"

engine::Task<GameTaskResult> GetCountry::Run() {
  try {
    WorldTourData::Configure();
  } catch (...) {
    DescriptiveError::Log(std::current_exception(), "GetCountry: the world tour could not be set up");
    return engine::Task<GameTaskResult>::FromResult(GameTaskResult::Retry);
  }
  return engine::Task<GameTaskResult>::FromResult(GameTaskResult::Success);
}
