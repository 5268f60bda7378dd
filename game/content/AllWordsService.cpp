/*
 * Answers word questions from a dictionary that is replaced whole, not edited, when the stored
 * language changes. Start puts an empty dictionary in place and starts a routine that waits for
 * the game to load, registers the language listener and does the first load. From then on a
 * language change runs LoadWords through the listener, until OnDestroy removes it.
 */
#include "game/content/AllWordsService.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/core/Resources.h"
#include "game/core/EnumerableExtensions.h"
#include "game/storage/LS.h"
#include "game/storage/LSh.h"
#include "game/storage/SKe.h"

// A copy (a cloned object) shares the loaded words but not the language listener.
AllWordsService::AllWordsService(const AllWordsService& other)
    : BrindleSingleton<AllWordsService>(other), dictionary(other.dictionary) {}

bool AllWordsService::IsWord(const std::string& word) const { return dictionary->IsWord(word); }

std::string AllWordsService::GetRandomWordFromLetters(const std::string& word, const std::vector<std::string>& found) const {
  auto words = dictionary->GetWords(word);
  if (!words) throw std::out_of_range("no word has the letters of \"" + word + "\"");
  // Removes every copy of a found word, as the dictionary can hold a word twice. A word that stays
  // in twice is twice as likely to be drawn.
  std::erase_if(*words, [&](const std::string& w) { return std::find(found.begin(), found.end(), w) != found.end(); });
  if (words->empty()) throw std::out_of_range("every word with the letters of \"" + word + "\" is used");
  return EnumerableExtensions::Random(*words);
}

std::optional<std::vector<std::string>> AllWordsService::GetWords(const std::string& word) const {
  return dictionary->GetWords(word);
}

std::string AllWordsService::SortChars(const std::string& word) { return WordDictionary::SortChars(word); }

void AllWordsService::LoadWords() {
  // The empty dictionary goes in first, so a language without a list does not keep the previous
  // language's words.
  dictionary = std::make_shared<WordDictionary>();
  const std::string name(EnumName(LSh::Language()));
  const auto text = engine::Resources::LoadText("AllWordsData/" + name);
  if (!text) {
    engine::Log::Warning("no word list for {}: every word is rejected", name);
    return;
  }
  dictionary = std::make_shared<WordDictionary>(*text);
}

void AllWordsService::OnLanguageChange(::Language) { LoadWords(); }

void AllWordsService::Start() {
  BrindleSingleton<AllWordsService>::Start();
  dictionary = std::make_shared<WordDictionary>();
  StartRoutine(LoadRoutine());
}

void AllWordsService::OnDestroy() {
  // The listener holds a plain pointer to this object, so it must be gone before the object is.
  if (languageListener) LS::RemoveListenerOn(SKe::Language, *languageListener);
  languageListener.reset();
  BrindleSingleton<AllWordsService>::OnDestroy();
}

engine::Routine AllWordsService::LoadRoutine() {
  co_await WaitForGameLoad(0);
  if (!languageListener)
    languageListener = LS::RegisterListenerOn<::Language>(SKe::Language, [this](const ::Language& language) { OnLanguageChange(language); });
  LoadWords();
}
