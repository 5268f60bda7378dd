/*
 * Builds the own player from the values stored on the device and converts players to and from
 * JSON. The multiplayer totals come from MultiplayerScoreService as a notice nested in the record.
 */
#include "game/services/Player.h"

#include "game/services/MultiplayerScoreService.h"
#include "game/storage/LS.h"
#include "game/storage/LSh.h"
#include "game/storage/SKe.h"
#include "game/storage/StoredJson.h"

Player Player::CreateMyPlayer(PlayerType type) {
  Player player;
  player.UserName = LSh::UserName();
  player.UserId = LSh::UserId();
  player.AvatarId = LS::Get(SKe::AvatarId);
  // The own passcode is the user id, so nodes keyed by passcode are found with LSh::UserId().
  player.Passcode = LSh::UserId();
  player.IsHost = type == PlayerType::Host;
  player.DeviceId = LSh::DeviceId();
  // This only builds a notice, with an id of its own, and uploads nothing.
  player.ScoreAlert = MultiplayerScoreService::GetAlert();
  return player;
}

// Only the user id decides; name, passcode and device are not compared.
bool Player::IsMe() const { return UserId == LSh::UserId(); }

void to_json(nlohmann::ordered_json& j, const Player& value) {
  j = nlohmann::ordered_json::object();
  j["UserName"] = value.UserName;
  j["UserId"] = value.UserId;
  j["AvatarId"] = value.AvatarId;
  j["Passcode"] = value.Passcode;
  j["Key"] = value.Key;
  j["IsHost"] = value.IsHost;
  j["DeviceId"] = value.DeviceId;
  j["Exited"] = value.Exited;
  j["Rating"] = stored_json::JsonFloat(value.Rating);
  j["IB"] = value.IB;
  j["AutoPlayerId"] = value.AutoPlayerId;
  j["ScoreAlert"] = value.ScoreAlert;
}

void from_json(const nlohmann::ordered_json& j, Player& value) {
  using stored_json::ReadField;
  stored_json::RequireObject(j, "Player");
  Player r;
  ReadField(j, "UserName", r.UserName);
  ReadField(j, "UserId", r.UserId);
  ReadField(j, "AvatarId", r.AvatarId);
  ReadField(j, "Passcode", r.Passcode);
  ReadField(j, "Key", r.Key);
  ReadField(j, "IsHost", r.IsHost);
  ReadField(j, "DeviceId", r.DeviceId);
  ReadField(j, "Exited", r.Exited);
  ReadField(j, "Rating", r.Rating);
  ReadField(j, "IB", r.IB);
  ReadField(j, "AutoPlayerId", r.AutoPlayerId);
  // A missing or null notice leaves the default one in place.
  if (const auto it = j.find("ScoreAlert"); it != j.end() && !it->is_null()) r.ScoreAlert = it->get<NewScoreAlert>();
  // Assigned last, so an exception part-way leaves the caller's player as it was.
  value = std::move(r);
}
