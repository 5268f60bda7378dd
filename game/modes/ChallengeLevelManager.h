#pragma once
// Picks the level of each challenge game and the opponent's pace: the next downloaded file of the
// challenge type in sequence, else a random downloaded file of the language, else a random built-in
// level; and the place it is played (the expedition's own location, or a random world-tour location
// the player has reached for a daily challenge). Publishes both to the broker ("CurrentLevel",
// "LevelLanguage"). A file that does not read or decode is logged and the built-in level serves, so
// the game never waits for ever. Main thread only.
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/scene/Routine.h"
#include "game/content/Level.h"
#include "game/content/Location.h"
#include "game/core/Language.h"
#include "game/gameplay/GameplayObject.h"
#include "game/modes/ChallengeLevelData.h"
#include "game/modes/ChallengeType.h"
#include "game/storage/Challenge.h"

class ChallengeLevelManager : public GameplayObject<ChallengeLevelManager> {
 public:
  ChallengeLevelManager() = default;
  ChallengeLevelManager(const ChallengeLevelManager&) = default;

  // The location of the expedition being started (set by whatever starts it).
  static std::shared_ptr<Location> ExpLocation;

  // The built-in levels a challenge draws from when no file serves.
  static constexpr int kFirstBuiltInLevel = 100;
  static constexpr int kLastBuiltInLevel = 999;
  // Below this the opponent would move every frame or so: a record without a usable pace takes the
  // default one.
  static constexpr float kMinActionInterval = 1.f;

  // Keeps only the broker: the level does not exist yet.
  void Initialize(GameBroker* broker) override;

  // Tutorial until a run was won in full; else the expedition's difficulty type, or Daily.
  ChallengeType GetChallengeType() const;
  static int GetLastLevelIndex(ChallengeType type);
  static void SetLastLevelIndex(ChallengeType type, int index);
  // The next record of the sequence, else a random file of the language's folder; none when there
  // is no file. Throws when the chosen file does not parse.
  std::optional<ChallengeLevelData> GetChallengeLevelData(Language language);
  // The level to play; sets the opponent's pace.
  Level GetLevel(Language language);
  void CreateLevelInformation();

  static std::filesystem::path LevelsFolder(Language language);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Routine SetUpRoutine();
  Level BuiltInLevel(Language language);
  std::shared_ptr<Location> ChooseLocation() const;

  std::shared_ptr<Challenge> currentChallenge;
};
