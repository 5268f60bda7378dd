/*
 * Maps each result to its enumerator name; a number cast from outside the enum matches no case and
 * falls through to the empty view.
 */
#include "game/setup/GameTaskResult.h"

std::string_view EnumName(GameTaskResult value) {
  switch (value) {
    case GameTaskResult::Success: return "Success";
    case GameTaskResult::Error: return "Error";
    case GameTaskResult::Retry: return "Retry";
    case GameTaskResult::StopExecutionNetworkError: return "StopExecutionNetworkError";
  }
  return {};
}
