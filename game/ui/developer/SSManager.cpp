/*
 * Produces screenshots unattended, in two routines that OnEnable starts by flag. One downloads the
 * level sets, then visits each tour location in each supported language, plays a level there until
 * it is half solved and captures it; the other captures the main menu. Both skip pictures that
 * already exist, so an interrupted run can be started again and continues. The steps of a shot
 * share wordKey, toBeLocked and nextWord, and the run overwrites the stored language, level and
 * sound settings as it goes.
 */
#include "game/ui/developer/SSManager.h"

#include <exception>
#include <vector>

#include "engine/core/Application.h"
#include "engine/render/Screen.h"
#include "engine/core/Time.h"
#include "engine/ui/ScreenCapture.h"
#include "fmt/format.h"
#include "game/content/AllWordsService.h"
#include "game/content/LetterText.h"
#include "game/content/LevelServer.h"
#include "game/content/SinglePlayerProgress.h"
#include "game/content/WorldTourData.h"
#include "game/core/AudioService.h"
#include "game/core/Common.h"
#include "game/core/DescriptiveError.h"
#include "game/core/UINavigation.h"
#include "game/economy/Wallet.h"
#include "game/gameplay/Bootstrap.h"
#include "game/gameplay/GameplayView.h"
#include "game/gameplay/GameplayViewsManager.h"
#include "game/gameplay/SinglePlayerBroker.h"
#include "game/gameplay/managers/CrosswordDrawer.h"
#include "game/gameplay/managers/DragManager.h"
#include "game/gameplay/managers/SolutionManager.h"
#include "game/gameplay/ui/SelectedWordView.h"
#include "game/storage/LS.h"
#include "game/storage/LSh.h"
#include "game/storage/SKe.h"
#include "game/ui/SplashView.h"

namespace {

std::string ScreenFolder() { return fmt::format("{0}x{1}", engine::Screen::width(), engine::Screen::height()); }

// Ads, music and sound off in storage and in the sound service; the board draws at once and no
// start popup covers it.
void QuietBoard() {
  // Storage covers whatever reads the settings later; the calls on the audio service below change
  // the one already running.
  LS::Set(SKe::HasAds, false);
  LS::Set(SKe::IsMusicEnabled, false);
  LS::Set(SKe::IsSoundEnabled, false);
  if (AudioService* audio = AudioService::FindInstance()) {
    audio->IsMusicEnabled(false);
    audio->IsSoundEnabled(false);
  }
  if (CrosswordDrawer* drawer = CrosswordDrawer::FindInstance()) drawer->Instant();
  GameplayViewsManager::NoPopups();
}

void CloseAllPopups() {
  if (UINavigation* navigation = UINavigation::FindInstance()) navigation->CloseAllPopups();
}

void Capture(const std::filesystem::path& file) {
  std::error_code error;
  // The overload with an error code does not throw, so a folder that cannot be created does not
  // end the routine. Folders that already exist are no error.
  std::filesystem::create_directories(file.parent_path(), error);
  engine::ScreenCapture::CaptureScreenshot(file.string());
}

}  // namespace

std::filesystem::path SSManager::LocationShotPath(Language language, int locationId) {
  // Gives for example SCapture2/EN/1080x1920/12.png below the data folder. With the screen size in
  // the path, runs at different resolutions keep separate sets.
  return std::filesystem::path(engine::Application::persistentDataPath()) / "SCapture2" /
         std::string(EnumName(language)) / ScreenFolder() / fmt::format("{0}.png", locationId);
}

std::filesystem::path SSManager::MenuShotPath(int number) {
  return std::filesystem::path(engine::Application::persistentDataPath()) / "SCapture2" / ScreenFolder() /
         "MainMenu" / fmt::format("{0}.png", number);
}

void SSManager::OnEnable() {
  BrindleSingleton::OnEnable();
  if (takeScreenShots) StartRoutine(TakeScreenShots());
  if (takeScreenShotsMenu) StartRoutine(TakeScreenShotsMenu());
}

engine::Routine SSManager::TakeScreenShots() {
  engine::Time::SetTimeScale(2.5f);
  SplashView::Instant = true;
  co_await engine::WaitForSeconds(3);
  LevelServer* server = LevelServer::FindInstance();
  // The whole list is requested four times, so a set that one round did not get is asked for again
  // in the next. Without a server the downloads are skipped and the shots still run.
  for (int round = 0; round < 4 && server; ++round) {
    for (const auto& [name, set] : levelsets) {
      const std::optional<Language> language = ParseLanguage(name);
      // A name that is not a known language is passed over.
      if (!language) continue;
      server->HandleLevelset(*language);
      co_await WaitForTask(server->DownloadAll(*language, set), 0);
    }
  }
  for (const auto& location : WorldTourData::Locations()) {
    if (!location) continue;
    QuietBoard();
    for (Language language : AllLanguages()) {
      if (language == Language::CH || language == Language::JPH || language == Language::JPK) continue;
      // Tested before any game state changes. Deleting a picture is enough to have it taken again,
      // and a shot that was given up leaves no file and is retried in the next run.
      if (std::filesystem::exists(LocationShotPath(language, location->LocationId))) continue;
      // Awaited, so shots run strictly one after another; they share one board, one broker and one
      // set of stored settings.
      co_await ShootLocation(*location, language);
    }
  }
}

// Holds the location by reference across its waits, so the caller must keep it alive until the
// routine ends. TakeScreenShots does so by awaiting it inside its loop.
engine::Routine SSManager::ShootLocation(const Location& location, Language language) {
  if (LSh::Language() != language) LSh::SetLanguage(language);
  LS::Set(SKe::HasAds, false);
  LS::Set(SKe::IsMusicEnabled, false);
  LS::Set(SKe::IsSoundEnabled, false);
  LS::Set(SKe::ButterflyActivationLevel, 10000);
  LS::Set(SKe::LevelsetName, std::string());
  SinglePlayerProgress::LevelCompleted();
  // Set after LevelCompleted so that this level is the one that stands when the board loads. The
  // draw starts one above the location's first level.
  SinglePlayerProgress::SetLevel(Common::Random().Next(location.StartLevel + 1, location.EndLevel));

  Bootstrap::GameMode = GameMode::SinglePlayer;
  SinglePlayerBroker* broker = engine::FindObjectOfType<SinglePlayerBroker>();
  if (!broker) co_return;
  broker->Flush();
  CloseAllPopups();
  if (UINavigation* navigation = UINavigation::FindInstance()) navigation->ToScreen<GameplayView>();
  // Prepare reads the broker's LevelInformation, so it has to wait until the level has been
  // reported ready.
  co_await broker->WaitForInformation("levelReady", 0);

  co_await engine::WaitForSeconds(0.4f);
  // The finish and find-word power-ups are not in this game; the solve highlight is.
  if (SolutionManager* judge = SolutionManager::FindInstance()) judge->DisableAnimate();
  CloseAllPopups();
  bool prepared = false;
  try {
    prepared = Prepare();
  } catch (...) {
    // A level that throws is logged and loses only its own picture; prepared stays false and the
    // run goes on with the next one.
    DescriptiveError::Log(std::current_exception(), "SSManager.Prepare");
  }
  if (!prepared) co_return;

  co_await engine::WaitForSeconds(0.8f);
  // Refreshes the selection that Prepare forced, then leaves it a moment to appear before the
  // capture.
  if (DragManager* drag = DragManager::FindInstance()) drag->UpdateForceSelect();
  co_await engine::WaitForSeconds(0.2f);
  Capture(LocationShotPath(language, location.LocationId));
  // Keeps the screen as it is for a moment after the capture request, before the next shot
  // replaces it.
  co_await engine::WaitForSeconds(0.2f);
}

// Finds the next unsolved slot and draws a word for it from the first root word of the same
// length. It also leaves the slot's key in wordKey, which Prepare needs for the lock. An empty
// result means that there is no level, no open slot or no fitting root.
std::string SSManager::DrawWordForNextSlot() {
  GameBroker* broker = Bootstrap::CurrentBroker.Get();
  const AllWordsService* words = AllWordsService::FindInstance();
  if (!broker || !broker->LevelInformation || !broker->LevelInformation->Puzzle || !words) return "";
  const auto& puzzle = broker->LevelInformation->Puzzle;
  const std::optional<std::string> next = puzzle->NextUnsolvedWordKeyUltra();
  if (!next || !puzzle->UltraLevel) return "";
  wordKey = *next;
  // Lengths are compared in code points, because an accented letter takes several bytes in UTF-8
  // and byte counts would mismatch words of equal length.
  const std::size_t length = LetterText::ToCodePoints(*next).size();
  for (const std::string& root : puzzle->UltraLevel->RootWords) {
    if (LetterText::ToCodePoints(root).size() != length) continue;
    return words->GetRandomWordFromLetters(root, puzzle->UltraLevel->SolvedWords);
  }
  return "";
}

bool SSManager::Prepare() {
  GameBroker* broker = Bootstrap::CurrentBroker.Get();
  if (!broker || !broker->LevelInformation || !broker->LevelInformation->Puzzle) return false;
  const auto puzzle = broker->LevelInformation->Puzzle;
  // Rounds down: of 9 words, 4 get solved and a fifth is shown as the current selection.
  const std::size_t half = puzzle->AllWords().size() / 2;
  for (std::size_t i = 0; i < half; ++i) {
    toBeLocked = DrawWordForNextSlot();
    if (toBeLocked.empty()) return false;
    // The word is locked to its slot before it is solved. The next pass asks for the next unsolved
    // slot again, so the loop advances only because SolveWord has filled this one.
    puzzle->AddWordLock(wordKey, toBeLocked);
    broker->SolveWord(toBeLocked);
  }
  nextWord = DrawWordForNextSlot();
  // Failing here leaves the board partly solved, which does no harm to the pictures: ShootLocation
  // then takes none.
  if (nextWord.empty()) return false;
  if (SelectedWordView* preview = SelectedWordView::FindInstance()) preview->WordNotFound(false);
  if (DragManager* drag = DragManager::FindInstance()) drag->ForceSelect(nextWord);
  return true;
}

engine::Routine SSManager::TakeScreenShotsMenu() {
  SplashView::Instant = true;
  co_await engine::WaitForSeconds(5);
  if (Wallet* wallet = Wallet::FindInstance()) wallet->AddPowerUpAmount(PowerUpType::Incense, -1000);
  for (const int number : kMenuShots) {
    SplashView::Instant = true;
    // Language and level are fixed before each picture, so the menu shots all show the same state.
    LS::Set(SKe::Language, Language::EN);
    LS::Set(SKe::Level, 312);
    QuietBoard();
    CloseAllPopups();
    if (std::filesystem::exists(MenuShotPath(number))) continue;
    CloseAllPopups();
    co_await engine::WaitForSeconds(2.5f);
    Capture(MenuShotPath(number));
    co_await engine::WaitForSeconds(0.2f);
  }
}
