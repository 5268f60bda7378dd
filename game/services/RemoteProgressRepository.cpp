/*
 * Carries a change journal to and from one database node. Writing and reading use the same
 * invariant date form, so a date that was written can be read back. FlushChanges and Read leave
 * failures to the awaiting caller, and Restore wraps Read for callers that only want a record or
 * nothing.
 */
#include "game/services/RemoteProgressRepository.h"

#include <exception>
#include <map>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "engine/core/Log.h"
#include "game/core/DescriptiveError.h"
#include "game/storage/ChangeTrackJson.h"
#include "game/storage/RemoteSavedKeys.h"
#include "platform/Services.h"
#include "platform/database/DatabaseReference.h"

namespace {

platform::DatabaseReference RecordNode(const std::string& progressType, const std::string& id) {
  // The services are looked up on each call, not kept. The exception is thrown inside the calling
  // coroutine, so Read and FlushChanges report it as a failed task.
  const auto services = platform::Services::Current();
  if (!services) throw std::runtime_error("the remote services are not set up");
  return services->RootReference().Child(progressType).Child(id);
}

}  // namespace

engine::Task<void> RemoteProgressRepository::FlushChanges(std::string progressType, std::string id,
                                                          ChangeTrack changeTrack) {
  // Tested before RecordNode, so a call with nothing to write completes even when the services are
  // not set up.
  if (progressType.empty() || id.empty() || changeTrack.Empty()) co_return;
  const nlohmann::json record = ChangeTrackJson::ToJson(changeTrack, ChangeTrackJson::DateForm::Invariant);
  std::map<std::string, nlohmann::json> children;
  // Flattens the two levels into one path per entry: key "best" in group "scores" becomes
  // "scores/best". Each entry is thus addressed by itself instead of its group being sent as a
  // whole.
  for (const auto& [group, entries] : record.items())
    for (const auto& [key, value] : entries.items()) children.emplace(group + "/" + key, value);
  co_await RecordNode(progressType, id).UpdateChildrenAsync(children);
}

engine::Task<std::optional<ChangeTrack>> RemoteProgressRepository::Read(std::string progressType, std::string id) {
  if (progressType.empty() || id.empty()) co_return std::nullopt;
  const platform::DataSnapshot snapshot = co_await RecordNode(progressType, id).GetValueAsync();
  if (!snapshot.Exists()) co_return std::nullopt;
  const nlohmann::json value = snapshot.Value();
  // For JSON, empty() is true of null and of an object or array without elements. A bare number or
  // string passes this test and goes on to FromJson.
  if (value.is_null() || value.empty()) co_return std::nullopt;
  std::vector<std::string> skipped;
  // RemoteSavedKeys::Accepts decides which entries enter the journal; the names of those left out
  // are collected in skipped for the warning.
  ChangeTrack track = ChangeTrackJson::FromJson(value, ChangeTrackJson::DateForm::Invariant,
                                                &RemoteSavedKeys::Accepts, &skipped);
  // Names only: the values may be anything a record was given.
  if (!skipped.empty())
    engine::Log::Warning("the cloud record {}/{} holds entries that are not restored: {}", progressType, id,
                         fmt::join(skipped, ", "));
  co_return track;
}

engine::Task<std::optional<ChangeTrack>> RemoteProgressRepository::Restore(std::string progressType, std::string id) {
  // Declared outside the try block so that a failure leaves it empty. A missing record and a
  // failed read therefore look alike here; a caller that must tell them apart needs Read.
  std::optional<ChangeTrack> record;
  try {
    record = co_await Read(std::move(progressType), std::move(id));
  } catch (...) {
    DescriptiveError::Log(std::current_exception(), "RestoreRemoterogress");
  }
  co_return record;
}
