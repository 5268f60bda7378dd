#pragma once
// The word list of the current language, as a scene service: whether a text is a word (the slot
// rule of single play) and which unused word can be made from a root word's letters (hints, the
// automatic solver, the first tutorial). Loads once the game has loaded and again, at once, on
// every change of the stored language. Until the first load every word is rejected; a missing
// list leaves the dictionary empty. Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Routine.h"
#include "game/content/WordDictionary.h"
#include "game/core/BrindleSingleton.h"
#include "game/core/Language.h"

class AllWordsService : public BrindleSingleton<AllWordsService> {
 public:
  AllWordsService() = default;
  AllWordsService(const AllWordsService& other);

  // Exact comparison; false for anything else.
  bool IsWord(const std::string& word) const;
  // A word with the same letters as word that is not in found, drawn uniformly (Common::Random).
  // Throws std::out_of_range when there is none.
  std::string GetRandomWordFromLetters(const std::string& word, const std::vector<std::string>& found) const;
  std::optional<std::vector<std::string>> GetWords(const std::string& word) const;
  static std::string SortChars(const std::string& word);

  // Rebuilds the dictionary from "AllWordsData/{stored language}".
  void LoadWords();
  // Listener of the stored language.
  void OnLanguageChange(::Language language);

  const WordDictionary& Dictionary() const { return *dictionary; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine LoadRoutine();

  std::shared_ptr<const WordDictionary> dictionary = std::make_shared<WordDictionary>();
  std::optional<engine::EventHandle> languageListener;
};
