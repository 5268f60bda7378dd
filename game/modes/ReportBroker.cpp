/*
 * Runs the gameplay screen as a form for reporting a word instead of solving a level. Enter stores
 * what the player had found and opens the screen, and Initialize then rebuilds the level and wires
 * the buttons. Each word formed on the wheel goes through SolveWord, which keeps it as the current
 * word or rejects it, and Report sends the kept word in a routine. The found words, the report
 * type and the level-end flag are static, because they are set before the screen opens.
 */
#include "game/modes/ReportBroker.h"

#include <exception>
#include <stdexcept>
#include <utility>

#include "engine/core/DateTime.h"
#include "engine/core/ProcessState.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Waits.h"
#include "engine/tween/Tweens.h"
#include "game/content/CrosswordPuzzleRepository.h"
#include "game/content/LetterText.h"
#include "game/content/WorldTourData.h"
#include "game/core/AS.h"
#include "game/core/AudioService.h"
#include "game/core/DescriptiveError.h"
#include "game/core/ToastMessageGlobal.h"
#include "game/core/UINavigation.h"
#include "game/gameplay/Bootstrap.h"
#include "game/gameplay/GameplayNavigation.h"
#include "game/gameplay/GameplayView.h"
#include "game/gameplay/SinglePlayerBroker.h"
#include "game/gameplay/managers/SolutionManager.h"
#include "game/gameplay/ui/SelectedWordView.h"
#include "game/localisation/TextLocalisation.h"
#include "game/modes/ReportRepository.h"
#include "game/modes/ReportsView.h"
#include "game/storage/LSh.h"
#include "game/ui/MainView.h"
#include "game/ui/MenuActionUtility.h"
#include "game/ui/MenuDisplayUtility.h"

std::set<std::string> ReportBroker::SolvedWords;
ReportType ReportBroker::ReportType = ReportType::WordMissing;
bool ReportBroker::LevelEnd = false;
std::shared_ptr<CrosswordPuzzle> ReportBroker::LastPuzzle;
std::optional<std::string> ReportBroker::currentWord;

namespace {

// Statics outlive the broker, so a process reset has to put them back by hand.
const bool kResetHooked = engine::OnProcessReset([] {
  ReportBroker::SolvedWords.clear();
  ReportBroker::ReportType = ReportType::WordMissing;
  ReportBroker::LevelEnd = false;
  ReportBroker::LastPuzzle.reset();
  ReportBroker::currentWord.reset();
});

// A text that can't be looked up becomes an empty string, so it can't break the input or send flow
// that asked for it.
std::string TextOrEmpty(TextNames name) {
  try {
    return TextLocalisation::Text(name);
  } catch (const std::exception&) {
    return {};
  }
}

void SetAlpha(engine::Graphic* graphic, float alpha) {
  if (graphic) graphic->SetColor(graphic->color().WithAlpha(alpha));
}

}  // namespace

// The statics are set before the screen change because Initialize reads them. The report type is
// put back too, so a type left from an earlier report doesn't carry over.
void ReportBroker::Enter(std::set<std::string> solvedWords, bool levelEnd) {
  SolvedWords = std::move(solvedWords);
  ReportType = ::ReportType::WordMissing;
  LevelEnd = levelEnd;
  Bootstrap::GameMode = GameMode::Report;
  GameplayNavigation::CloseAllPopups();
  GameplayNavigation::ToScreen<GameplayView>();
}

// Bonus words count in both cases; the solved words come from the ultra level when there is one,
// otherwise from the puzzle itself. A null puzzle gives an empty set.
std::set<std::string> ReportBroker::FoundWords(const CrosswordPuzzle* puzzle) {
  std::set<std::string> words;
  if (!puzzle) return words;
  for (const std::string& word : puzzle->SolvedBonusWords) words.insert(word);
  if (puzzle->UltraLevel) {
    for (const std::string& word : puzzle->UltraLevel->SolvedWords) words.insert(word);
  } else {
    for (const std::string& word : puzzle->SolvedWords()) words.insert(word);
  }
  return words;
}

void ReportBroker::EnterAtLevelEnd() { Enter(FoundWords(SinglePlayerBroker::LastPuzzle.get()), true); }

// At the level's end the current level has already moved on: with 12 current, the report is about
// 11.
int ReportBroker::ReportedLevel() { return LevelEnd ? LSh::CurrentLevel() - 1 : LSh::CurrentLevel(); }

void ReportBroker::Initialize() {
  Bootstrap::IsLevelFinished = false;
  CrosswordBoxViews.clear();
  CrosswordLetterViews.clear();
  const int levelId = ReportedLevel();
  const ::Language language = AS::Language;
  // The level played is the slot level of that number; the one just played is kept as it was.
  std::shared_ptr<CrosswordPuzzle> puzzle;
  try {
    // An exception is only logged and leaves the puzzle null, so the fallback to the last played
    // puzzle below covers it too.
    puzzle = CrosswordPuzzleRepository::CreateUltraLevel(language, levelId, false, false);
  } catch (const std::exception&) {
    DescriptiveError::Log(std::current_exception(), "ReportBroker.Initialize");
  }
  if (!puzzle) puzzle = SinglePlayerBroker::LastPuzzle;
  ::LevelInformation information;
  information.Location = WorldTourData::GetLocationForLevel(levelId);
  information.LevelId = levelId;
  information.Language = language;
  if (puzzle) information.Level = puzzle->Level;
  information.Puzzle = puzzle;
  LevelInformation = information;
  LastPuzzle = puzzle;
  currentWord.reset();

  if (ReportType == ::ReportType::InvalidWord) {
    if (engine::Text* hint = text.Get()) hint->SetText(TextOrEmpty(TextNames::reportwordopt2subtext));
  } else if (engine::Text* confirm = text2.Get()) {
    confirm->SetText("");
  }
  engine::Ref<ReportBroker> self(this);
  if (engine::Button* cancel = cancelButton.Get()) {
    // Old handlers go first, since a second Initialize on the same button would otherwise make one
    // tap act twice.
    cancel->onClick().RemoveAll();
    cancel->onClick().Add([self] {
      if (ReportBroker* broker = self.Get()) broker->Cancel();
    });
  }
  if (engine::Button* report = reportButton.Get()) {
    report->onClick().RemoveAll();
    report->onClick().Add([self] {
      if (ReportBroker* broker = self.Get()) broker->Report();
    });
  }
  if (engine::GameObject* container = mainContainer.Get()) {
    // A missing-word report grows the container from nothing to full size in one second; the other
    // type shows it at full size at once.
    container->transform().SetLocalScale({0.f, 0.f});
    container->SetActive(true);
    if (ReportType == ::ReportType::WordMissing)
      engine::Tweens::Scale(container->transform(), 1.f, 1.f);
    else
      container->transform().SetLocalScale({1.f, 1.f});
  }
  SetReportPossible(false);
}

// Changes only how the button looks. It still takes taps when dimmed, so Report checks for a word
// itself.
void ReportBroker::SetReportPossible(bool possible) {
  const float alpha = possible ? 1.f : 0.4f;
  if (engine::Button* report = reportButton.Get())
    SetAlpha(report->gameObject().GetComponent<engine::Graphic>(), alpha);
  SetAlpha(reportButtonText.Get(), alpha);
}

// Uses the assigned solution manager, or else the one found in the scene. The word is dropped even
// when there is no manager or puzzle to show the rejection.
void ReportBroker::Reject(const std::string& word) {
  if (SolutionManager* judge = solutionManager ? solutionManager.Get() : SolutionManager::FindInstance()) {
    if (LevelInformation && LevelInformation->Puzzle) judge->OnWordNotFound(*LevelInformation->Puzzle, word);
  }
  currentWord.reset();
}

void ReportBroker::SolveWord(const std::string& word) {
  SetReportPossible(false);
  if (SelectedWordView* preview = SelectedWordView::FindInstance()) preview->CreateLetters();
  // What the player found in the level is what the report is judged against.
  const bool found = SolvedWords.contains(word);
  // Words under three letters are refused for both types. A word can be reported as invalid only
  // if the level accepted it, so it has to be among the found ones.
  if (LetterText::Length(word) < 3 || (ReportType == ::ReportType::InvalidWord && !found)) {
    Reject(word);
    return;
  }
  if (ReportType == ::ReportType::InvalidWord) {
    currentWord = word;
    return;
  }
  // For a missing word the test is reversed: one the player has already found is known to the
  // level, so there is nothing to report.
  if (found) {
    Reject(word);
    ToastMessageGlobal::Show(TextOrEmpty(TextNames::reportAlreadyExists), kToastSeconds);
    return;
  }
  currentWord = word;
  SetReportPossible(true);
  if (engine::Text* confirm = text2.Get()) confirm->SetText(TextOrEmpty(TextNames::confirmtext));
}

CrosswordBoxView* ReportBroker::SolvePosition(engine::Vector2Int, bool, bool) {
  throw std::logic_error("a word report reveals no cells");
}

void ReportBroker::SolvePositions(const std::vector<engine::Vector2Int>&) {
  throw std::logic_error("a word report reveals no cells");
}

// Level and language come from the level information when it is set, otherwise from the same
// sources Initialize uses. The hash stays empty without a puzzle.
ReportModel ReportBroker::BuildModel(const std::string& word) const {
  ReportModel model;
  model.Language = LevelInformation ? LevelInformation->Language : AS::Language;
  model.LevelHash = LastPuzzle ? LastPuzzle->LevelHash : std::string();
  model.Word = word;
  model.Type = ReportType;
  model.LevelId = LevelInformation ? LevelInformation->LevelId : ReportedLevel();
  model.UserId = LSh::UserId();
  model.Date = engine::DateTime::Now();
  return model;
}

void ReportBroker::Report() {
  if (!currentWord || currentWord->empty()) {
    ToastMessageGlobal::Show("Please enter a word!", kToastSeconds);
    return;
  }
  // One report at a time: further taps are ignored until the running send has ended.
  if (sending) return;
  StartRoutine(SendRoutine(*currentWord));
}

// The word is taken by value, so the routine keeps its own copy if the player forms another word
// while the send is waiting.
engine::Routine ReportBroker::SendRoutine(std::string word) {
  sending = true;
  UINavigation* navigation = engine::FindObjectOfType<UINavigation>();
  if (navigation) navigation->ShowProgressBar();
  try {
    engine::Task<void> send = ReportRepository::Send(BuildModel(word));
    co_await WaitForTask(send, 0.f);
  } catch (...) {
    // A refused or failed write changes nothing for the player.
    DescriptiveError::Log(std::current_exception(), "ReportBroker.Report");
  }
  // Looked up again because the object found before the wait may be gone by now.
  if ((navigation = engine::FindObjectOfType<UINavigation>())) navigation->HideProgressBar();
  ToastMessageGlobal::Show(TextOrEmpty(TextNames::ingame40), kThanksSeconds);
  // Reached after a failed send as well, since the catch above swallows the exception; otherwise
  // no further report could be sent.
  sending = false;
}

// A report opened during a level goes straight back to play. One opened at the level's end returns
// to the main view and finishes the end sequence there.
void ReportBroker::ExitTheGame() {
  if (SelectedWordView* preview = SelectedWordView::FindInstance()) preview->RemoveTextAndBackground();
  if (!LevelEnd) {
    MenuActionUtility::Play();
    return;
  }
  // Set before the screen change so that the main view already finds the flag when it is shown.
  if (auto* main = engine::FindObjectOfType<MainView>(true)) main->DontDraw = true;
  GameplayNavigation::ToScreen<MainView>();
  if (ReportsView* view = ReportsView::FindInstance()) view->gameObject().SetActive(false);
  MenuDisplayUtility::EndGame(false);
}
