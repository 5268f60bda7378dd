#include "platform/Services.h"

#include "engine/core/Log.h"
#include "platform/core/FileUtil.h"
#include "platform/database/BoardFiller.h"

#include <mutex>

namespace platform {

namespace fs = std::filesystem;

namespace {
std::mutex currentMutex;
std::shared_ptr<Services> current;
}  // namespace

Services::Services(ServicesOptions options) {
  settings_ = PlatformSettings::Load(options.dataDir, options.serverDir, options.defaultSeedDir, options.settings);
  if (!settings_.dataDir.empty()) {
    std::filesystem::create_directories(settings_.dataDir);
    // Nothing writes into the data folder yet: what a killed run left half-written goes now.
    files::RemoveStaleTemporaries(settings_.dataDir);
  }

  remoteThread_ = std::make_shared<DelayedDispatcher>("remote services");
  sdkThread_ = std::make_shared<DelayedDispatcher>("sign-in SDKs");
  const CallTiming timing{settings_.databaseDelaySeconds, settings_.timeoutSeconds};

  server_ = std::make_shared<TreeServer>(settings_.serverDir, settings_.seedDir);
  try {
    BoardFiller::FillCurrentBoards(*server_, settings_.boardFiller, engine::DateTime::UtcNow());
  } catch (const std::exception& e) {
    // Empty boards are only quieter: the services start all the same.
    engine::Log::Warning("The leaderboards' simulated players could not be written: {}", e.what());
  }
  signer_ = std::make_shared<const TokenSigner>(TokenSigner::FromKeyFile(settings_.signingKeyPath));
  auto accounts = std::make_shared<AccountStore>(settings_.serverDir, settings_.passwordHashIterations);
  auth_ = std::make_shared<EmbeddedAuthService>(settings_, accounts, signer_, remoteThread_, std::make_shared<FaultPlan>());
  std::weak_ptr<EmbeddedAuthService> weakAuth = auth_;
  auto currentUid = [weakAuth] {
    auto auth = weakAuth.lock();
    return auth ? auth->CurrentUserId() : std::string();
  };

  EmbeddedDatabase::Options db;
  db.server = server_;
  db.currentUid = currentUid;
  db.dispatcher = remoteThread_;
  db.faults = std::make_shared<FaultPlan>();
  db.timing = timing;
  database_ = EmbeddedDatabase::Create(std::move(db));
  files_ = std::make_shared<EmbeddedFileStore>(server_->FilesDir(), currentUid, remoteThread_,
                                               std::make_shared<FaultPlan>(), timing);
  backend_ = std::make_shared<EmbeddedBackendClient>(settings_.serverDir, remoteThread_, std::make_shared<FaultPlan>(),
                                                     timing);
  crashes_ = std::make_shared<FileCrashReporter>(settings_.dataDir / "crash-reports.log");

  auto issuer = std::make_shared<const SandboxIssuer>(settings_, signer_);
  const auto capacity = static_cast<std::size_t>(settings_.eventMemoryCapacity);
  google_ = std::make_shared<SandboxGoogleSignIn>(issuer, sdkThread_);
  apple_ = std::make_shared<SandboxAppleSignIn>(issuer, sdkThread_);
  social_ = std::make_shared<SandboxSocialService>(
      issuer, sdkThread_, std::make_shared<EventLog>(settings_.dataDir / "social-events.jsonl", capacity));
  consent_ = std::make_shared<EmbeddedConsentService>(settings_);
  attribution_ = std::make_shared<EmbeddedAttributionService>(
      settings_.attributionAppId, std::make_shared<EventLog>(settings_.dataDir / "attribution-events.jsonl", capacity));
  analytics_ = std::make_shared<EmbeddedAnalyticsService>(
      std::make_shared<EventLog>(settings_.dataDir / "analytics-events.jsonl", capacity));
  protected_ = std::make_shared<ProtectedStorage>(settings_.dataDir / "protected");
  ads_ = std::make_shared<SandboxAdMediation>(settings_.adSandbox);
  // The store signs receipts with a key of its own, apart from the sign-in tokens' key.
  store_ = std::make_shared<SandboxStore>(
      settings_.storeSandbox, settings_.dataDir.empty() ? fs::path() : settings_.dataDir / "store-transactions.json",
      std::make_shared<const TokenSigner>(TokenSigner::FromKeyFile(settings_.serverDir / "store-receipts.key")));
  notifications_ = std::make_shared<SandboxNotificationScheduler>(settings_.dataDir / "notifications.json");
}

Services::~Services() = default;

void Services::SetTiming(CallTiming timing) {
  database_->SetTiming(timing);
  files_->SetTiming(timing);
  auth_->SetTiming(timing);
}

std::shared_ptr<Services> Services::Current() {
  std::lock_guard lock(currentMutex);
  return current;
}

void Services::SetCurrent(std::shared_ptr<Services> services) {
  std::lock_guard lock(currentMutex);
  current = std::move(services);
}

}  // namespace platform
