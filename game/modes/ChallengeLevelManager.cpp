/*
 * Prepares the level, puzzle and location of a challenge game and hands them to the game broker.
 * Enabling the object resets the broker's information and starts the set-up, which takes the
 * active challenge and looks for a downloaded level of the matching type. When none can be read, a
 * built-in level takes its place. Choosing a level also sets ChallengeSolutionManager::Interval,
 * the static pace of the opponent, so level and pace have to be changed together.
 */
#include "game/modes/ChallengeLevelManager.h"

#include <algorithm>
#include <exception>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/ProcessState.h"
#include "engine/scene/Waits.h"
#include "game/content/CrosswordPuzzleRepository.h"
#include "game/content/LevelLoader.h"
#include "game/content/WorldTourData.h"
#include "game/core/Common.h"
#include "game/core/DescriptiveError.h"
#include "game/modes/ChallengeSolutionManager.h"
#include "game/modes/ChallengesData.h"
#include "game/storage/LS.h"
#include "game/storage/LSh.h"
#include "game/storage/SKe.h"
#include "game/storage/StorageRawKeys.h"
#include "game/ui/SplashView.h"

namespace fs = std::filesystem;

// Shared by all instances: ChooseLocation takes it first when its id matches the expedition and
// falls back on it when no listed location does.
std::shared_ptr<Location> ChallengeLevelManager::ExpLocation;

namespace {
const bool kResetHooked = engine::OnProcessReset([] { ChallengeLevelManager::ExpLocation.reset(); });

std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + file.string());
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}
}  // namespace

void ChallengeLevelManager::Initialize(GameBroker* broker) { gameBroker = broker; }

void ChallengeLevelManager::OnEnable() {
  GameplayObject::OnEnable();
  if (GameBroker* broker = gameBroker.Get()) broker->ResetInformation();
  StartRoutine(SetUpRoutine());
}

void ChallengeLevelManager::OnDisable() {
  StopAllRoutines();
  GameplayObject::OnDisable();
}

engine::Routine ChallengeLevelManager::SetUpRoutine() {
  currentChallenge = LSh::ActiveChallenge;
  try {
    CreateLevelInformation();
  } catch (...) {
    DescriptiveError::Log(std::current_exception(), "ChallengeLevelManager.CreateLevelInformation");
  }
  co_await engine::NextFrame();
}

ChallengeType ChallengeLevelManager::GetChallengeType() const {
  // The tutorial type holds until a first challenge game has been counted as played, for
  // expeditions too.
  if (LS::EventCount(GameEvent::FirstChallengePlayed) == 0) return ChallengeType::Tutorial;
  if (currentChallenge && currentChallenge->IsExpedition)
    return static_cast<ChallengeType>(static_cast<int>(currentChallenge->ChallengeDifficulty) + 1);
  return ChallengeType::Daily;
}

int ChallengeLevelManager::GetLastLevelIndex(ChallengeType type) {
  // The index is kept per type and language. With nothing stored it is 0, which makes file number
  // 1 the first one tried.
  return LS::Get<int>(StorageRawKeys::ChallengeLevelUsedIndex(EnumName(type), EnumName(LSh::Language())), 0);
}

void ChallengeLevelManager::SetLastLevelIndex(ChallengeType type, int index) {
  LS::Set<int>(StorageRawKeys::ChallengeLevelUsedIndex(EnumName(type), EnumName(LSh::Language())), index);
}

fs::path ChallengeLevelManager::LevelsFolder(Language language) {
  return fs::path(engine::Application::persistentDataPath()) / "ChallengeLevels2" / std::string(EnumName(language));
}

// Tries the file after the last one used: with a stored index of 4, the type's name followed by
// 5.bytes. If it is not there, a random file from the language's folder serves, of whatever type,
// and the index stays, so number 5 is tried again next time. An empty or absent folder gives none.
std::optional<ChallengeLevelData> ChallengeLevelManager::GetChallengeLevelData(Language language) {
  const ChallengeType type = GetChallengeType();
  const int next = GetLastLevelIndex(type) + 1;
  const fs::path folder = LevelsFolder(language);
  const fs::path file = folder / (std::string(EnumName(type)) + std::to_string(next) + ".bytes");
  fs::path chosen;
  std::error_code error;
  if (fs::is_regular_file(file, error)) {
    // The index moves on before the file is read, so a file that does not parse is passed over the
    // next time instead of failing at every start.
    SetLastLevelIndex(type, next);
    chosen = file;
  } else {
    if (!fs::is_directory(folder, error)) return std::nullopt;
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder, error))
      if (entry.is_regular_file(error)) files.push_back(entry.path());
    if (files.empty()) return std::nullopt;
    std::sort(files.begin(), files.end());  // the directory's order differs between systems
    chosen = files[static_cast<std::size_t>(Common::Random().Next(static_cast<int>(files.size())))];
  }
  return nlohmann::json::parse(ReadText(chosen)).get<ChallengeLevelData>();
}

Level ChallengeLevelManager::BuiltInLevel(Language language) {
  // The pace of an earlier downloaded level would otherwise carry over, since the interval is
  // static.
  ChallengeSolutionManager::Interval = ChallengeSolutionManager::kDefaultInterval;
  int last = kLastBuiltInLevel;
  try {
    last = std::min(last, LevelLoader::NumberOfLevels(language));
  } catch (const std::exception& e) {
    engine::Log::Warning("ChallengeLevelManager: the level pack of {} does not read ({})", EnumName(language), e.what());
  }
  // When the pack ends before kFirstBuiltInLevel, first drops to the pack's last level, and
  // Next(last, last + 1) can give only that one, as the upper bound is exclusive.
  const int first = std::min(kFirstBuiltInLevel, std::max(1, last));
  return LevelLoader::LoadLevel(language, Common::Random().Next(first, last + 1));
}

Level ChallengeLevelManager::GetLevel(Language language) {
  try {
    if (const std::optional<ChallengeLevelData> record = GetChallengeLevelData(language)) {
      Level level = CrosswordPuzzleRepository::FromBase64(record->LevelData, language);
      // The interval is set only after the level has been decoded. A missing one counts as 0, and
      // a value not above kMinActionInterval gives the default.
      const float interval = record->ActionInterval.value_or(0.f);
      ChallengeSolutionManager::Interval =
          interval > kMinActionInterval ? interval : ChallengeSolutionManager::kDefaultInterval;
      return level;
    }
  } catch (const std::exception& e) {
    engine::Log::Error("ChallengeLevelManager: the challenge level does not read ({}); a built-in level serves",
                       e.what());
  }
  return BuiltInLevel(language);
}

// For an expedition the record's GoldAmountOrCardId is compared with the location ids. Other
// challenges draw at random from the locations the player has reached: at level 30, start levels 1
// and 21 qualify and 41 does not. The result can be null, which the caller checks.
std::shared_ptr<Location> ChallengeLevelManager::ChooseLocation() const {
  if (currentChallenge && currentChallenge->IsExpedition) {
    if (ExpLocation && ExpLocation->LocationId == currentChallenge->GoldAmountOrCardId) return ExpLocation;
    for (const auto& location : ChallengesData::ChallengeLocations())
      if (location->LocationId == currentChallenge->GoldAmountOrCardId) return location;
    return ExpLocation;
  }
  const int reached = LSh::CurrentLevel();
  std::vector<std::shared_ptr<Location>> candidates;
  for (const auto& location : WorldTourData::Locations())
    if (location && location->StartLevel <= reached) candidates.push_back(location);
  if (candidates.empty()) return WorldTourData::Locations().empty() ? nullptr : WorldTourData::Locations().front();
  return candidates[static_cast<std::size_t>(Common::Random().Next(static_cast<int>(candidates.size())))];
}

void ChallengeLevelManager::CreateLevelInformation() {
  const Language language = LSh::Language();
  auto level = std::make_shared<Level>(GetLevel(language));

  ::LevelInformation information;
  information.LevelId = 0;
  information.Level = level;
  information.Language = language;
  information.Puzzle = CrosswordPuzzleRepository::CreateCrosswordPuzzle(*level, std::nullopt);

  if (currentChallenge && currentChallenge->IsExpedition) {
    LS::Set(SKe::ExpeditionPromotionSequentialIgnore, 0);
    LS::Set(SKe::LastExpeditionPlayed, engine::Clock::Now());
  }
  information.Location = ChooseLocation();
  if (information.Location) SplashView::SwitchTo(information.Location, false);

  // The broker is filled last, when everything has been built, so an exception on the way does not
  // leave it with a level but no puzzle.
  if (GameBroker* broker = gameBroker.Get()) {
    broker->LevelInformation = information;
    broker->SetInformation("CurrentLevel", level);
    broker->SetInformation("LevelLanguage", level->Language);
  }
}
