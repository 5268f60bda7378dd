#pragma once
// Runs the whole content build: for every language (in parallel) the word list, the crossword pack,
// the slot levels, the mini levels and the grammar questions, each checked before it is written.
#include <filesystem>
#include <string>
#include <vector>

#include "game/core/Language.h"

struct ContentBuildOptions {
  std::filesystem::path assets;
  std::filesystem::path out;
  std::filesystem::path npm;  // node_modules of the pinned word-list packages
  std::vector<Language> languages;  // all when empty
  unsigned jobs = 0;                // hardware threads when 0
  int packLevels = 2000;
  int slotLevels = 1999;
};

struct ContentBuildResult {
  bool ok = true;
  std::vector<std::filesystem::path> inputs;  // every file read, for the build's dependency file
};

class ContentBuild {
 public:
  static constexpr std::size_t kMiniWordsPerLength = 300;
  static constexpr std::size_t kMiniWordsKept = 600;
  static constexpr std::size_t kMinEnglishQuestions = 220;

  static ContentBuildResult Run(const ContentBuildOptions& options);
};
