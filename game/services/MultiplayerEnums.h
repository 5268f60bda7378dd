#pragma once
// The small enumerations of the two-player records: a player's side, and how a join ended. The
// numbers are what the records store.
#include <cstdint>

enum class PlayerType : std::int32_t { Host = 0, Opponent = 1 };

enum class GameJoinResult : std::int32_t { Error = 0, GameIsFull = 1, Joined = 2 };
