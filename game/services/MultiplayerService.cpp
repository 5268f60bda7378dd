#include "game/services/MultiplayerService.h"

#include <charconv>
#include <cstdint>
#include <stdexcept>
#include <string>

#include "game/services/ConnectivityPingRepository.h"
#include "game/storage/LS.h"
#include "game/storage/StorageRawKeys.h"

namespace {

std::int64_t ParseTicks(const std::string& text) {
  std::int64_t ticks = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), ticks);
  if (error != std::errc() || end != text.data() + text.size()) {
    throw std::invalid_argument("a cached server time is not a tick count");
  }
  return ticks;
}

}  // namespace

engine::Task<engine::DateTime> MultiplayerService::GetServerTime(bool forceUpdate) {
  const std::string remote = LS::Get(std::string(StorageRawKeys::ServerTimeRemote), "");
  const std::string local = LS::Get(std::string(StorageRawKeys::ServerTimeLocal), "");
  if (remote.empty() || local.empty() || forceUpdate) {
    ConnectivityPingRepository repository;
    co_return co_await repository.GetServerTime();
  }
  const engine::DateTime cachedServer(ParseTicks(remote), engine::DateTimeKind::Utc);
  const engine::DateTime cachedDevice(ParseTicks(local), engine::DateTimeKind::Utc);
  co_return cachedServer + (engine::DateTime::UtcNow() - cachedDevice);
}
