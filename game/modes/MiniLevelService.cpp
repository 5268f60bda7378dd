/*
 * Splits the language's word file into five- and six-letter lists and deals words from them
 * through two cursors. Lists and cursors live in one process-wide object that the static methods
 * share, so they work without an instance in the scene. Each getter first checks that the loaded
 * language is still the stored one. The instance only adds a listener that reloads on a language
 * change.
 */
#include "game/modes/MiniLevelService.h"

#include <algorithm>
#include <sstream>

#include "engine/core/ProcessState.h"
#include "engine/core/Resources.h"
#include "game/content/LetterText.h"
#include "game/core/Common.h"
#include "game/storage/LS.h"
#include "game/storage/LSh.h"
#include "game/storage/SKe.h"

namespace {

// An empty language means nothing has been loaded yet, so the first EnsureLoaded always reads.
struct Lists {
  std::optional<Language> language;
  std::vector<std::string> levels5, levels6;
  std::int32_t idx5 = 0, idx6 = 0;
};

Lists& Current() {
  static Lists lists;
  return lists;
}

const bool kResetHooked = engine::OnProcessReset([] { Current() = Lists{}; });

}  // namespace

void MiniLevelService::Load(Language language) {
  Lists& lists = Current();
  lists = Lists{};
  lists.language = language;
  std::string text = engine::Resources::LoadText("MiniLevels/" + std::string(EnumName(language))).value_or("");
  // Files with CRLF line ends would otherwise leave a carriage return on each word.
  text.erase(std::remove(text.begin(), text.end(), '\r'), text.end());
  std::istringstream lines(text);
  std::string word;
  while (std::getline(lines, word)) {
    const std::size_t length = LetterText::Length(word);
    if (length == 5) lists.levels5.push_back(word);
    if (length == 6) lists.levels6.push_back(word);
  }
  lists.idx5 = LS::Get(SKe::LastGivenMiniIdx5);
  lists.idx6 = LS::Get(SKe::LastGivenMiniIdx6);
}

void MiniLevelService::EnsureLoaded() {
  const Language language = LSh::Language();
  if (Current().language != language) Load(language);
}

const std::vector<std::string>& MiniLevelService::Levels5() {
  EnsureLoaded();
  return Current().levels5;
}

const std::vector<std::string>& MiniLevelService::Levels6() {
  EnsureLoaded();
  return Current().levels6;
}

std::string MiniLevelService::Get() {
  EnsureLoaded();
  Lists& lists = Current();
  const bool six = LS::Get(SKe::MaxWheelLetter) > 4;
  const std::vector<std::string>& list = six ? lists.levels6 : lists.levels5;
  std::int32_t& cursor = six ? lists.idx6 : lists.idx5;
  // Stored before the range check. With 10 words and cursor 10, storage gets 11 while the cursor
  // in memory stays 10, so further calls store 11 again until the next load.
  LS::Set(six ? SKe::LastGivenMiniIdx6 : SKe::LastGivenMiniIdx5, cursor + 1);
  if (cursor >= 0 && cursor < static_cast<std::int32_t>(list.size())) return list[cursor++];
  // Used up: a random five-letter word (a six-letter one when the language has none of five).
  const std::vector<std::string>& fallback = lists.levels5.empty() ? lists.levels6 : lists.levels5;
  if (fallback.empty()) return {};
  return fallback[Common::Random().Next(static_cast<int>(fallback.size()))];
}

void MiniLevelService::Start() {
  BrindleSingleton::Start();
  // The guard keeps a repeated Start from registering a second listener.
  if (!languageListener)
    languageListener = LS::RegisterListenerOn<::Language>(SKe::Language, [](const ::Language& language) { Load(language); });
}

void MiniLevelService::OnDestroy() {
  if (languageListener) LS::RemoveListenerOn(SKe::Language, *languageListener);
  languageListener.reset();
  BrindleSingleton::OnDestroy();
}
