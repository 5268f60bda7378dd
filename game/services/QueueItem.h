#pragma once
// An application in a matchmaking queue ("queue/{passcode}"), and a request for a computer
// opponent ("botRequest/{RequestId}"). Their times are the server-time placeholder when written
// and the database's milliseconds when read back.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/DateTime.h"
#include "game/core/Language.h"
#include "game/storage/MultiplayerGameType.h"

struct QueueItem {
  std::string GameId;
  std::string Passcode;
  bool IB = false;
  nlohmann::json StartTime;
  std::string Key;  // the node key, set by the reader; not written

  static QueueItem Create(std::string gameId);
  // The rating and the waiting time are not kept.
  static QueueItem Create(std::string gameId, float rating, float waitingSeconds);
  // StartTime as a UTC date; the smallest date while it holds no milliseconds.
  engine::DateTime ApplicationTime() const;
};

struct BotRequestModel {
  static constexpr std::int32_t kAppVersion = 50;

  std::string GameId;
  MultiplayerGameType GameType = MultiplayerGameType::COOP;
  ::Language Language = ::Language::AZ;
  std::int32_t AppVersion = kAppVersion;
  std::int32_t HostStatus = 0;
  std::int32_t Rating = 0;  // not set by the client
  std::string RequestId;
  nlohmann::json ServerTime;

  engine::DateTime RequestTime() const;
};

// Members GameId, Passcode, IB, StartTime (no Key).
void to_json(nlohmann::ordered_json& j, const QueueItem& value);
void from_json(const nlohmann::ordered_json& j, QueueItem& value);
// Members GameId, GameType, Language, AppVersion, HostStatus, Rating, RequestId, ServerTime.
void to_json(nlohmann::ordered_json& j, const BotRequestModel& value);
void from_json(const nlohmann::ordered_json& j, BotRequestModel& value);
