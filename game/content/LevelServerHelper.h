#pragma once
// Fetches one level's file of the current level set when it is missing. The fetching itself belongs
// to the level-set download, which installs it here; until then nothing is fetched and the task
// completes at once, so callers fall back to the levels that are there. Main thread.
#include <functional>
#include <string>

#include "engine/core/Task.h"
#include "game/localisation/Language.h"

class LevelServerHelper {
 public:
  using Downloader = std::function<engine::Task<void>(Language, const std::string&, int)>;

  LevelServerHelper() = delete;

  static engine::Task<void> DownloadLevel(Language language, const std::string& levelsetName, int levelId);
  // The fetch that DownloadLevel runs; none restores the one that fetches nothing. Cleared by the
  // process reset.
  static void SetDownloader(Downloader downloader);
};
