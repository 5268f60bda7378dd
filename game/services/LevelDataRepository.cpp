/*
 * Draws random levels from the language's shared repository and reads or writes the levels of one
 * game. A draw takes two reads, first the count and then the text at a random index below it; the
 * text is split and wrapped in a record, which PushRandomToBuffer stores under the game.
 */
#include "game/services/LevelDataRepository.h"

#include <mutex>

#include <fmt/format.h>

#include "game/core/RandomGenerator.h"
#include "game/services/RemoteRoot.h"

namespace {

platform::DatabaseReference LevelRepository(Language language) {
  return RemoteRoot::Reference().Child("levelRepository").Child(EnumName(language));
}

}  // namespace

LevelDataRepository::LevelDataRepository(const std::string& gameId) {
  const platform::DatabaseReference game = RemoteRoot::Reference().Child("game").Child(gameId);
  levelBuffer = game.Child("LevelBuffer");
  currentLevel = game.Child("CurrentLevel");
}

int LevelDataRepository::Draw(int count) {
  static std::mutex mutex;
  static RandomGenerator generator;
  if (count <= 0) return 0;
  // Drawing changes the shared generator, so two reads resuming on different threads must not draw
  // at once.
  std::lock_guard lock(mutex);
  return generator.Next(0, count);
}

std::pair<std::string, std::string> LevelDataRepository::SplitLevelText(const std::string& text) {
  const std::size_t bar = text.find('|');
  if (bar == std::string::npos) return {text, ""};
  const std::size_t next = text.find('|', bar + 1);
  // For "abc|5|x" the bars are at 3 and 5, so the second part has length 5 - 3 - 1 = 1 and is "5".
  // With one bar, everything after it is taken.
  return {text.substr(0, bar), text.substr(bar + 1, next == std::string::npos ? std::string::npos : next - bar - 1)};
}

engine::Task<LevelData> LevelDataRepository::GetRandomLevel(Language language) {
  const platform::DataSnapshot count = co_await LevelRepository(language).Child("count").GetValueAsync();
  // A missing count gives 0, for which Draw returns index 0, so the second read still has a
  // definite key.
  const int n = count.Exists() ? count.GetValue<int>() : 0;
  const int index = Draw(n);
  const platform::DataSnapshot level = co_await LevelRepository(language).Child(fmt::format("{}", index)).GetValueAsync();
  // A missing level yields an empty text and thus an empty record, not an error.
  const std::string text = level.Exists() ? level.GetValue<std::string>() : std::string();
  auto [body, extra] = SplitLevelText(text);
  co_return LevelData::Create(language, index, std::move(body), std::move(extra));
}

engine::Task<void> LevelDataRepository::PushRandomToBuffer(Language language) {
  const LevelData level = co_await GetRandomLevel(language);
  const nlohmann::ordered_json record = level;
  // The level id is the key, so drawing index 7 twice overwrites one entry instead of adding a
  // second.
  co_await levelBuffer.Child(fmt::format("{}", level.LevelId)).SetRawJsonValueAsync(record.dump());
}

engine::Task<LevelData> LevelDataRepository::GetCurrentLevel() {
  const platform::DataSnapshot snapshot = co_await currentLevel.GetValueAsync();
  co_return nlohmann::ordered_json::parse(snapshot.Value().dump()).get<LevelData>();
}

engine::Task<bool> LevelDataRepository::HasLevelData(Language language) {
  co_return (co_await LevelRepository(language).Child("count").GetValueAsync()).Exists();
}
