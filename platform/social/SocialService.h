#pragma once
// The social network SDK as the game uses it: initialisation (with a callback when done and one when
// its screens hide or show the game), app activation, login with read permissions and the access
// token with its user id (the credential of the Facebook sign-in), app events with an optional
// value to sum, and purchase events. Login and initialisation callbacks arrive on the SDK's thread.
#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct SocialAccessToken {
  std::string tokenString;  // a credential: never log it
  std::string userId;
  std::vector<std::string> permissions;
  std::int64_t expiresUnixSeconds = 0;
};

struct SocialLoginResult {
  bool cancelled = false;
  std::string error;  // empty unless the login failed
  std::optional<SocialAccessToken> accessToken;
};

class SocialService {
 public:
  virtual ~SocialService() = default;

  virtual bool IsInitialized() const = 0;
  virtual void Init(std::function<void()> onInitComplete, std::function<void(bool gameShown)> onHideGame) = 0;
  virtual void ActivateApp() = 0;
  virtual void LogInWithReadPermissions(std::vector<std::string> permissions,
                                        std::function<void(const SocialLoginResult&)> callback) = 0;
  virtual bool IsLoggedIn() const = 0;
  virtual std::optional<SocialAccessToken> CurrentAccessToken() const = 0;

  virtual void LogAppEvent(const std::string& name, std::optional<double> valueToSum,
                           nlohmann::ordered_json parameters) = 0;
  virtual void LogPurchase(double amount, const std::string& currency, nlohmann::ordered_json parameters) = 0;
};

}  // namespace platform
