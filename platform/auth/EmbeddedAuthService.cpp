#include "platform/auth/EmbeddedAuthService.h"

#include "engine/core/SafeJson.h"

#include "engine/core/Log.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/TimeSource.h"
#include "platform/auth/AuthError.h"
#include "platform/core/FileUtil.h"

#include <mutex>

namespace platform {

using json = nlohmann::json;

namespace {

const char* kSessionFile = "auth-session.json";

AuthUser UserOf(const AccountRecord& r) { return AuthUser{r.userId, r.displayName, r.email, r.providerId, r.isAnonymous}; }

std::exception_ptr MakeError(CallFailure kind, const std::string& message) {
  switch (kind) {
    case CallFailure::Offline:
      return std::make_exception_ptr(AuthError(
          AuthErrorCode::NetworkRequestFailed,
          "A network error (such as timeout, interrupted connection or unreachable host) has occurred."));
    case CallFailure::TimedOut: return std::make_exception_ptr(AuthError(AuthErrorCode::TimedOut, message));
    case CallFailure::Injected: return std::make_exception_ptr(AuthError(AuthErrorCode::Injected, message));
    case CallFailure::ShutDown: break;
  }
  return std::make_exception_ptr(AuthError(AuthErrorCode::Unavailable, message));
}

}  // namespace

// Everything a call in flight needs; the service's event is reached through `owner`, which the
// service clears when it dies.
struct EmbeddedAuthService::Core {
  PlatformSettings settings;
  std::shared_ptr<AccountStore> accounts;
  std::shared_ptr<const TokenSigner> signer;
  mutable std::mutex mutex;  // guards timing and current
  CallTiming timing;
  std::optional<AuthUser> current;
  std::mutex ownerMutex;
  EmbeddedAuthService* owner = nullptr;

  std::optional<AuthUser> Current() const {
    std::lock_guard lock(mutex);
    return current;
  }

  void SetCurrent(const std::shared_ptr<Core>& self, std::optional<AuthUser> user) {
    bool changed;
    {
      std::lock_guard lock(mutex);
      changed = current.has_value() != user.has_value() || (user && current->userId != user->userId);
      current = user;
    }
    try {
      if (user) {
        files::WriteFileAtomically(settings.dataDir / kSessionFile, json{{"userId", user->userId}}.dump());
      } else {
        std::filesystem::remove(settings.dataDir / kSessionFile);
      }
    } catch (const std::exception& e) {
      engine::Log::Warning("auth session not saved: {}", e.what());
    }
    if (!changed) return;
    engine::MainThreadQueue::Post([self] {
      std::lock_guard lock(self->ownerMutex);
      if (self->owner) self->owner->StateChanged.Invoke();
    });
  }
};

EmbeddedAuthService::EmbeddedAuthService(PlatformSettings settings, std::shared_ptr<AccountStore> accounts,
                                         std::shared_ptr<const TokenSigner> signer,
                                         std::shared_ptr<DelayedDispatcher> dispatcher, std::shared_ptr<FaultPlan> faults)
    : core_(std::make_shared<Core>()),
      dispatcher_(std::move(dispatcher)),
      faults_(faults ? std::move(faults) : std::make_shared<FaultPlan>()) {
  core_->settings = std::move(settings);
  core_->accounts = std::move(accounts);
  core_->signer = std::move(signer);
  core_->timing = {core_->settings.databaseDelaySeconds, core_->settings.timeoutSeconds};
  core_->owner = this;
  // Restore the device's session when its account still exists on the server.
  try {
    if (auto text = files::ReadFile(core_->settings.dataDir / kSessionFile)) {
      json session = engine::SafeJson::TryParse(*text);
      if (session.is_object() && session.contains("userId") && session["userId"].is_string()) {
        if (auto record = core_->accounts->Find(session["userId"].get<std::string>())) core_->current = UserOf(*record);
      }
    }
  } catch (const std::exception& e) {
    engine::Log::Warning("auth session not restored: {}", e.what());
  }
}

EmbeddedAuthService::~EmbeddedAuthService() {
  std::lock_guard lock(core_->ownerMutex);
  core_->owner = nullptr;
}

void EmbeddedAuthService::SetTiming(CallTiming timing) {
  std::lock_guard lock(core_->mutex);
  core_->timing = timing;
}

std::optional<AuthUser> EmbeddedAuthService::CurrentUser() const { return core_->Current(); }

template <typename Work>
engine::Task<AuthUser> EmbeddedAuthService::Call(Work work) {
  CallTiming timing;
  {
    std::lock_guard lock(core_->mutex);
    timing = core_->timing;
  }
  return RemoteCall<AuthUser>(*dispatcher_, *faults_, timing, MakeError,
                              [core = core_, work = std::move(work)]() mutable { return work(core); });
}

engine::Task<AuthUser> EmbeddedAuthService::SignInAnonymouslyAsync() {
  return Call([](const std::shared_ptr<Core>& core) {
    if (auto current = core->Current(); current && current->isAnonymous) return *current;
    AuthUser user = UserOf(core->accounts->CreateAnonymous());
    core->SetCurrent(core, user);
    return user;
  });
}

engine::Task<AuthUser> EmbeddedAuthService::CreateUserWithEmailAndPasswordAsync(std::string email, std::string password) {
  return Call([email = std::move(email), password = std::move(password)](const std::shared_ptr<Core>& core) {
    AuthUser user = UserOf(core->accounts->CreateWithEmail(email, password));
    core->SetCurrent(core, user);
    return user;
  });
}

engine::Task<AuthUser> EmbeddedAuthService::SignInWithEmailAndPasswordAsync(std::string email, std::string password) {
  return Call([email = std::move(email), password = std::move(password)](const std::shared_ptr<Core>& core) {
    AuthUser user = UserOf(core->accounts->SignInWithEmail(email, password));
    core->SetCurrent(core, user);
    return user;
  });
}

engine::Task<AuthUser> EmbeddedAuthService::SignInWithCredentialAsync(Credential credential) {
  return Call([credential = std::move(credential)](const std::shared_ptr<Core>& core) {
    const std::int64_t now = engine::CurrentTimeSource()->UtcNow().ToUnixSeconds();
    ProviderIdentity identity = ProviderTokens::Verify(*core->signer, credential, core->settings, now);
    AuthUser user = UserOf(core->accounts->SignInWithProvider(identity));
    core->SetCurrent(core, user);
    return user;
  });
}

void EmbeddedAuthService::SignOut() { core_->SetCurrent(core_, std::nullopt); }

}  // namespace platform
