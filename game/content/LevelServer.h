#pragma once
// The scene's level server: keeps the chosen level set's next levels downloaded. At start and on a
// language change it chooses a level set when none was asked for yet and queues levels L..L+300
// (L the stored level); every stored level divisible by 10 queues the window from there. It also
// carries the challenge-level routine, whose downloads no flow starts. Main thread only; the
// downloads themselves run on the workers (LevelServerHelper).
#include <optional>

#include "engine/core/Event.h"
#include "engine/core/Task.h"
#include "engine/scene/Routine.h"
#include "engine/scene/RoutineHandle.h"
#include "game/core/BrindleSingleton.h"
#include "game/core/Language.h"

class LevelServer : public BrindleSingleton<LevelServer> {
 public:
  // The size of the download window beyond the current level.
  static int levelBuffer;

  LevelServer() = default;
  // A copy keeps no routine and no listener of the original.
  LevelServer(const LevelServer& other);

  // Stops the running level-set routine and starts a new one for the language.
  void HandleLevelset(::Language language);
  // The value listener on the stored level. Gives the queued batch (none for a level that queues
  // nothing).
  std::optional<engine::Task<void>> HandleLevelChange(int level);
  // Levels 1 to 1500 of the set.
  engine::Task<void> DownloadAll(::Language language, const std::string& levelsetName);
  // The challenge routine for a language / for the running language.
  void HandleRemoteLevels(::Language language);
  void TryDownloadNextChallengeLevels();

  const engine::RoutineHandle& currentSinglePlayer() const { return currentSinglePlayer_; }
  // The batch this server queued last (none before the first).
  const std::optional<engine::Task<void>>& LastQueuedBatch() const { return lastBatch; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine LevelsetRoutine(::Language language);
  engine::Routine ChallengeRoutine(::Language language);

  engine::RoutineHandle currentSinglePlayer_;
  engine::RoutineHandle currentChallenges_;
  std::optional<engine::Task<void>> lastBatch;
  std::optional<engine::EventHandle> languageListener;
  std::optional<engine::EventHandle> levelListener;
};
