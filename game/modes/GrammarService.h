#pragma once
// The grammar questions of the current language, one for every fifth single-play level from level
// 3: the built-in set, replaced whole by the downloaded one once that is cached on the device. The
// set is built on first use and again when the stored language changes; the download's result is
// applied on the main thread, and only to the language it was asked for. Records the player's first
// answer to each level's question. Main thread only (the download's file work runs on a worker).
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Routine.h"
#include "game/core/BrindleSingleton.h"
#include "game/core/Language.h"
#include "game/modes/GrammarQuestion.h"

class GrammarService : public BrindleSingleton<GrammarService> {
 public:
  GrammarService() = default;
  GrammarService(const GrammarService&) = default;

  using QuestionMap = std::map<int, GrammarQuestion>;

  // The question of the current single-play level, or none.
  static std::optional<GrammarQuestion> GetQuestion();
  static std::optional<GrammarQuestion> GetQuestion(int level);
  static bool HasQuestion(int level);
  // The current level has a question not answered yet.
  static bool ShouldAskQuestion();
  // The first answer to a level's question counts; later ones change nothing.
  static void QuestionAnswered(const GrammarQuestion& question, bool isCorrect);
  // The set in use, rebuilt when the language changed, when there is none or when forced.
  static std::shared_ptr<const QuestionMap> GetData(bool force);

  // The cache file of a language's downloaded set.
  static std::filesystem::path CacheFile(Language language);
  // Makes the language's cached downloaded set the one in use, when it is still the language of the
  // set in use; when not forced a downloaded set already in memory stays. False when nothing applied.
  static bool ApplyCached(bool force, Language language);
  // Writes a downloaded set's text to the cache file and applies it (main thread).
  static void OnDownloaded(Language language, const std::string& text);

  // Starts the download unless the file is cached and force is not set.
  void Download(bool force, Language language);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine DownloadRoutine(Language language);
  engine::Routine ListenAfterLoad();
  std::optional<engine::EventHandle> languageListener;
};
