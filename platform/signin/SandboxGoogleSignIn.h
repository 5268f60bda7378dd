#pragma once
// The Google sign-in sandbox: issues ID tokens of the test account for the configured web client id,
// after the SDK delay, on the SDK dispatcher's thread; scripted outcomes through Script().
//
// Concurrency: every member may be called from any thread.
#include "platform/core/DelayedDispatcher.h"
#include "platform/signin/GoogleSignIn.h"
#include "platform/signin/SandboxIssuer.h"
#include "platform/signin/SignInScript.h"
#include "platform/signin/SignInSheet.h"

#include <memory>
#include <mutex>
#include <optional>

namespace platform {

class SandboxGoogleSignIn final : public GoogleSignIn {
 public:
  SandboxGoogleSignIn(std::shared_ptr<const SandboxIssuer> issuer, std::shared_ptr<DelayedDispatcher> sdkThread);

  void Configure(GoogleSignInConfiguration configuration) override;
  bool IsConfigured() const override;
  engine::Task<GoogleSignInUser> SignIn() override;
  engine::Task<GoogleSignInUser> SignInSilently() override;
  void SignOut() override;
  void Disconnect() override;

  SignInScript& Script() { return *script_; }
  // The sheet an interactive sign-in asks the player through (none: the script answers at once).
  SignInSheetSlot& Sheet() { return *sheet_; }
  // How many times SignOut and Disconnect were called (the handler signs out before each sign-in).
  int SignOutCount() const;

 private:
  engine::Task<GoogleSignInUser> Start(bool silent);

  std::shared_ptr<const SandboxIssuer> issuer_;
  std::shared_ptr<DelayedDispatcher> sdkThread_;
  std::shared_ptr<SignInScript> script_ = std::make_shared<SignInScript>();
  std::shared_ptr<SignInSheetSlot> sheet_ = std::make_shared<SignInSheetSlot>();
  mutable std::mutex mutex_;
  std::optional<GoogleSignInConfiguration> configuration_;
  int signOuts_ = 0;
};

}  // namespace platform
