#pragma once
// The settings of the platform services: where the server folder and the remote seed are, where the
// token signing key lives, the client ids the sign-in tokens are issued for, the ad and app ids, the
// sandbox test account and the knobs of the embedded services. Read from "platform-settings.json"
// in the device's data folder over built-in defaults; the defaults are sandbox values, none of them
// a secret. Values are never written to the log (a setting of the wrong type is reported by its
// name only). A plain value: copy it freely.
#include <nlohmann/json.hpp>

#include <filesystem>
#include <map>
#include <optional>
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

struct AdIds {
  std::string appIdAndroid = "sandbox-ads-app-android";
  std::string appIdIos = "sandbox-ads-app-ios";
  std::string bannerAndroid = "sandbox-banner-android";
  std::string bannerIos = "sandbox-banner-ios";
  std::string interstitialAndroid = "sandbox-interstitial-android";
  std::string interstitialIos = "sandbox-interstitial-ios";
  std::string rewardedAndroid = "sandbox-rewarded-android";
  std::string rewardedIos = "sandbox-rewarded-ios";
};

// How the sandbox ad network behaves: the time a load takes, how long a rewarded video runs before its
// reward, and what each impression reports (network name, revenue in US dollars, eCPM).
struct AdSandboxSettings {
  double loadDelaySeconds = 1.0;      // "loadDelaySeconds": time before a load answers
  double rewardedVideoSeconds = 5.0;  // "rewardedVideoSeconds": countdown before the reward
  std::string networkName = "SandboxNetwork";  // "networkName"
  double bannerRevenue = 0.0004;       // "bannerRevenue": per banner impression
  double interstitialRevenue = 0.012;  // "interstitialRevenue"
  double rewardedRevenue = 0.02;       // "rewardedRevenue"
  double ecpm = 12.0;                  // "ecpm": reported with every loaded ad
};

// How the sandbox store behaves: the time its start and a purchase take, the local currency, the
// price list of its console (store identifier -> price in that currency; a product without a price
// is not listed), and the answer of the confirm sheet: "" shows it and waits for a tap, "buy",
// "cancel" or "decline" answer it at once (headless scripts).
struct StoreSandboxSettings {
  double initDelaySeconds = 0.5;      // "initDelaySeconds"
  double purchaseDelaySeconds = 0.5;  // "purchaseDelaySeconds": from the buy tap to the answer
  std::string currency = "USD";       // "currency": ISO code
  std::map<std::string, double> prices = DefaultPrices();  // "prices": replaces the whole list
  std::map<std::string, std::string> titles = DefaultTitles();  // "titles": the sheet's product names
  std::string sheetAnswer;            // "sheetAnswer"

  static std::map<std::string, double> DefaultPrices();
  static std::map<std::string, std::string> DefaultTitles();
};

// The server's simulated players on the leaderboards: how many fill each board of the current week,
// month and all time in each language (0: none), and the seed that makes a fresh server's boards
// the same on every run.
struct BoardFillerSettings {
  int players = 40;          // "players"
  std::uint32_t seed = 29;   // "seed"
  std::vector<std::string> languages = DefaultLanguages();  // "languages": the boards' language parts

  static std::vector<std::string> DefaultLanguages();
};

// The account the sandbox sign-in SDKs sign in as (one subject per provider, derived from it).
struct TestAccount {
  std::string subject = "sandbox-player-1";
  std::string displayName = "Sandbox Player";
  std::string email = "sandbox.player@example.invalid";
};

struct PlatformSettings {
  static constexpr const char* kFileName = "platform-settings.json";

  std::filesystem::path dataDir;    // the device's data folder (given by the app, not read from the file)
  std::filesystem::path serverDir;  // "serverDir"; `--server-dir` overrides it
  std::filesystem::path seedDir;    // "seedDir": database.json + files/ built by the content pipeline
  std::filesystem::path signingKeyPath;  // "signingKeyPath"; default <serverDir>/signing.key

  std::string googleWebClientId = "lorvane-sandbox-web-client.apps.example.invalid";  // "googleWebClientId"
  std::string facebookAppId = "lorvane-sandbox-facebook-app";                         // "facebookAppId"
  std::string appleClientId = "com.lorvane.sandbox";                                  // "appleClientId"
  std::string attributionAppId = "lorvane-sandbox-attribution";                       // "attributionAppId"
  AdIds ads;                                                                           // "ads": {...}
  StoreSandboxSettings storeSandbox;                                                   // "storeSandbox": {...}
  AdSandboxSettings adSandbox;                                                         // "adSandbox": {...}
  TestAccount testAccount;                                                             // "testAccount": {...}
  BoardFillerSettings boardFiller;                                                     // "boardFiller": {...}

  double databaseDelaySeconds = 0.02;  // "databaseDelaySeconds": time before a database call completes
  double sdkDelaySeconds = 0.05;       // "sdkDelaySeconds": time before a sign-in SDK answers
  double timeoutSeconds = 20;          // "timeoutSeconds": every remote call completes or faults by then
  int tokenLifetimeSeconds = 3600;     // "tokenLifetimeSeconds"
  int passwordHashIterations = 100000; // "passwordHashIterations" (PBKDF2-HMAC-SHA256)
  bool consentRequired = true;         // "consentRequired": the consent form is due for this user
  bool consentAutoAccept = true;       // "consentAutoAccept": headless answer of the consent form
  int eventMemoryCapacity = 200;       // "eventMemoryCapacity": events the sinks keep in memory

  // Where the content pipeline puts the remote seed inside the built resources: <resources>/RemoteSeed
  // (database.json and files/). The app passes it as the default seed folder.
  static std::filesystem::path DefaultSeedDir(const std::filesystem::path& resourcesRoot) {
    return resourcesRoot / "RemoteSeed";
  }
  // The default server folder: $XDG_DATA_HOME/lorvane/server, else ~/.local/share/lorvane/server.
  static std::filesystem::path DefaultServerDir();

  // Defaults, then the settings file of `dataDir` (when present), then `overrides` (tests), then
  // `serverDirOverride`. `defaultSeedDir` is used when no seed folder is named.
  static PlatformSettings Load(const std::filesystem::path& dataDir,
                               const std::optional<std::filesystem::path>& serverDirOverride = std::nullopt,
                               const std::filesystem::path& defaultSeedDir = {},
                               const nlohmann::json& overrides = nlohmann::json::object());
  // Applies the keys of one settings object over these values.
  void Apply(const nlohmann::json& settings);
};

}  // namespace platform
