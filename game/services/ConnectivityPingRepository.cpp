/*
 * Gets the database's time by writing one node and reading that same node back. The constructor
 * resolves the node, GetServerTime awaits Ping before it reads, and ServerTimeOf converts what
 * came back with the help of Milliseconds. A failed write reaches the caller as a fault, while an
 * unusable read ends as DateTime::MinValue(), so callers must tell that value apart from a real
 * time.
 */
#include "game/services/ConnectivityPingRepository.h"

#include <charconv>
#include <cstdint>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>

#include "game/storage/LSh.h"
#include "platform/Services.h"
#include "platform/database/RemoteDatabase.h"

namespace {

platform::DatabaseReference PingNode() {
  const auto services = platform::Services::Current();
  if (!services) throw std::runtime_error("the remote services are not set up");
  return services->RootReference().Child("pings").Child(LSh::UserId());
}

std::optional<std::int64_t> Milliseconds(const nlohmann::json& value) {
  if (value.is_number_integer()) return value.get<std::int64_t>();
  if (!value.is_string()) return std::nullopt;
  const std::string& text = value.get_ref<const std::string&>();
  std::int64_t parsed = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), parsed);
  // from_chars stops at the first character that does not fit, so the parse must also reach the
  // end of the text: "12x" yields 12 but leaves the x and is refused.
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return parsed;
}

}  // namespace

ConnectivityPingRepository::ConnectivityPingRepository() : pingReference(PingNode()) {}

engine::Task<void> ConnectivityPingRepository::Ping() {
  co_await pingReference.SetValueAsync(platform::RemoteDatabase::ServerTimestamp());
}

engine::Task<engine::DateTime> ConnectivityPingRepository::GetServerTime() {
  // Awaited outside the try, so a refused write faults this task instead of becoming the smallest
  // date.
  co_await Ping();
  std::optional<platform::DataSnapshot> snapshot;
  try {
    snapshot = co_await pingReference.GetValueAsync();
  } catch (const std::exception&) {
    // The write went through but the time did not come back: no time rather than a failure.
  }
  co_return snapshot ? ServerTimeOf(*snapshot) : engine::DateTime::MinValue();
}

engine::DateTime ConnectivityPingRepository::ServerTimeOf(const platform::DataSnapshot& snapshot) {
  if (!snapshot.Exists()) return engine::DateTime::MinValue();
  const std::optional<std::int64_t> milliseconds = Milliseconds(snapshot.Value());
  if (!milliseconds) return engine::DateTime::MinValue();
  try {
    return engine::DateTime::FromUnixMilliseconds(*milliseconds);
  } catch (const std::out_of_range&) {
    return engine::DateTime::MinValue();
  }
}
