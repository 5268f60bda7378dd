/*
 * Reacts to the stored language and level and starts the matching downloads. OnEnable registers
 * two listeners: a language change restarts the challenge routine, and a level change may queue a
 * download window. LevelsetRoutine waits for the backend, settles the level set once per language
 * and then queues a window. Each level-set batch goes through LevelServerHelper and is remembered
 * in lastBatch. OnDisable undoes the registrations, so the two calls belong in pairs.
 */
#include "game/content/LevelServer.h"

#include <exception>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "game/content/LevelServerHelper.h"
#include "game/storage/LevelsetStatus.h"
#include "game/core/DescriptiveError.h"
#include "game/core/AS.h"
#include "game/storage/LS.h"
#include "game/storage/LSh.h"
#include "game/storage/SKe.h"
#include "game/storage/StorageRawKeys.h"

int LevelServer::levelBuffer = 300;

LevelServer::LevelServer(const LevelServer& other) : BrindleSingleton<LevelServer>(other) {}

void LevelServer::Awake() {
  BrindleSingleton<LevelServer>::Awake();
  // Workers read this copy instead of asking the engine, so it has to be set before a download is
  // queued.
  LevelServerHelper::SetPersistentDataPath(engine::Application::persistentDataPath());
}

void LevelServer::OnEnable() {
  LevelServerHelper::SetPersistentDataPath(engine::Application::persistentDataPath());
  if (LS::HasMilestoneReached(Milestone::FirstLanguageSelected)) HandleRemoteLevels(LS::Get(SKe::Language));
  // The guard keeps one registration if OnEnable runs again without OnDisable. The callback
  // captures this, so it must be removed before the object goes.
  if (!languageListener) {
    languageListener = LS::RegisterListenerOn<::Language>(
        SKe::Language, [this](const ::Language& language) { HandleRemoteLevels(language); });
  }
  if (!levelListener) {
    levelListener = LS::RegisterListenerOn<std::int32_t>(SKe::Level, [this](const std::int32_t& level) { HandleLevelChange(level); });
  }
}

void LevelServer::OnDisable() {
  if (languageListener) LS::RemoveListenerOn(SKe::Language, *languageListener);
  if (levelListener) LS::RemoveListenerOn(SKe::Level, *levelListener);
  // An empty handle is what lets the next OnEnable register again.
  languageListener.reset();
  levelListener.reset();
}

void LevelServer::HandleLevelset(::Language language) {
  if (currentSinglePlayer_) StopRoutine(currentSinglePlayer_);
  currentSinglePlayer_ = StartRoutine(LevelsetRoutine(language));
}

std::optional<engine::Task<void>> LevelServer::HandleLevelChange(int level) {
  // Level 20 queues 20 to 320 with the buffer of 300, and 21 queues nothing. Windows overlap
  // heavily, which costs little because levels already on disk are skipped.
  if (level == 1 || level % 10 != 0) return std::nullopt;
  lastBatch = LevelServerHelper::DownloadLevelSet(AS::Language, LS::Get(SKe::LevelsetName), level, level + levelBuffer);
  return lastBatch;
}

engine::Task<void> LevelServer::DownloadAll(::Language language, const std::string& levelsetName) {
  lastBatch = LevelServerHelper::DownloadLevelSet(language, levelsetName, 1, 1500);
  return *lastBatch;
}

void LevelServer::HandleRemoteLevels(::Language language) {
  if (currentChallenges_) StopRoutine(currentChallenges_);
  currentChallenges_ = StartRoutine(ChallengeRoutine(language));
}

void LevelServer::TryDownloadNextChallengeLevels() { HandleRemoteLevels(AS::Language); }

engine::Routine LevelServer::LevelsetRoutine(::Language language) {
  co_await WaitForBackend();
  if (LS::GetByLanguage(SKe::LevelsetStatus, language) == LevelsetStatus::NotAsked) {
    engine::Task<std::optional<LevelsetMeta>> selection;
    try {
      selection = LevelServerHelper::SelectLevelSet(language);
    } catch (...) {
      // A throw from the call itself becomes a failed task, so the check after the wait handles
      // both kinds of failure.
      selection = engine::Task<std::optional<LevelsetMeta>>::FromException(std::current_exception());
    }
    co_await WaitForTask(selection, 0);
    if (!selection.IsCompletedSuccessfully()) {
      // The offer could not be read: nothing is stored, so the next start asks again.
      if (selection.IsFaulted()) DescriptiveError::Log(selection.Exception(), "LevelServer.SelectLevelSet");
      co_return;
    }
    // An unusable offer has by now been stored as NotExists, so later runs do not ask again.
    if (!LevelServerHelper::ApplyLevelsetChoice(language, selection.Result())) co_return;
  }
  // Read after the waits, so that progress made meanwhile moves the window.
  const int level = LSh::CurrentLevel();
  lastBatch = LevelServerHelper::DownloadLevelSet(language, LS::GetByLanguage(SKe::LevelsetName, language), level,
                                                  level + levelBuffer);
}

engine::Routine LevelServer::ChallengeRoutine(::Language) {
  co_await WaitForBackend();
  std::map<ChallengeType, int> indices;
  try {
    bool damaged = false;
    indices =
        LevelServerHelper::ParseChallengeIndices(LS::Get(std::string(StorageRawKeys::ChallengeLevelIndex), ""), &damaged);
    // Storing the mended map keeps the same damage from being found on the next run. Text that is
    // no JSON throws instead, and the stored value stays as it is.
    if (damaged)
      LS::Set(std::string(StorageRawKeys::ChallengeLevelIndex), LevelServerHelper::ChallengeIndicesJson(indices));
  } catch (...) {
    DescriptiveError::Log(std::current_exception(), "LevelServer.HandleRemoteLevels");
    co_return;
  }
  LevelServerHelper::DownloadNextChallenges(indices, ChallengeType::None);
}
