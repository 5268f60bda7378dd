#pragma once
// What a start-up task reports when its main work ends. The loader never acts on it: it only says
// what happened (a retry is left to the next start or the task's own second run).
#include <cstdint>
#include <string_view>

enum class GameTaskResult : std::int32_t { Success = 0, Error = 1, Retry = 2, StopExecutionNetworkError = 3 };

// The enumerator name; the empty text for a value without a member.
std::string_view EnumName(GameTaskResult value);
