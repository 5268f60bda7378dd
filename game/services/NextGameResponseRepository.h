#pragma once
// The players' answers to the offer of a next game: "nextGameResponses/{game id}/{passcode}" holds
// {"True": time} for yes or {"False": time} for no.
#include <map>
#include <string>

#include "engine/core/Task.h"
#include "platform/database/DatabaseReference.h"

class NextGameResponseRepository {
 public:
  NextGameResponseRepository();

  engine::Task<void> Accept(std::string gameId, std::string passcode);
  engine::Task<void> Reject(std::string gameId, std::string passcode);
  // Passcode -> accepted; empty when nobody answered.
  engine::Task<std::map<std::string, bool>> GetResponses(std::string gameId);

 private:
  engine::Task<void> Answer(std::string gameId, std::string passcode, bool accepted);

  platform::DatabaseReference responses;
};
