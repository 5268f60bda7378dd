/*
 * Builds the settings in layers, each laid over the one before: built-in defaults, the settings
 * file, the overrides and last the server folder override. Apply is the step shared by file and
 * overrides, and it changes a value only where its key is present with a fitting type. Load
 * derives the paths that are still empty and limits some numbers at the end, once every layer is
 * in, so these rules hold whichever layer a value came from.
 */
#include "platform/core/PlatformSettings.h"

#include "engine/core/SafeJson.h"

#include "engine/core/Log.h"
#include "platform/core/FileUtil.h"

#include <cstdlib>

namespace platform {

namespace fs = std::filesystem;
using json = nlohmann::json;

// A variable that is set but empty counts as unset. XDG_DATA_HOME=/data gives
// /data/lorvane/server.
fs::path PlatformSettings::DefaultServerDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg) return fs::path(xdg) / "lorvane" / "server";
  if (const char* home = std::getenv("HOME"); home && *home) {
    return fs::path(home) / ".local" / "share" / "lorvane" / "server";
  }
  return fs::temp_directory_path() / "lorvane" / "server";
}

// The sandbox store console's price list, in US dollars.
// The game's 31 languages as they appear in remote paths.
std::vector<std::string> BoardFillerSettings::DefaultLanguages() {
  // A "languages" setting replaces this list, it does not add to it.
  return {"AZ", "BR", "BU", "CH", "CS", "DA", "DE", "EN", "ES", "FI", "FR", "GR", "HR", "HU", "ID", "IT",
          "JPH", "JPK", "LT", "MA", "NL", "NO", "PL", "PT", "RO", "RU", "SE", "SK", "SL", "TR", "UK"};
}

std::map<std::string, double> StoreSandboxSettings::DefaultPrices() {
  std::map<std::string, double> prices{
      {"no_ads", 2.99},   {"bundle_1", 4.99}, {"bundle_2", 9.99}, {"bundle_3", 19.99}, {"bundle_4", 49.99},
      {"gem_1", 0.99},    {"gem_2", 2.99},    {"gem_3", 4.99},    {"gem_4", 9.99},     {"gem_5", 19.99},
      {"gem_6", 39.99},   {"starter_pack", 1.99},
  };
  // Price and size are paired by position, so both arrays need the same order and length: kind 2
  // with i = 1 gives "hintpack_pu2x50" at 3.99.
  const double packs[] = {1.99, 3.99, 6.99, 11.99};
  const char* sizes[] = {"20", "50", "100", "200"};
  for (int kind = 1; kind <= 4; ++kind) {
    for (int i = 0; i < 4; ++i) prices["hintpack_pu" + std::to_string(kind) + "x" + sizes[i]] = packs[i];
  }
  return prices;
}

// The product names of the sandbox store console.
std::map<std::string, std::string> StoreSandboxSettings::DefaultTitles() {
  // The keys follow those of DefaultPrices, and both build the hint pack names by the same
  // pattern, so they have to change together.
  std::map<std::string, std::string> titles{
      {"no_ads", "No Ads"},          {"starter_pack", "Starter Pack"}, {"gem_1", "500 Gold"},
      {"gem_2", "1,600 Gold"},       {"gem_3", "2,700 Gold"},          {"gem_4", "5,500 Gold"},
      {"gem_5", "12,000 Gold"},      {"gem_6", "25,000 Gold"},
  };
  const char* kinds[] = {"Hints", "Targeted Hints", "Wands", "Power-ups"};
  const char* sizes[] = {"20", "50", "100", "200"};
  for (int kind = 1; kind <= 4; ++kind) {
    for (const char* size : sizes) {
      // Product names count kinds from 1 and the array from 0: kind 3 with size "100" gives
      // "hintpack_pu3x100", titled "100 Wands".
      titles["hintpack_pu" + std::to_string(kind) + "x" + size] = std::string(size) + " " + kinds[kind - 1];
    }
  }
  for (int i = 1; i <= 4; ++i) titles["bundle_" + std::to_string(i)] = "Bundle " + std::to_string(i);
  return titles;
}

namespace {

// A missing key leaves the target alone, and so does a wrong type, because get throws before the
// assignment. Number types convert silently: 2.7 read into an int becomes 2.
template <typename T>
void Read(const json& object, const char* key, T& target) {
  auto it = object.find(key);
  if (it == object.end()) return;
  try {
    target = it->get<T>();
  } catch (const json::exception&) {
    engine::Log::Warning("platform setting \"{}\" has the wrong type and keeps its default", key);
  }
}

void ReadPath(const json& object, const char* key, fs::path& target) {
  std::string text;
  // Reading through a string means that an empty or wrongly typed value keeps the earlier path; a
  // setting cannot clear one.
  Read(object, key, text);
  if (!text.empty()) target = text;
}

}  // namespace

// May run several times on the same settings. Merging goes down into the sections: a file that
// sets "ecpm" in "adSandbox" and an override that sets "networkName" there both take effect.
void PlatformSettings::Apply(const json& s) {
  // Anything but an object is ignored as a whole, for instance a file that holds [1, 2]. The
  // sections below are guarded the same way and keep their values.
  if (!s.is_object()) return;
  ReadPath(s, "serverDir", serverDir);
  ReadPath(s, "seedDir", seedDir);
  ReadPath(s, "signingKeyPath", signingKeyPath);
  Read(s, "googleWebClientId", googleWebClientId);
  Read(s, "facebookAppId", facebookAppId);
  Read(s, "appleClientId", appleClientId);
  Read(s, "attributionAppId", attributionAppId);
  if (auto it = s.find("ads"); it != s.end() && it->is_object()) {
    const json& a = *it;
    Read(a, "appIdAndroid", ads.appIdAndroid);
    Read(a, "appIdIos", ads.appIdIos);
    Read(a, "bannerAndroid", ads.bannerAndroid);
    Read(a, "bannerIos", ads.bannerIos);
    Read(a, "interstitialAndroid", ads.interstitialAndroid);
    Read(a, "interstitialIos", ads.interstitialIos);
    Read(a, "rewardedAndroid", ads.rewardedAndroid);
    Read(a, "rewardedIos", ads.rewardedIos);
  }
  if (auto it = s.find("adSandbox"); it != s.end() && it->is_object()) {
    const json& a = *it;
    Read(a, "loadDelaySeconds", adSandbox.loadDelaySeconds);
    Read(a, "rewardedVideoSeconds", adSandbox.rewardedVideoSeconds);
    Read(a, "networkName", adSandbox.networkName);
    Read(a, "bannerRevenue", adSandbox.bannerRevenue);
    Read(a, "interstitialRevenue", adSandbox.interstitialRevenue);
    Read(a, "rewardedRevenue", adSandbox.rewardedRevenue);
    Read(a, "ecpm", adSandbox.ecpm);
  }
  if (auto it = s.find("storeSandbox"); it != s.end() && it->is_object()) {
    const json& a = *it;
    Read(a, "initDelaySeconds", storeSandbox.initDelaySeconds);
    Read(a, "purchaseDelaySeconds", storeSandbox.purchaseDelaySeconds);
    Read(a, "currency", storeSandbox.currency);
    // The map is converted in one piece, so a single price that is not a number keeps the entire
    // earlier list.
    Read(a, "prices", storeSandbox.prices);
    Read(a, "titles", storeSandbox.titles);
    Read(a, "sheetAnswer", storeSandbox.sheetAnswer);
  }
  if (auto it = s.find("boardFiller"); it != s.end() && it->is_object()) {
    Read(*it, "players", boardFiller.players);
    Read(*it, "seed", boardFiller.seed);
    Read(*it, "languages", boardFiller.languages);
  }
  if (auto it = s.find("testAccount"); it != s.end() && it->is_object()) {
    Read(*it, "subject", testAccount.subject);
    Read(*it, "displayName", testAccount.displayName);
    Read(*it, "email", testAccount.email);
  }
  Read(s, "databaseDelaySeconds", databaseDelaySeconds);
  Read(s, "sdkDelaySeconds", sdkDelaySeconds);
  Read(s, "timeoutSeconds", timeoutSeconds);
  Read(s, "tokenLifetimeSeconds", tokenLifetimeSeconds);
  Read(s, "passwordHashIterations", passwordHashIterations);
  Read(s, "consentRequired", consentRequired);
  Read(s, "consentAutoAccept", consentAutoAccept);
  Read(s, "eventMemoryCapacity", eventMemoryCapacity);
}

PlatformSettings PlatformSettings::Load(const fs::path& dataDir, const std::optional<fs::path>& serverDirOverride,
                                        const fs::path& defaultSeedDir, const json& overrides) {
  PlatformSettings settings;
  settings.dataDir = dataDir;
  settings.seedDir = defaultSeedDir;
  if (auto text = files::ReadFile(dataDir / kFileName)) {
    json parsed = engine::SafeJson::TryParse(*text);
    // A file that does not parse contributes nothing, but loading goes on and the overrides still
    // apply.
    if (parsed.is_discarded()) {
      engine::Log::Warning("{} is not valid JSON; the built-in platform settings are used", kFileName);
    } else {
      settings.Apply(parsed);
    }
  }
  settings.Apply(overrides);
  // An empty override counts as none, so the folder from the file or the overrides stays.
  if (serverDirOverride && !serverDirOverride->empty()) settings.serverDir = *serverDirOverride;
  if (settings.serverDir.empty()) settings.serverDir = DefaultServerDir();
  // Has to follow the final choice of the server folder: with /srv/a the key path becomes
  // /srv/a/signing.key. A path that was set explicitly stays put even when the server folder is
  // overridden.
  if (settings.signingKeyPath.empty()) settings.signingKeyPath = settings.serverDir / "signing.key";
  // Numbers below the limit are raised to it, not rejected: 0 iterations become 1, and -5 players
  // become 0, which means no simulated players.
  if (settings.passwordHashIterations < 1) settings.passwordHashIterations = 1;
  if (settings.eventMemoryCapacity < 0) settings.eventMemoryCapacity = 0;
  if (settings.boardFiller.players < 0) settings.boardFiller.players = 0;
  return settings;
}

}  // namespace platform
