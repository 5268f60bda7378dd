#pragma once
// The Apple sign-in sandbox: identity tokens of the test account for the configured client id,
// carrying the nonce it was given; answers after the SDK delay on the SDK dispatcher's thread;
// scripted outcomes through Script(). Supported unless a test says otherwise.
//
// Concurrency: every member may be called from any thread.
#include "platform/core/DelayedDispatcher.h"
#include "platform/signin/AppleSignIn.h"
#include "platform/signin/SandboxIssuer.h"
#include "platform/signin/SignInScript.h"
#include "platform/signin/SignInSheet.h"

#include <atomic>
#include <memory>

namespace platform {

class SandboxAppleSignIn final : public AppleSignIn {
 public:
  SandboxAppleSignIn(std::shared_ptr<const SandboxIssuer> issuer, std::shared_ptr<DelayedDispatcher> sdkThread);

  bool IsCurrentPlatformSupported() const override { return supported_.load(); }
  void LoginWithAppleId(int options, std::string nonce, std::string state, Success onSuccess, Failure onError) override;
  void QuickLogin(std::string nonce, std::string state, Success onSuccess, Failure onError) override;

  SignInScript& Script() { return *script_; }
  void SetSupported(bool supported) { supported_.store(supported); }
  // The sheet a login with the Apple ID asks the player through (none: the script answers at once).
  SignInSheetSlot& Sheet() { return *sheet_; }

 private:
  void Answer(bool quick, int options, std::string nonce, Success onSuccess, Failure onError);

  std::shared_ptr<const SandboxIssuer> issuer_;
  std::shared_ptr<DelayedDispatcher> sdkThread_;
  std::shared_ptr<SignInScript> script_ = std::make_shared<SignInScript>();
  std::shared_ptr<SignInSheetSlot> sheet_ = std::make_shared<SignInSheetSlot>();
  std::atomic<bool> supported_{true};
};

}  // namespace platform
