#pragma once
// Shortcuts for the stored values read most often, the language switch, the signed-in user's id and
// the challenge in play (held in memory only).
//
// Main thread only.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/DateTime.h"
#include "game/core/Language.h"
#include "game/storage/Challenge.h"

class LSh {
 public:
  LSh() = delete;

  static int CurrentLevel();  // the running language's level, 1 when never played
  static ::Language Language();
  // Whether the player has picked a language that the store still holds (a damaged stored language
  // counts as none, so the picker opens again).
  static bool IsLanguageChosen();
  static int CurrentGoldAmount();
  static std::string UserName();
  static bool HasAds();
  static bool IsAdmin();
  static int InstallationVersion();
  static engine::DateTime InstallationDate();
  // A stored sign-in record exists and it is not anonymous.
  static bool IsRegisteredUser();

  // The id used by scores, leaderboards, pings, reports and attribution: the first signed-in account
  // id ever seen, kept under "USER_IDENTITY"; the device's identifier until one is stored (and on any
  // failure). Writes the store directly: never journaled, and not saved by itself.
  static std::string UserId();
  // The device's unique identifier (the hook's, else the application's); empty when unavailable.
  static std::string DeviceId();

  // Switches the game language: reaches FirstLanguageSelected, reloads the texts (while the stored
  // language is still the old one), sets the running language, stores the new one (journaled, its
  // listeners called) and moves it to the end of UsedLanguages.
  static void SetLanguage(::Language language);

  static void SetActiveChallenge(std::shared_ptr<Challenge> challenge);
  static void ResetActiveChallenge();

  // Nothing uses it; kept with the class.
  static std::vector<std::string> SolvedWords;
  // The challenge or expedition being played; the challenge parts share this one instance.
  static std::shared_ptr<Challenge> ActiveChallenge;

  // Loads the texts of a language and tells the text listeners. Filled by the text catalogue; unset,
  // the language switch goes on without it.
  static std::function<void(::Language)> TextLocalisationSetLanguage;
  // The signed-in account's id, none when no account is signed in (or the service is not ready).
  static std::function<std::optional<std::string>()> SignedInAccountId;
  // The device's unique identifier; unset, the application's.
  static std::function<std::string()> DeviceUniqueIdentifier;
};
