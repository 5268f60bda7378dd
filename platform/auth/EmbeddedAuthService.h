#pragma once
// The device's client of the embedded authentication service. Accounts live in the server folder
// (AccountStore); the device keeps only which user is signed in ("auth-session.json" in its data
// folder: the user id, no secret), so a restart keeps the user. Provider credentials are checked
// with the server's signing key (ProviderTokens::Verify). Calls complete on the service's dispatcher
// thread after the configured delay, with the auth FaultPlan applied.
//
// Concurrency: every member may be called from any thread; the current user is guarded by a mutex.
#include "platform/auth/AccountStore.h"
#include "platform/auth/AuthService.h"
#include "platform/auth/TokenSigner.h"
#include "platform/core/DelayedDispatcher.h"
#include "platform/core/FaultPlan.h"
#include "platform/core/PlatformSettings.h"
#include "platform/core/RemoteCall.h"

#include <memory>

namespace platform {

class EmbeddedAuthService final : public AuthService {
 public:
  EmbeddedAuthService(PlatformSettings settings, std::shared_ptr<AccountStore> accounts,
                      std::shared_ptr<const TokenSigner> signer, std::shared_ptr<DelayedDispatcher> dispatcher,
                      std::shared_ptr<FaultPlan> faults);

  engine::Task<AuthUser> SignInAnonymouslyAsync() override;
  engine::Task<AuthUser> CreateUserWithEmailAndPasswordAsync(std::string email, std::string password) override;
  engine::Task<AuthUser> SignInWithEmailAndPasswordAsync(std::string email, std::string password) override;
  engine::Task<AuthUser> SignInWithCredentialAsync(Credential credential) override;
  void SignOut() override;
  std::optional<AuthUser> CurrentUser() const override;

  void SetTiming(CallTiming timing);
  FaultPlan& Faults() { return *faults_; }

 ~EmbeddedAuthService() override;

 private:
  struct Core;
  template <typename Work>
  engine::Task<AuthUser> Call(Work work);
  std::shared_ptr<Core> core_;  // shared with the calls in flight, which may outlive the service
  std::shared_ptr<DelayedDispatcher> dispatcher_;
  std::shared_ptr<FaultPlan> faults_;
};

}  // namespace platform
