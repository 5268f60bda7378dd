#include "game/content/LevelServerHelper.h"

#include <exception>

#include "engine/core/ProcessState.h"
#include "game/core/DescriptiveError.h"

namespace {
LevelServerHelper::Downloader& CurrentDownloader() {
  static LevelServerHelper::Downloader downloader;
  return downloader;
}
const bool kResetHooked = engine::OnProcessReset([] { CurrentDownloader() = nullptr; });
}  // namespace

engine::Task<void> LevelServerHelper::DownloadLevel(Language language, const std::string& levelsetName, int levelId) {
  if (levelsetName.empty() || !CurrentDownloader()) return engine::Task<void>::CompletedTask();
  try {
    return CurrentDownloader()(language, levelsetName, levelId);
  } catch (...) {
    DescriptiveError::Log(std::current_exception(), "LevelServerHelper.DownloadLevel");
    return engine::Task<void>::FromException(std::current_exception());
  }
}

void LevelServerHelper::SetDownloader(Downloader downloader) { CurrentDownloader() = std::move(downloader); }
