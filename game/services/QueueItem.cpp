/*
 * Converts queue applications and bot requests to and from JSON and reads their times as dates.
 * The times stay raw JSON inside the records, since they hold a placeholder on the way out and a
 * number on the way back, and are interpreted only when a date is asked for. Each from_json fills
 * a local record and moves it out as its last step, so an exception midway leaves the caller's
 * record as it was.
 */
#include "game/services/QueueItem.h"

#include <stdexcept>

#include "game/storage/LSh.h"
#include "game/storage/StoredJson.h"
#include "platform/database/RemoteDatabase.h"

namespace {

// The placeholder, a null and any other value that is not a number all give the smallest date, as
// does a number the date type rejects as out of range.
engine::DateTime FromMilliseconds(const nlohmann::json& value) {
  if (!value.is_number()) return engine::DateTime::MinValue();
  try {
    return engine::DateTime::FromUnixMilliseconds(value.get<std::int64_t>());
  } catch (const std::out_of_range&) {
    return engine::DateTime::MinValue();
  }
}

// The records use ordered_json while the time fields are plain json, two separate types; the value
// crosses between them as text.
nlohmann::ordered_json Ordered(const nlohmann::json& value) { return nlohmann::ordered_json::parse(value.dump()); }
nlohmann::json Plain(const nlohmann::ordered_json& value) { return nlohmann::json::parse(value.dump()); }

}  // namespace

QueueItem QueueItem::Create(std::string gameId) {
  QueueItem item;
  item.GameId = std::move(gameId);
  // The user id doubles as the passcode, which RatingAwareGameQueueRepository::Apply uses as the
  // node key when it is given none.
  item.Passcode = LSh::UserId();
  item.StartTime = platform::RemoteDatabase::ServerTimestamp();
  return item;
}

QueueItem QueueItem::Create(std::string gameId, float, float) { return Create(std::move(gameId)); }

engine::DateTime QueueItem::ApplicationTime() const { return FromMilliseconds(StartTime); }
engine::DateTime BotRequestModel::RequestTime() const { return FromMilliseconds(ServerTime); }

void to_json(nlohmann::ordered_json& j, const QueueItem& value) {
  j = nlohmann::ordered_json::object();
  j["GameId"] = value.GameId;
  j["Passcode"] = value.Passcode;
  j["IB"] = value.IB;
  j["StartTime"] = Ordered(value.StartTime);
}

void from_json(const nlohmann::ordered_json& j, QueueItem& value) {
  using stored_json::ReadField;
  stored_json::RequireObject(j, "QueueItem");
  QueueItem r;
  ReadField(j, "GameId", r.GameId);
  ReadField(j, "Passcode", r.Passcode);
  ReadField(j, "IB", r.IB);
  // An absent time leaves the field null, which ApplicationTime turns into the smallest date.
  if (const auto it = j.find("StartTime"); it != j.end()) r.StartTime = Plain(*it);
  // Replaces the whole record, so a Key set earlier is emptied; a reader has to set Key after the
  // conversion, as GetWaiters does.
  value = std::move(r);
}

void to_json(nlohmann::ordered_json& j, const BotRequestModel& value) {
  j = nlohmann::ordered_json::object();
  j["GameId"] = value.GameId;
  j["GameType"] = static_cast<int>(value.GameType);
  j["Language"] = static_cast<int>(value.Language);
  j["AppVersion"] = value.AppVersion;
  j["HostStatus"] = value.HostStatus;
  j["Rating"] = value.Rating;
  j["RequestId"] = value.RequestId;
  j["ServerTime"] = Ordered(value.ServerTime);
}

void from_json(const nlohmann::ordered_json& j, BotRequestModel& value) {
  using stored_json::ReadField;
  stored_json::RequireObject(j, "BotRequestModel");
  BotRequestModel r;
  ReadField(j, "GameId", r.GameId);
  // Both enums are read as integers first, so that a stored number can be checked before it
  // becomes an enum value.
  int type = 0, language = 0;
  ReadField(j, "GameType", type);
  ReadField(j, "Language", language);
  // Accepts 0 up to kMultiplayerGameTypeCount - 1; a stored -1, or the count itself, becomes COOP.
  r.GameType = type >= 0 && type < kMultiplayerGameTypeCount ? static_cast<MultiplayerGameType>(type) : MultiplayerGameType::COOP;
  r.Language = LanguageFromValue(language).value_or(::Language::AZ);
  ReadField(j, "AppVersion", r.AppVersion);
  ReadField(j, "HostStatus", r.HostStatus);
  ReadField(j, "Rating", r.Rating);
  ReadField(j, "RequestId", r.RequestId);
  if (const auto it = j.find("ServerTime"); it != j.end()) r.ServerTime = Plain(*it);
  value = std::move(r);
}
