#pragma once
// The social network sandbox: logins issue access tokens of the test account for the configured app
// id (scripted outcomes through Script()), after the SDK delay on the SDK dispatcher's thread; app
// events, purchases and activations go to "social-events.jsonl" in the data folder and to memory.
// The event lines never hold the access token.
//
// Concurrency: every member may be called from any thread.
#include "platform/core/DelayedDispatcher.h"
#include "platform/events/EventLog.h"
#include "platform/signin/SandboxIssuer.h"
#include "platform/signin/SignInScript.h"
#include "platform/signin/SignInSheet.h"
#include "platform/social/SocialService.h"

#include <memory>
#include <mutex>

namespace platform {

class SandboxSocialService final : public SocialService {
 public:
  SandboxSocialService(std::shared_ptr<const SandboxIssuer> issuer, std::shared_ptr<DelayedDispatcher> sdkThread,
                       std::shared_ptr<EventLog> log);

  bool IsInitialized() const override;
  void Init(std::function<void()> onInitComplete, std::function<void(bool gameShown)> onHideGame) override;
  void ActivateApp() override;
  void LogInWithReadPermissions(std::vector<std::string> permissions,
                                std::function<void(const SocialLoginResult&)> callback) override;
  bool IsLoggedIn() const override;
  std::optional<SocialAccessToken> CurrentAccessToken() const override;
  void LogAppEvent(const std::string& name, std::optional<double> valueToSum,
                   nlohmann::ordered_json parameters) override;
  void LogPurchase(double amount, const std::string& currency, nlohmann::ordered_json parameters) override;

  SignInScript& Script() { return *script_; }
  // The sheet a login asks the player through (none: the script answers at once).
  SignInSheetSlot& Sheet() { return *sheet_; }
  EventLog& Log() { return *log_; }

 private:
  struct State {
    std::mutex mutex;
    bool initialized = false;
    std::optional<SocialAccessToken> token;
  };

  std::shared_ptr<const SandboxIssuer> issuer_;
  std::shared_ptr<DelayedDispatcher> sdkThread_;
  std::shared_ptr<EventLog> log_;
  std::shared_ptr<SignInScript> script_ = std::make_shared<SignInScript>();
  std::shared_ptr<SignInSheetSlot> sheet_ = std::make_shared<SignInSheetSlot>();
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

}  // namespace platform
