#pragma once
// The level-set operations behind the level server: the choice of a level set for a language, the
// rule that stores it, and the downloads that keep one file per level on the device
// ({persistent data}/Levels/{language}/{set}/{n}.bytes, the level node's raw JSON). Downloads skip a
// level whose file exists and write nothing for a missing or empty node; each file is written to a
// unique temporary name and renamed, so overlapping downloads of one level never leave a torn file.
//
// Threads: SelectLevelSet, ApplyLevelsetChoice and DownloadLevelSet on the main thread (the choice
// writes storage keys); DownloadLevels and DownloadLevel on any thread (they touch only the remote
// database and the files under PersistentDataPath, which the main thread copies in beforehand).
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/Task.h"
#include "game/content/LevelsetMeta.h"
#include "game/core/Language.h"
#include "game/modes/ChallengeType.h"

class LevelServerHelper {
 public:
  LevelServerHelper() = delete;

  // The persistent data folder every path here starts from; set by the level server.
  static std::string PersistentDataPath();
  static void SetPersistentDataPath(std::string path);

  // The offer for the language: none when it is missing or empty, the only entry when there is one,
  // else an entry drawn by weight (Common::Random). A failed read fails the task.
  static engine::Task<std::optional<LevelsetMeta>> SelectLevelSet(Language language);

  // Stores a choice for the language: an unusable one (none, no name, no levels) stores NotExists
  // and leaves name and count; a usable one stores LevelsetName, LevelsetCount, then Healty. True
  // for a usable choice. Main thread.
  static bool ApplyLevelsetChoice(Language language, const std::optional<LevelsetMeta>& choice);

  // Sends "levelsetDownload", then queues one worker job that downloads currentLevel..targetLevel.
  // Returns at once; the task ends when the queued batch has ended (callers need not keep it).
  static engine::Task<void> DownloadLevelSet(Language language, const std::string& levelsetName, int currentLevel, int targetLevel);
  // Levels currentLevel..targetLevel, both included, one after another; a failed level is logged and
  // the batch goes on. The task ends with the batch.
  static engine::Task<void> DownloadLevels(Language language, std::string levelsetName, int currentLevel,
                                           int targetLevel);
  // Ensures one level file: ends at once for a name that is no valid level-set name or a file that
  // exists; fails with the error of the read or the write.
  static engine::Task<void> DownloadLevel(Language language, std::string levelsetName, int level);

  // Tests of the level's callers may put another fetch in DownloadLevel's place; none restores the
  // real one. Cleared by the process reset.
  using Downloader = std::function<engine::Task<void>(Language, const std::string&, int)>;
  static void SetDownloader(Downloader downloader);

  // The challenge-level prefetch. No flow of the game starts the downloads: DownloadNextChallenges
  // does nothing; the others are kept for when challenges fetch ahead.
  static void DownloadNextChallenges(const std::map<ChallengeType, int>& indices, ChallengeType type);
  // ChallengeLevels/{language}/{index}.bytes = "base64encoded|" + the level's text.
  static engine::Task<void> DownloadChallengeLevel(Language language, int index);
  // Indices currentLevel..targetLevel; an error is logged and ends the run; a finished run stores
  // targetLevel under LastDownloadedChallengeLevelIndex on the main thread.
  static engine::Task<void> DownloadChallengeLevels(Language language, int currentLevel, int targetLevel);
  // Up to `count` next indices of a type into ChallengeLevels2/{language}/{type}{index}.bytes; the
  // result is the last index held.
  static engine::Task<int> DownloadChallengeLevels(Language language, ChallengeType type, int lastIndex, int count);
  // Ten steps for each type of the map that is `target` (every type for None), then the map stored
  // as JSON under "challenge_level_idx" on the main thread.
  static engine::Task<void> DownloadChallengeLevels(Language language, std::map<ChallengeType, int> indices,
                                                    ChallengeType target);
  // The map kept under "challenge_level_idx": 0 for every type when the text is empty. An entry that
  // is not a whole number from 0 to 2^31-1 is damaged: logged, read as 0, and `damaged` is set so the
  // caller stores the mended map. Text that is no JSON throws.
  static std::map<ChallengeType, int> ParseChallengeIndices(const std::string& text, bool* damaged = nullptr);
  static std::string ChallengeIndicesJson(const std::map<ChallengeType, int>& indices);
};
