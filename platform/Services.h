#pragma once
// Every remote service and SDK of the game in one place, set up by the app (and by tests, which
// use temporary folders, zero delays and fault injection). The game reaches them through the
// interface accessors; tests reach the embedded and sandbox specifics (fault plans, scripted
// sign-in outcomes, recorded events) through the Embedded*/Sandbox* accessors.
//
// Set-up: the settings come from the data folder's settings file over built-in defaults
// (PlatformSettings), the server folder from `serverDir` (the app's `--server-dir`) or the
// settings, seeded on first run from the seed folder. Two Services on one server folder are two
// devices of one server. The server fills its current leaderboards with simulated players when
// they are empty (BoardFiller).
//
// Threads: one dispatcher thread for the remote services (database, file store, authentication,
// back-end check) and one for the sign-in SDKs. Every accessor may be used from any thread; the
// object must outlive the game's use of it (calls in flight hold what they need).
#include "platform/ads/SandboxAdMediation.h"
#include "platform/auth/EmbeddedAuthService.h"
#include "platform/backend/EmbeddedBackendClient.h"
#include "platform/consent/EmbeddedConsentService.h"
#include "platform/core/PlatformSettings.h"
#include "platform/core/ProtectedStorage.h"
#include "platform/crash/FileCrashReporter.h"
#include "platform/database/DatabaseReference.h"
#include "platform/database/EmbeddedDatabase.h"
#include "platform/events/EmbeddedAnalyticsService.h"
#include "platform/events/EmbeddedAttributionService.h"
#include "platform/files/EmbeddedFileStore.h"
#include "platform/purchases/SandboxStore.h"
#include "platform/notifications/SandboxNotificationScheduler.h"
#include "platform/signin/SandboxAppleSignIn.h"
#include "platform/signin/SandboxGoogleSignIn.h"
#include "platform/social/SandboxSocialService.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <memory>
#include <optional>

namespace platform {

struct ServicesOptions {
  std::filesystem::path dataDir;                   // the device's data folder
  std::optional<std::filesystem::path> serverDir;  // the app's --server-dir
  std::filesystem::path defaultSeedDir;            // used when the settings name no seed folder
  nlohmann::json settings = nlohmann::json::object();  // applied over the settings file (tests)
};

class Services {
 public:
  explicit Services(ServicesOptions options);
  ~Services();
  Services(const Services&) = delete;
  Services& operator=(const Services&) = delete;

  const PlatformSettings& Settings() const { return settings_; }

  RemoteDatabase& Database() { return *database_; }
  DatabaseReference RootReference() { return database_->RootReference(); }
  FileStore& Files() { return *files_; }
  AuthService& Auth() { return *auth_; }
  BackendClient& Backend() { return *backend_; }
  CrashReporter& Crashes() { return *crashes_; }
  GoogleSignIn& Google() { return *google_; }
  AppleSignIn& Apple() { return *apple_; }
  SocialService& Social() { return *social_; }
  ConsentService& Consent() { return *consent_; }
  AttributionService& Attribution() { return *attribution_; }
  AnalyticsService& Analytics() { return *analytics_; }
  // The ad-mediation SDK (main thread only, see SandboxAdMediation).
  AdMediationSdk& Ads() { return *ads_; }
  // The in-app purchase SDK (main thread only, see SandboxStore).
  PurchasingSdk& Purchases() { return *store_; }
  // The phone's local notifications (main thread only, see SandboxNotificationScheduler).
  LocalNotificationService& LocalNotifications() { return *notifications_; }
  // Keys and sealing for credentials kept on the device (the data folder's "protected/").
  ProtectedStorage& Protected() { return *protected_; }

  EmbeddedDatabase& EmbeddedDb() { return *database_; }
  EmbeddedFileStore& EmbeddedFiles() { return *files_; }
  EmbeddedAuthService& EmbeddedAuth() { return *auth_; }
  EmbeddedBackendClient& EmbeddedBackend() { return *backend_; }
  FileCrashReporter& EmbeddedCrashes() { return *crashes_; }
  EmbeddedConsentService& EmbeddedConsent() { return *consent_; }
  EmbeddedAttributionService& EmbeddedAttribution() { return *attribution_; }
  EmbeddedAnalyticsService& EmbeddedAnalytics() { return *analytics_; }
  SandboxGoogleSignIn& GoogleSandbox() { return *google_; }
  SandboxAppleSignIn& AppleSandbox() { return *apple_; }
  SandboxSocialService& SocialSandbox() { return *social_; }
  SandboxAdMediation& AdsSandbox() { return *ads_; }
  SandboxStore& StoreSandbox() { return *store_; }
  SandboxNotificationScheduler& NotificationsSandbox() { return *notifications_; }

  // The delay and time-out of every remote call (tests: {0, t}).
  void SetTiming(CallTiming timing);

  // The process's services (none until the app or a test sets them).
  static std::shared_ptr<Services> Current();
  static void SetCurrent(std::shared_ptr<Services> services);

 private:
  PlatformSettings settings_;
  std::shared_ptr<DelayedDispatcher> remoteThread_;
  std::shared_ptr<DelayedDispatcher> sdkThread_;
  std::shared_ptr<TreeServer> server_;
  std::shared_ptr<const TokenSigner> signer_;
  std::shared_ptr<EmbeddedAuthService> auth_;
  std::shared_ptr<EmbeddedDatabase> database_;
  std::shared_ptr<EmbeddedFileStore> files_;
  std::shared_ptr<EmbeddedBackendClient> backend_;
  std::shared_ptr<FileCrashReporter> crashes_;
  std::shared_ptr<SandboxGoogleSignIn> google_;
  std::shared_ptr<SandboxAppleSignIn> apple_;
  std::shared_ptr<SandboxSocialService> social_;
  std::shared_ptr<EmbeddedConsentService> consent_;
  std::shared_ptr<EmbeddedAttributionService> attribution_;
  std::shared_ptr<EmbeddedAnalyticsService> analytics_;
  std::shared_ptr<ProtectedStorage> protected_;
  std::shared_ptr<SandboxAdMediation> ads_;
  std::shared_ptr<SandboxStore> store_;
  std::shared_ptr<SandboxNotificationScheduler> notifications_;
};

}  // namespace platform
