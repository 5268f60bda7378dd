/*
 * Keeps one process-wide question set and answers lookups from it. GetData builds the set from the
 * bundled text, asks the live service for a download and then lays a cached download over it. A
 * finished download goes to the cache file first and is applied from there, so fresh and earlier
 * downloads take the same path. The lookups and QuestionAnswered go through GetData, which also
 * loads the list of answered levels they rely on.
 */
#include "game/modes/GrammarService.h"

#include <algorithm>
#include <exception>
#include <fstream>
#include <sstream>
#include <utility>

#include "engine/core/Application.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Resources.h"
#include "game/core/DescriptiveError.h"
#include "game/core/Worker.h"
#include "game/modes/GrammarQuestionRepository.h"
#include "game/storage/LS.h"
#include "game/storage/LSh.h"
#include "game/storage/SKe.h"
#include "game/tracking/Tracking.h"

namespace {

// The language is the one the set was built for, and hasRemote tells whether the set came from the
// cache file. The answered levels mirror the stored list and are reloaded with each rebuild.
struct State {
  std::optional<Language> language;
  std::shared_ptr<const GrammarService::QuestionMap> data;
  bool hasRemote = false;
  std::vector<std::int32_t> answeredQuestions;
};

State& Current() {
  static State state;
  return state;
}

// Clears the state on a process reset, so that the next GetData rebuilds everything.
const bool kResetHooked = engine::OnProcessReset([] { Current() = State{}; });

std::optional<std::string> ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

std::filesystem::path GrammarService::CacheFile(Language language) {
  return std::filesystem::path(engine::Application::persistentDataPath()) / "QuestionData" /
         (std::string(EnumName(language)) + ".txt");
}

std::shared_ptr<const GrammarService::QuestionMap> GrammarService::GetData(bool force) {
  State& state = Current();
  const Language language = LSh::Language();
  if (!force && state.data && state.language == language) return state.data;
  // Both fields must be set before ApplyCached runs below: it refuses a language other than this
  // one, and a leftover hasRemote would make it keep the old set.
  state.language = language;
  state.hasRemote = false;
  std::vector<GrammarQuestion> records;
  const std::optional<std::string> text =
      engine::Resources::LoadText("LanguageData/" + std::string(EnumName(language)) + "/questions");
  if (text)
    if (auto parsed = GrammarQuestion::ParseList(*text)) records = std::move(*parsed);
  // A later record with the same number replaces an earlier one.
  std::map<int, GrammarQuestion> byNumber;
  std::vector<int> order;
  for (GrammarQuestion& record : records) {
    // A repeated number keeps the place of its first record but the content of its last: 5a, 3b,
    // 5c gives the order 5, 3 with 5 holding c.
    if (!byNumber.contains(record.LevelNo)) order.push_back(record.LevelNo);
    byNumber[record.LevelNo] = std::move(record);
  }
  std::vector<GrammarQuestion> unique;
  for (int number : order) unique.push_back(byNumber[number]);
  state.data = std::make_shared<const QuestionMap>(GrammarQuestion::ByLevel(std::move(unique)));
  state.answeredQuestions = LS::Get(SKe::AnsweredGrammarQuestions).value_or(std::vector<std::int32_t>{});
  // Without a live service nothing is downloaded, but a file cached earlier is still applied. On a
  // forced rebuild that file serves until the new download arrives.
  if (GrammarService* service = GrammarService::FindInstance()) service->Download(force, language);
  ApplyCached(false, language);
  return state.data;
}

// Every failure returns before the state is touched, so a missing, unreadable or empty cache
// leaves the set in use as it was.
bool GrammarService::ApplyCached(bool force, Language language) {
  State& state = Current();
  // The player may have switched language while the download ran; its file stays cached for later.
  if (state.language != language) return false;
  if (!force && state.hasRemote) return false;
  const std::optional<std::string> text = ReadFile(CacheFile(language));
  if (!text) return false;
  std::optional<std::vector<GrammarQuestion>> records = GrammarQuestion::ParseObject(*text);
  if (!records || records->empty()) return false;
  // Built whole before it replaces the set in use in one step.
  state.data = std::make_shared<const QuestionMap>(GrammarQuestion::ByLevel(std::move(*records)));
  state.hasRemote = true;
  return true;
}

void GrammarService::OnDownloaded(Language language, const std::string& text) {
  const std::filesystem::path file = CacheFile(language);
  auto apply = [language] { ApplyCached(true, language); };
  Worker* worker = Worker::FindInstance();
  // Captures copies, since the job can run on the worker after this call has returned. The stream
  // closes at the end of the try block, before the callback is posted, so the main thread reads a
  // file that is no longer being written. The callback is posted even when the writing threw.
  auto write = [file, text, apply] {
    try {
      std::filesystem::create_directories(file.parent_path());
      std::ofstream out(file, std::ios::binary | std::ios::trunc);
      out << text;
    } catch (const std::exception&) {
    }
    engine::MainThreadQueue::Post(apply);
  };
  if (worker)
    worker->AddJob(write);
  else
    write();
}

void GrammarService::Download(bool force, Language language) {
  try {
    std::filesystem::create_directories(CacheFile(language).parent_path());
  } catch (const std::exception&) {
  }
  // A cached file is enough unless forced, so an ordinary rebuild costs no network read.
  if (std::filesystem::exists(CacheFile(language)) && !force) return;
  StartRoutine(DownloadRoutine(language));
}

engine::Routine GrammarService::DownloadRoutine(Language language) {
  // The task is held in the routine itself, so it outlives the wait below.
  engine::Task<std::optional<std::string>> read = GrammarQuestionRepository::Get(language);
  co_await WaitForTask(read, 0.f);
  // The wait can end without a usable result, and Result is asked for only after a completed read.
  if (!read.IsCompleted() || read.IsFaulted() || read.IsCanceled()) co_return;
  std::optional<std::string> text;
  try {
    text = read.Result();
  } catch (...) {
    co_return;
  }
  // A failed or empty read writes nothing: the set in use stays.
  if (text && !text->empty() && *text != "null") OnDownloaded(language, *text);
}

void GrammarService::Start() {
  BrindleSingleton::Start();
  StartRoutine(ListenAfterLoad());
}

engine::Routine GrammarService::ListenAfterLoad() {
  co_await WaitForGameLoad(0.f);
  // The handle guards against a second registration and is what OnDestroy needs to remove the
  // listener.
  if (!languageListener)
    languageListener = LS::RegisterListenerOn<::Language>(SKe::Language, [](const ::Language&) { GetData(true); });
}

void GrammarService::OnDestroy() {
  if (languageListener) LS::RemoveListenerOn(SKe::Language, *languageListener);
  languageListener.reset();
  BrindleSingleton::OnDestroy();
}

// Only an exact level matches. The question is returned as a copy, so it stays valid when the set
// is replaced.
std::optional<GrammarQuestion> GrammarService::GetQuestion(int level) {
  const std::shared_ptr<const QuestionMap> data = GetData(false);
  if (!data) return std::nullopt;
  const auto found = data->find(level);
  if (found == data->end()) return std::nullopt;
  return found->second;
}

std::optional<GrammarQuestion> GrammarService::GetQuestion() { return GetQuestion(LSh::CurrentLevel()); }

bool GrammarService::HasQuestion(int level) { return GetQuestion(level).has_value(); }

bool GrammarService::ShouldAskQuestion() {
  const std::optional<GrammarQuestion> question = GetQuestion();
  if (!question) return false;
  // Read after GetQuestion, whose GetData call fills this list on first use.
  const auto& answered = Current().answeredQuestions;
  return std::find(answered.begin(), answered.end(), question->LevelNo) == answered.end();
}

void GrammarService::QuestionAnswered(const GrammarQuestion& question, bool isCorrect) {
  // Loads the stored answers first; otherwise the list saved below could replace them with just
  // this one.
  GetData(false);
  auto& answered = Current().answeredQuestions;
  if (std::find(answered.begin(), answered.end(), question.LevelNo) != answered.end()) return;
  answered.push_back(question.LevelNo);
  // The stored list is kept sorted and without repeats: answering 8 after 3 and 13 stores 3, 8,
  // 13.
  std::sort(answered.begin(), answered.end());
  answered.erase(std::unique(answered.begin(), answered.end()), answered.end());
  LS::Set(SKe::AnsweredGrammarQuestions, std::optional<std::vector<std::int32_t>>(answered));
  if (isCorrect)
    LS::Set(SKe::CorrectQuestionCount, LS::Get(SKe::CorrectQuestionCount) + 1);
  else
    LS::Set(SKe::WrongQuestionCount, LS::Get(SKe::WrongQuestionCount) + 1);
  // Sent after the counters were raised, so the reported totals include this answer.
  Tracking::TrackTrivia(question.Question, question.CorrectAnswer, question.WrongAnswer, question.QuestionNo,
                        LS::Get(SKe::CorrectQuestionCount), LS::Get(SKe::WrongQuestionCount), isCorrect);
}
