/*
 * Answers frequent questions about the player from stored values and carries out the language
 * switch. Most getters are plain reads through LS, while CurrentLevel and IsLanguageChosen also
 * judge what they read. UserId falls back to DeviceId, which in turn answers an empty text on
 * failure. The hooks are filled from outside and are checked before each call.
 */
#include "game/storage/LSh.h"

#include <algorithm>
#include <exception>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/PreferenceStore.h"
#include "engine/core/ProcessState.h"
#include "game/core/AS.h"
#include "game/storage/LS.h"
#include "game/storage/SKe.h"
#include "game/storage/StorageRawKeys.h"

std::vector<std::string> LSh::SolvedWords;
std::shared_ptr<Challenge> LSh::ActiveChallenge;
std::function<void(::Language)> LSh::TextLocalisationSetLanguage;
std::function<std::optional<std::string>()> LSh::SignedInAccountId;
std::function<std::string()> LSh::DeviceUniqueIdentifier;

namespace {
// Drops the game data only; hooks that were installed stay installed across a reset.
[[maybe_unused]] const bool registered = engine::OnProcessReset([] {
  LSh::SolvedWords.clear();
  LSh::ActiveChallenge.reset();
});

// A type of its own lets UserId pass over the ordinary signed-out case silently and log real
// failures.
struct NoSignedInAccount : std::exception {
  const char* what() const noexcept override { return "no signed-in account"; }
};

// Throws when no account is signed in, so the caller answers the device identifier.
std::string AccountId() {
  // An unset hook counts as nobody signed in.
  std::optional<std::string> id = LSh::SignedInAccountId ? LSh::SignedInAccountId() : std::nullopt;
  if (!id) throw NoSignedInAccount();
  return *id;
}
}  // namespace

// A stored level below 1 is damaged data (no level 0 or -5 exists): it reads as the first level.
int LSh::CurrentLevel() { return std::max(1, LS::Get(SKe::Level)); }

bool LSh::IsLanguageChosen() {
  if (!LS::HasMilestoneReached(Milestone::FirstLanguageSelected)) return false;
  // A stored number outside the language table is no choice: the picker asks again.
  const std::string key = SKe::Language.Key();
  // The milestone is marked before the language is stored, so a run ended in between leaves it
  // without a value. The default language then counts as the choice.
  if (!engine::Preferences().HasKey(key)) return true;
  // No language has this number, so a value that cannot be read as an integer fails the lookup
  // below.
  constexpr std::int32_t kNotANumber = -1;
  if (LanguageFromValue(LocalStorageManager::GetInt(key, kNotANumber))) return true;
  engine::Log::Warning("the stored language is damaged; the language picker opens");
  return false;
}
::Language LSh::Language() { return LS::Get(SKe::Language); }
int LSh::CurrentGoldAmount() { return LS::Get(SKe::GoldAmount); }
std::string LSh::UserName() { return LS::Get(SKe::UserName); }
bool LSh::HasAds() { return LS::Get(SKe::HasAds); }
bool LSh::IsAdmin() { return LS::Get(SKe::AdminPrivileges); }
int LSh::InstallationVersion() { return LS::Get(SKe::InstallationVersion); }
engine::DateTime LSh::InstallationDate() { return LS::Get(SKe::InstallationDate); }

bool LSh::IsRegisteredUser() {
  const std::optional<AuthResult> auth = LS::Get(SKe::AuthResult);
  return auth && auth->LoginType != AuthType::Anonymous;
}

std::string LSh::UserId() {
  try {
    auto& store = engine::Preferences();
    const std::string key(StorageRawKeys::UserIdentity);
    // AccountId runs before SetString, so when it throws the key stays missing and a later call
    // can still store the first account.
    if (!store.HasKey(key)) store.SetString(key, AccountId());
    const std::string stored = store.GetString(key, "");
    if (stored.empty()) store.SetString(key, AccountId());
    if (!stored.empty()) return stored;
  } catch (const NoSignedInAccount&) {
    // no account yet: the device identifier stands in
  } catch (const std::exception& e) {
    engine::Log::Warning("user id: {}", e.what());
  }
  return DeviceId();
}

std::string LSh::DeviceId() {
  try {
    return DeviceUniqueIdentifier ? DeviceUniqueIdentifier() : engine::Application::deviceUniqueIdentifier();
  } catch (const std::exception& e) {
    engine::Log::Warning("device identifier unavailable: {}", e.what());
    return {};
  }
}

void LSh::SetLanguage(::Language language) {
  LS::Milestone(Milestone::FirstLanguageSelected);
  if (TextLocalisationSetLanguage) TextLocalisationSetLanguage(language);
  // Must follow the texts hook, which may set the running language from the stored, still old one,
  // and precede the write, so that listeners already see the new language.
  AS::Language = language;
  LS::Set(SKe::Language, language);

  // No list exists before the first switch. Removing the language before appending it keeps it
  // from appearing twice.
  std::vector<::Language> used = LS::Get(SKe::UsedLanguages).value_or(std::vector<::Language>{});
  used.erase(std::remove(used.begin(), used.end(), language), used.end());
  used.push_back(language);
  LS::Set(SKe::UsedLanguages, used);
}

void LSh::SetActiveChallenge(std::shared_ptr<Challenge> challenge) { ActiveChallenge = std::move(challenge); }

// Gives up this reference only; a holder of another one keeps the challenge alive.
void LSh::ResetActiveChallenge() { ActiveChallenge.reset(); }
