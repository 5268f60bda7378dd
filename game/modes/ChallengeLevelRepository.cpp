/*
 * Builds the node path of one challenge level, with or without a type, and reads it as raw JSON;
 * both overloads leave the waiting and the none cases to one shared coroutine.
 */
#include "game/modes/ChallengeLevelRepository.h"

#include <stdexcept>

#include "platform/Services.h"

namespace {

// Takes the reference by value, so the coroutine's frame keeps it alive across the wait even when
// the repository is already gone.
engine::Task<std::optional<std::string>> ReadRaw(platform::DatabaseReference reference, bool emptyIsNone) {
  const platform::DataSnapshot snapshot = co_await reference.GetValueAsync();
  if (!snapshot.Exists()) co_return std::nullopt;
  std::optional<std::string> raw = snapshot.GetRawJsonValue();
  // Empty text counts as none only for the reads by type; the other overload passes it on.
  if (emptyIsNone && raw && raw->empty()) co_return std::nullopt;
  co_return raw;
}

}  // namespace

ChallengeLevelRepository::ChallengeLevelRepository() {
  const auto services = platform::Services::Current();
  if (!services) throw std::runtime_error("the remote services are not set up");
  dbReference = services->RootReference().Child(levelsRoot);
  dbReference2 = services->RootReference().Child(levelsRoot2);
}

engine::Task<std::optional<std::string>> ChallengeLevelRepository::GetLevel(Language language, int index) const {
  return ReadRaw(dbReference.Child(EnumName(language)).Child(std::to_string(index)), false);
}

engine::Task<std::optional<std::string>> ChallengeLevelRepository::GetLevel(Language language, ChallengeType type,
                                                                            int index) const {
  return ReadRaw(dbReference2.Child(EnumName(language)).Child(EnumName(type)).Child(std::to_string(index)), true);
}
