// The three sign-in sandboxes against the authentication service: success gives one stable user per
// provider subject (also on a second device), cancel and error end the SDK call, and the service
// refuses expired, forged, wrongly addressed and nonce-less tokens.
#include "platform/auth/AuthError.h"
#include "platform/core/Crypto.h"
#include "platform/signin/SignInError.h"
#include "platform/testing/TestServices.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using testing::Await;
using testing::TestServices;

template <typename T>
AuthErrorCode AuthFault(const engine::Task<T>& task) {
  task.Wait();
  try {
    task.Result();
  } catch (const AuthError& e) {
    EXPECT_EQ(std::string(e.what()).find('.'), std::string(e.what()).size() - 1) << "no token in the message";
    return e.Code();
  } catch (const std::exception& e) {
    ADD_FAILURE() << "not an AuthError: " << e.what();
  }
  ADD_FAILURE() << "the sign-in did not fail";
  return AuthErrorCode::Unavailable;
}

// Google ------------------------------------------------------------------------------------------

GoogleSignInUser GoogleUser(Services& services) {
  auto& google = services.Google();
  google.Configure({true, services.Settings().googleWebClientId});
  google.SignOut();
  google.Disconnect();
  return Await(google.SignIn());
}

TEST(SandboxSignInTest, GoogleOutcomes) {
  TestServices services;
  GoogleSignInUser user = GoogleUser(*services);
  ASSERT_FALSE(user.idToken.empty());
  AuthUser first = Await(services->Auth().SignInWithCredentialAsync(Credential::Google(user.idToken)));
  EXPECT_EQ(first.providerId, "google.com");
  EXPECT_EQ(first.displayName, services->Settings().testAccount.displayName);
  EXPECT_EQ(services->Auth().CurrentUserId(), first.userId);

  // The silent sign-in of a later start and a second device give the same user.
  GoogleSignInUser silent = Await(services->Google().SignInSilently());
  auto tablet = services.SecondDevice();
  EXPECT_EQ(Await(tablet->Auth().SignInWithCredentialAsync(Credential::Google(silent.idToken))).userId, first.userId);

  services->GoogleSandbox().Script().Push(SignInOutcome::Cancel);
  auto cancelled = services->Google().SignIn();
  cancelled.Wait();
  EXPECT_TRUE(cancelled.IsCanceled());

  services->GoogleSandbox().Script().Push(SignInOutcome::Error);
  auto failed = services->Google().SignIn();
  failed.Wait();
  EXPECT_TRUE(failed.IsFaulted());
  EXPECT_THROW(failed.Result(), SignInError);

  services->GoogleSandbox().Script().Push(SignInOutcome::ExpiredToken);
  GoogleSignInUser expired = Await(services->Google().SignIn());
  EXPECT_EQ(AuthFault(services->Auth().SignInWithCredentialAsync(Credential::Google(expired.idToken))),
            AuthErrorCode::InvalidCredential);

  // A token of this server for another client id, and one that outlived its lifetime.
  services->Google().Configure({true, "some-other-client"});
  GoogleSignInUser foreign = Await(services->Google().SignIn());
  EXPECT_EQ(AuthFault(services->Auth().SignInWithCredentialAsync(Credential::Google(foreign.idToken))),
            AuthErrorCode::InvalidCredential);
  GoogleSignInUser aging = GoogleUser(*services);
  services.Clock().Advance(services->Settings().tokenLifetimeSeconds + 1);
  EXPECT_EQ(AuthFault(services->Auth().SignInWithCredentialAsync(Credential::Google(aging.idToken))),
            AuthErrorCode::InvalidCredential);

  services->Google().SignOut();
  EXPECT_TRUE([&] {
    auto t = services->Google().SignInSilently();
    t.Wait();
    return t.IsFaulted();
  }());
}

TEST(SandboxSignInTest, ForgedTokensAreRefused) {
  TestServices services;
  const std::string token = GoogleUser(*services).idToken;
  // Claims changed after signing, a signature cut off, and a token signed with another key.
  std::string claims;
  auto dot1 = token.find('.'), dot2 = token.rfind('.');
  ASSERT_TRUE(crypto::Base64UrlDecode(token.substr(dot1 + 1, dot2 - dot1 - 1), claims));
  auto parsed = nlohmann::json::parse(claims);
  parsed["sub"] = "someone-else";
  const std::string tampered = token.substr(0, dot1 + 1) + crypto::Base64UrlEncode(parsed.dump()) + token.substr(dot2);
  const std::string otherKey = TokenSigner(crypto::RandomBytes(32)).Sign(parsed);
  for (const std::string& forged : {tampered, token.substr(0, dot2), otherKey, std::string("not a token")}) {
    EXPECT_EQ(AuthFault(services->Auth().SignInWithCredentialAsync(Credential::Google(forged))),
              AuthErrorCode::InvalidCredential)
        << forged;
  }
  EXPECT_FALSE(services->Auth().CurrentUser().has_value());
}

// Facebook ----------------------------------------------------------------------------------------

SocialLoginResult FacebookLogin(Services& services) {
  engine::TaskCompletionSource<SocialLoginResult> done;
  services.Social().LogInWithReadPermissions({"email"}, [done](const SocialLoginResult& r) mutable { done.TrySetResult(r); });
  return Await(done.GetTask());
}

TEST(SandboxSignInTest, FacebookOutcomes) {
  TestServices services;
  engine::TaskCompletionSource<void> initialised;
  services->Social().Init([initialised]() mutable { initialised.TrySetResult(); }, nullptr);
  Await(initialised.GetTask());
  ASSERT_TRUE(services->Social().IsInitialized());

  SocialLoginResult ok = FacebookLogin(*services);
  ASSERT_TRUE(ok.accessToken.has_value());
  EXPECT_EQ(ok.accessToken->userId, services->Settings().testAccount.subject);
  AuthUser user = Await(services->Auth().SignInWithCredentialAsync(Credential::Facebook(ok.accessToken->tokenString)));
  EXPECT_EQ(user.providerId, "facebook.com");
  EXPECT_EQ(Await(services->Auth().SignInWithCredentialAsync(Credential::Facebook(ok.accessToken->tokenString))).userId,
            user.userId);

  services->SocialSandbox().Script().Push(SignInOutcome::Cancel);
  EXPECT_TRUE(FacebookLogin(*services).cancelled);
  services->SocialSandbox().Script().Push(SignInOutcome::Error);
  SocialLoginResult failed = FacebookLogin(*services);
  EXPECT_FALSE(failed.error.empty());
  EXPECT_FALSE(failed.accessToken.has_value());
  services->SocialSandbox().Script().Push(SignInOutcome::ExpiredToken);
  SocialLoginResult expired = FacebookLogin(*services);
  ASSERT_TRUE(expired.accessToken.has_value());
  EXPECT_EQ(AuthFault(services->Auth().SignInWithCredentialAsync(Credential::Facebook(expired.accessToken->tokenString))),
            AuthErrorCode::InvalidCredential);
}

// Apple -------------------------------------------------------------------------------------------

struct AppleAnswer {
  std::optional<AppleIdCredential> credential;
  std::optional<AppleSignInError> error;
};

AppleAnswer AppleLogin(Services& services, const std::string& hashedNonce, bool quick = false) {
  engine::TaskCompletionSource<AppleAnswer> done;
  auto onSuccess = [done](const AppleIdCredential& c) mutable { done.TrySetResult(AppleAnswer{c, std::nullopt}); };
  auto onError = [done](const AppleSignInError& e) mutable { done.TrySetResult(AppleAnswer{std::nullopt, e}); };
  if (quick) {
    services.Apple().QuickLogin(hashedNonce, "", onSuccess, onError);
  } else {
    services.Apple().LoginWithAppleId(AppleLoginIncludeFullName | AppleLoginIncludeEmail, hashedNonce, "", onSuccess,
                                      onError);
  }
  return Await(done.GetTask());
}

TEST(SandboxSignInTest, AppleOutcomesAndNonce) {
  TestServices services;
  ASSERT_TRUE(services->Apple().IsCurrentPlatformSupported());
  EXPECT_TRUE(AppleLogin(*services, "x", /*quick=*/true).error.has_value()) << "no quick login before a login";

  const std::string rawNonce = crypto::RandomAlphanumeric(32);
  AppleAnswer ok = AppleLogin(*services, crypto::Sha256Hex(rawNonce));
  ASSERT_TRUE(ok.credential.has_value());
  EXPECT_EQ(ok.credential->email, services->Settings().testAccount.email);
  auto credential = Credential::OAuth("apple.com", ok.credential->identityToken, rawNonce, ok.credential->authorizationCode);
  AuthUser user = Await(services->Auth().SignInWithCredentialAsync(credential));
  EXPECT_EQ(user.providerId, "apple.com");

  // The nonce must be the SHA-256 of the raw nonce given with the token.
  auto wrongNonce = Credential::OAuth("apple.com", ok.credential->identityToken, "another raw nonce");
  EXPECT_EQ(AuthFault(services->Auth().SignInWithCredentialAsync(wrongNonce)), AuthErrorCode::InvalidCredential);
  auto noNonce = Credential::OAuth("apple.com", ok.credential->identityToken, "");
  EXPECT_EQ(AuthFault(services->Auth().SignInWithCredentialAsync(noNonce)), AuthErrorCode::InvalidCredential);

  const std::string quickNonce = crypto::RandomAlphanumeric(32);
  AppleAnswer quick = AppleLogin(*services, crypto::Sha256Hex(quickNonce), true);
  ASSERT_TRUE(quick.credential.has_value());
  EXPECT_EQ(Await(services->Auth().SignInWithCredentialAsync(
                      Credential::OAuth("apple.com", quick.credential->identityToken, quickNonce)))
                .userId,
            user.userId);

  services->AppleSandbox().Script().Push(SignInOutcome::Cancel);
  AppleAnswer cancelled = AppleLogin(*services, crypto::Sha256Hex(rawNonce));
  ASSERT_TRUE(cancelled.error.has_value());
  EXPECT_EQ(cancelled.error->code, AppleSignInError::kCanceled);
  services->AppleSandbox().Script().Push(SignInOutcome::Error);
  EXPECT_TRUE(AppleLogin(*services, crypto::Sha256Hex(rawNonce)).error.has_value());
  services->AppleSandbox().Script().Push(SignInOutcome::ExpiredToken);
  AppleAnswer expired = AppleLogin(*services, crypto::Sha256Hex(rawNonce));
  ASSERT_TRUE(expired.credential.has_value());
  EXPECT_EQ(AuthFault(services->Auth().SignInWithCredentialAsync(
                Credential::OAuth("apple.com", expired.credential->identityToken, rawNonce))),
            AuthErrorCode::InvalidCredential);
}

}  // namespace
}  // namespace platform
