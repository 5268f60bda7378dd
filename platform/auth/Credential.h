#pragma once
// A sign-in credential from a provider's SDK, handed to AuthService::SignInWithCredentialAsync:
// a Google ID token (and optional access token), a Facebook access token, or an OAuth credential
// of "apple.com" with its identity token, the raw nonce whose SHA-256 the token carries, and the
// authorisation code. Holds secrets: never log it.
#include <string>

namespace platform {

struct Credential {
  std::string provider;  // "google.com", "facebook.com", "apple.com"
  std::string idToken;
  std::string accessToken;
  std::string rawNonce;
  std::string authorizationCode;

  static Credential Google(std::string idToken, std::string accessToken = {}) {
    return {"google.com", std::move(idToken), std::move(accessToken), {}, {}};
  }
  static Credential Facebook(std::string accessToken) { return {"facebook.com", {}, std::move(accessToken), {}, {}}; }
  static Credential OAuth(std::string providerId, std::string idToken, std::string rawNonce,
                          std::string authorizationCode = {}) {
    return {std::move(providerId), std::move(idToken), {}, std::move(rawNonce), std::move(authorizationCode)};
  }
};

}  // namespace platform
