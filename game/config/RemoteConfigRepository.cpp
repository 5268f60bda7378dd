/*
 * Turns a named child of the "config" node into a sheet. GetGlobal and Get only choose the node's
 * name; ReadSheet awaits the value and passes its raw JSON to the parser. The node reference is
 * the only state kept between calls.
 */
#include "game/config/RemoteConfigRepository.h"

#include <nlohmann/json.hpp>
#include <optional>
#include <stdexcept>
#include <string>

#include "engine/core/ProcessState.h"
#include "platform/Services.h"

namespace {

std::optional<platform::DatabaseReference>& CachedReference() {
  static std::optional<platform::DatabaseReference> reference;
  static const bool hooked = engine::OnProcessReset([] { reference.reset(); });
  (void)hooked;
  return reference;
}

}  // namespace

platform::DatabaseReference RemoteConfigRepository::DBReference() {
  auto& reference = CachedReference();
  // Without services the throw comes before the assignment, so nothing is cached and a later call
  // tries again.
  if (!reference) {
    const auto services = platform::Services::Current();
    if (!services) throw std::runtime_error("the remote services are not set up");
    reference = services->RootReference().Child("config");
  }
  return *reference;
}

// The node is lower-case "global", while RemoteConfig stores the sheet as "Global".
engine::Task<ConfigSheet> RemoteConfigRepository::GetGlobal() { return ReadSheet("global"); }

engine::Task<ConfigSheet> RemoteConfigRepository::Get(::Language language) {
  return ReadSheet(std::string(EnumName(language)));
}

engine::Task<ConfigSheet> RemoteConfigRepository::ReadSheet(std::string node) {
  if (node.empty()) throw std::invalid_argument("a configuration sheet needs a name");
  const platform::DataSnapshot snapshot = co_await DBReference().Child(node).GetValueAsync();
  const std::optional<std::string> raw = snapshot.GetRawJsonValue();
  // A missing text and an empty one both end as an empty sheet, not as an error.
  if (!raw || raw->empty()) co_return ConfigSheet{};
  co_return ParseSheet(*raw);
}

ConfigSheet RemoteConfigRepository::ParseSheet(std::string_view rawJson) { return ParseConfigSheet(rawJson); }
