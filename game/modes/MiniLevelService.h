#pragma once
// The mini game's words: the current language's five- and six-letter words in file order, handed out
// one after the other (six letters once the player has met wheels of five or more letters). The lists
// are read on first use, so a mini game started right after the game loads has its word; a list that
// is used up hands out random five-letter words. Main thread only.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "game/core/BrindleSingleton.h"
#include "game/core/Language.h"

class MiniLevelService : public BrindleSingleton<MiniLevelService> {
 public:
  MiniLevelService() = default;
  MiniLevelService(const MiniLevelService&) = default;

  // The next word; empty only when the language has no mini words at all.
  static std::string Get();
  // The lists of the stored language, read when not read yet or read for another language.
  static void EnsureLoaded();
  static const std::vector<std::string>& Levels5();
  static const std::vector<std::string>& Levels6();
  // Reads the lists of the language from the resources and the cursors from storage.
  static void Load(Language language);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  std::optional<engine::EventHandle> languageListener;
};
