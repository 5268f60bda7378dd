/*
 * Stores and reads the players' answers about a next game. Accept and Reject both go through
 * Answer, which writes one node per player, and GetResponses turns a game's nodes into a map.
 */
#include "game/services/NextGameResponseRepository.h"

#include "game/services/RemoteRoot.h"
#include "platform/database/RemoteDatabase.h"

NextGameResponseRepository::NextGameResponseRepository() : responses(RemoteRoot::Reference().Child("nextGameResponses")) {}

engine::Task<void> NextGameResponseRepository::Answer(std::string gameId, std::string passcode, bool accepted) {
  nlohmann::json answer = nlohmann::json::object();
  // The member's name carries the answer and its value only the time. The node is replaced as a
  // whole, so a Reject after an Accept leaves "False" alone.
  answer[accepted ? std::string("True") : std::string("False")] = platform::RemoteDatabase::ServerTimestamp();
  co_await responses.Child(gameId).Child(passcode).SetValueAsync(std::move(answer));
}

engine::Task<void> NextGameResponseRepository::Accept(std::string gameId, std::string passcode) {
  co_await Answer(std::move(gameId), std::move(passcode), true);
}

engine::Task<void> NextGameResponseRepository::Reject(std::string gameId, std::string passcode) {
  co_await Answer(std::move(gameId), std::move(passcode), false);
}

engine::Task<std::map<std::string, bool>> NextGameResponseRepository::GetResponses(std::string gameId) {
  const platform::DataSnapshot snapshot = co_await responses.Child(gameId).GetValueAsync();
  std::map<std::string, bool> answers;
  if (!snapshot.Exists() || !snapshot.HasChildren()) co_return answers;
  // Whatever lacks a "True" child counts as a no.
  for (const platform::DataSnapshot& answer : snapshot.Children()) answers[answer.Key()] = answer.HasChild("True");
  co_return answers;
}
