/*
 * Awaits one read of the language's node and hands back its JSON unparsed, so the shape is checked
 * by the caller; a missing node is an ordinary empty result, absent services an exception.
 */
#include "game/modes/GrammarQuestionRepository.h"

#include <stdexcept>

#include "platform/Services.h"
#include "platform/database/DataSnapshot.h"
#include "platform/database/DatabaseReference.h"

engine::Task<std::optional<std::string>> GrammarQuestionRepository::Get(Language language) {
  const auto services = platform::Services::Current();
  if (!services) throw std::runtime_error("the remote services are not set up");
  const platform::DataSnapshot snapshot =
      co_await services->RootReference().Child("questions").Child(std::string(EnumName(language))).GetValueAsync();
  if (!snapshot.Exists()) co_return std::nullopt;
  co_return snapshot.GetRawJsonValue();
}
