/*
 * Chooses level sets and fetches levels from the remote database into one file per level.
 * DownloadLevelSet queues a worker job that runs DownloadLevels, which awaits DownloadLevel for
 * one number after another. An existing file counts as done, so a repeated or interrupted batch
 * simply continues with what is absent. The data path is shared between threads under a mutex, and
 * the challenge downloads post their storage writes back to the main thread.
 */
#include "game/content/LevelServerHelper.h"

#include <cstdint>
#include <filesystem>
#include <mutex>
#include <stdexcept>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/ProcessState.h"
#include "engine/core/SafeJson.h"
#include "game/content/LevelsetFiles.h"
#include "game/content/LevelsetRepository.h"
#include "game/core/EnumerableExtensions.h"
#include "game/core/WorkerJobs.h"
#include "game/modes/ChallengeLevelRepository.h"
#include "game/core/AS.h"
#include "game/storage/LS.h"
#include "game/storage/LocalStorageManager.h"
#include "game/storage/SKe.h"
#include "game/storage/StorageRawKeys.h"
#include "game/tracking/Tracking.h"
#include "platform/core/FileUtil.h"

namespace fs = std::filesystem;

namespace {

// Guards persistentDataPath, which the main thread sets while workers may be reading it.
std::mutex pathMutex;
std::string persistentDataPath;
LevelServerHelper::Downloader downloader;
// The variable exists only so that its initialisation registers the reset at start-up.
const bool pathReset = engine::OnProcessReset([] {
  std::lock_guard lock(pathMutex);
  persistentDataPath.clear();
  downloader = nullptr;
});

// Writes a language-sensitive key for a given language as LS::Set writes it for the running one.
template <class T>
void SetForLanguage(StorageKey<T>& key, Language language, const T& value) {
  if (language == AS::Language) return LS::Set(key, value);
  LocalStorageManager::Set<T>(key.KeyByLanguage(language), value, key.SaveRemote());
}

// The persistent data folder; before the level server has copied it, the main thread reads it
// itself. Empty when it is not known (nothing is then written, rather than under the working folder).
fs::path Root() {
  std::string path = LevelServerHelper::PersistentDataPath();
  // A worker does not ask the engine; it gets an empty path and FetchLevel then ends without
  // writing.
  if (path.empty() && engine::IsMainThread()) path = engine::Application::persistentDataPath();
  return fs::path(path);
}

// The name is taken by value because the coroutine may go on after the caller's string is gone.
engine::Task<void> FetchLevel(Language language, std::string levelsetName, int level) {
  const fs::path root = Root();
  if (root.empty()) co_return;
  // The name comes from outside (the offer, a cloud restore) and becomes a folder: only a valid
  // level-set name gets one.
  const std::optional<fs::path> file = LevelsetFiles::LevelFile(root, language, levelsetName, level);
  if (!file) co_return;
  fs::create_directories(file->parent_path());
  // Checked before the read, so a present level costs no remote request, and a level changed
  // remotely is not fetched again.
  if (fs::exists(*file)) co_return;
  const LevelsetRepository repository;
  const std::optional<std::string> answer = co_await repository.GetLevel(language, levelsetName, level);
  // Nothing is written for a missing node, so a later batch asks for it again.
  if (!answer || answer->empty()) co_return;
  // Two batches can both pass the check above before either writes. The second then replaces the
  // file with another whole answer.
  platform::files::WriteFileAtomically(*file, *answer);
}

}  // namespace

std::string LevelServerHelper::PersistentDataPath() {
  std::lock_guard lock(pathMutex);
  // Returns a copy made under the lock, so the caller keeps no reference to a string that may be
  // replaced.
  return persistentDataPath;
}

void LevelServerHelper::SetPersistentDataPath(std::string path) {
  std::lock_guard lock(pathMutex);
  persistentDataPath = std::move(path);
}

engine::Task<std::optional<LevelsetMeta>> LevelServerHelper::SelectLevelSet(Language language) {
  const LevelsetRepository repository;
  const std::vector<LevelsetMeta> offer = co_await repository.GetMeta(language);
  std::optional<LevelsetMeta> choice;
  // A single entry is taken without a draw, so its weight does not matter, even when it is 0. An
  // empty offer falls through both branches and leaves none.
  if (offer.size() == 1) {
    choice = offer.front();
  } else if (offer.size() > 1) {
    choice = EnumerableExtensions::RandomElementByWeight(offer, [](const LevelsetMeta& m) { return m.Weight; });
  }
  co_return choice;
}

bool LevelServerHelper::ApplyLevelsetChoice(Language language, const std::optional<LevelsetMeta>& choice) {
  // IsUsable has to come first, as the name is dereferenced below without a further check.
  if (!choice || !choice->IsUsable()) {
    SetForLanguage(SKe::LevelsetStatus, language, LevelsetStatus::NotExists);
    return false;
  }
  SetForLanguage(SKe::LevelsetName, language, *choice->LevelsetName);
  SetForLanguage(SKe::LevelsetCount, language, choice->LevelCount);
  // The status goes last, so whoever sees Healty also finds the name and count that belong to it.
  SetForLanguage(SKe::LevelsetStatus, language, LevelsetStatus::Healty);
  return true;
}

engine::Task<void> LevelServerHelper::DownloadLevelSet(Language language, const std::string& levelsetName,
                                                       int currentLevel, int targetLevel) {
  Tracking::TrackLevelsetDownload(language, levelsetName);
  engine::TaskCompletionSource<void> batch;
  // The job captures the name by copy, since the caller's reference may be gone when it runs. The
  // captured batch and the one used for GetTask share one state, which is how the job completes
  // the returned task.
  WorkerJobs::Add([batch, language, levelsetName, currentLevel, targetLevel]() mutable {
    // The job does not wait here; the continuation signals the end. It ignores how DownloadLevels
    // ended, so the returned task tells that the batch is over, not that each level arrived.
    DownloadLevels(language, levelsetName, currentLevel, targetLevel).ContinueWith([batch](const engine::Task<void>&) mutable {
      batch.TrySetResult();
    });
  });
  return batch.GetTask();
}

engine::Task<void> LevelServerHelper::DownloadLevels(Language language, std::string levelsetName, int currentLevel,
                                                     int targetLevel) {
  // The counter is 64 bits wide so that a target of 2147483647 ends the loop; a 32-bit counter
  // would overflow on the last step. A start beyond the target runs no step.
  for (std::int64_t i = currentLevel; i <= targetLevel; ++i) {
    std::exception_ptr failure;
    try {
      co_await DownloadLevel(language, levelsetName, static_cast<int>(i));
    } catch (...) {
      failure = std::current_exception();
    }
    // The exception is rethrown only to reach its message; one not derived from std::exception is
    // logged without. Either way the loop goes on to the next level.
    if (failure) {
      try {
        std::rethrow_exception(failure);
      } catch (const std::exception& e) {
        engine::Log::Error("Level {} of level set {} could not be downloaded: {}", i, levelsetName, e.what());
      } catch (...) {
        engine::Log::Error("Level {} of level set {} could not be downloaded", i, levelsetName);
      }
    }
  }
}

engine::Task<void> LevelServerHelper::DownloadLevel(Language language, std::string levelsetName, int level) {
  // A replacement stands in for the whole fetch, including the name check and the test for an
  // existing file.
  if (downloader) return downloader(language, levelsetName, level);
  return FetchLevel(language, std::move(levelsetName), level);
}

void LevelServerHelper::SetDownloader(Downloader replacement) { downloader = std::move(replacement); }

void LevelServerHelper::DownloadNextChallenges(const std::map<ChallengeType, int>&, ChallengeType) {}

engine::Task<void> LevelServerHelper::DownloadChallengeLevel(Language language, int index) {
  const fs::path file = Root() / "ChallengeLevels" / std::string(EnumName(language)) / (std::to_string(index) + ".bytes");
  if (fs::exists(file)) co_return;
  const ChallengeLevelRepository repository;
  const std::optional<std::string> answer = co_await repository.GetLevel(language, index);
  if (!answer || answer->empty()) co_return;
  // The mark puts a "|" into the file, by which LevelLoader::FromFile tells text from raw bytes.
  platform::files::WriteFileAtomically(file, "base64encoded|" + *answer);
}

engine::Task<void> LevelServerHelper::DownloadChallengeLevels(Language language, int currentLevel, int targetLevel) {
  std::string failure;
  // The first failure ends the loop. For 5 to 14 with an error at 8, files 5 to 7 stay, 9 to 14
  // are not asked for and the stored index is left alone. A missing node is no failure.
  for (std::int64_t i = currentLevel; i <= targetLevel && failure.empty(); ++i) {
    try {
      co_await DownloadChallengeLevel(language, static_cast<int>(i));
    } catch (const std::exception& e) {
      failure = e.what();
    } catch (...) {
      failure = "unknown error";
    }
  }
  if (!failure.empty()) {
    engine::Log::Error("Challenge levels could not be downloaded: {}", failure);
    co_return;
  }
  // Storage belongs to the main thread, while this coroutine may be running on a worker.
  engine::MainThreadQueue::Post([targetLevel] { LS::Set(SKe::LastDownloadedChallengeLevelIndex, targetLevel); });
}

engine::Task<int> LevelServerHelper::DownloadChallengeLevels(Language language, ChallengeType type, int lastIndex,
                                                             int count) {
  const fs::path folder = Root() / "ChallengeLevels2" / std::string(EnumName(language));
  int index = lastIndex;
  // From lastIndex 12 with count 10 the steps try 13 to 22. An existing file uses up a step and
  // counts as held.
  for (int step = 0; step < count; ++step) {
    ++index;
    const fs::path file = folder / (std::string(EnumName(type)) + std::to_string(index) + ".bytes");
    if (fs::exists(file)) continue;
    bool empty = false;
    std::string failure;
    try {
      const ChallengeLevelRepository repository;
      const std::optional<std::string> answer = co_await repository.GetLevel(language, type, index);
      if (!answer || answer->empty()) {
        empty = true;
      } else {
        platform::files::WriteFileAtomically(file, *answer);
      }
    } catch (const std::exception& e) {
      failure = e.what();
    } catch (...) {
      failure = "unknown error";
    }
    if (empty) {
      // The index was raised before the request, so it steps back to the last one held: if 14 has
      // no level, the result is 13. Later indices are not tried.
      --index;
      break;
    }
    if (!failure.empty()) {
      engine::Log::Error("Challenge level {}{} could not be downloaded: {}", EnumName(type), index, failure);
      --index;  // the next step asks for the same index again
    }
  }
  co_return index;
}

engine::Task<void> LevelServerHelper::DownloadChallengeLevels(Language language, std::map<ChallengeType, int> indices,
                                                              ChallengeType target) {
  // The map is the coroutine's own copy, and the reference lets each result update it in place. If
  // the call throws, the assignment does not happen and the old index stays.
  for (auto& [type, index] : indices) {
    if (target != ChallengeType::None && type != target) continue;
    try {
      index = co_await DownloadChallengeLevels(language, type, index, 10);
    } catch (const std::exception& e) {
      engine::Log::Error("Challenge levels of {} could not be downloaded: {}", EnumName(type), e.what());
    }
  }
  // The JSON is built here and carried by value, as the map ends with this coroutine. Types that
  // were not the target are stored with their old indices.
  engine::MainThreadQueue::Post([json = ChallengeIndicesJson(indices)] {
    LS::Set(std::string(StorageRawKeys::ChallengeLevelIndex), json);
  });
}

std::map<ChallengeType, int> LevelServerHelper::ParseChallengeIndices(const std::string& text, bool* damaged) {
  std::map<ChallengeType, int> indices;
  // Reset first, so the caller's earlier value cannot pass for damage.
  if (damaged) *damaged = false;
  if (text.empty()) {
    for (ChallengeType type : kChallengeTypes) indices[type] = 0;
    return indices;
  }
  const nlohmann::json document = engine::SafeJson::Parse(text);
  for (const auto& [key, value] : document.items()) {
    const auto type = ParseChallengeType(key);
    // Unknown keys are dropped, so they disappear if the map is stored again. A type absent from
    // non-empty text stays absent rather than becoming 0.
    if (!type) continue;
    const std::optional<std::int32_t> index = engine::SafeJson::WholeInt32(value);
    if (index && *index >= 0) {
      indices[*type] = *index;
    } else {
      engine::Log::Warning("stored challenge index of {} is damaged ({}); it starts again at 0", key, value.dump());
      indices[*type] = 0;
      if (damaged) *damaged = true;
    }
  }
  return indices;
}

std::string LevelServerHelper::ChallengeIndicesJson(const std::map<ChallengeType, int>& indices) {
  // ordered_json keeps the order of the map, where the plain json type would sort by name.
  // Starting from object() makes an empty map "{}" and not "null".
  nlohmann::ordered_json json = nlohmann::ordered_json::object();
  for (const auto& [type, index] : indices) json[std::string(EnumName(type))] = index;
  return json.dump();
}
