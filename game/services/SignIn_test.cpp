// The sign-in service and its handlers over the sandboxes: start-up sign-in by stored kind and
// provider answer, the interactive sign-in of each kind, and the sealed stored record.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/PreferenceStore.h"
#include "engine/scene/GameObject.h"
#include "game/core/AS.h"
#include "game/services/AnonymousAuthHandler.h"
#include "game/services/AppleAuthHandler.h"
#include "game/services/AuthenticationService.h"
#include "game/services/FacebookAuthHandler.h"
#include "game/services/GoogleAuthHandler.h"
#include "game/setup/Authenticate.h"
#include "game/setup/StartupFixture_test.h"
#include "game/storage/AuthResultStore.h"
#include "game/storage/LS.h"
#include "game/storage/LSh.h"
#include "game/storage/SKe.h"

namespace {

using platform::SignInOutcome;

class SignIn : public StartupFixture {
 public:
  void SetUp() override {
    StartupFixture::SetUp();
    BuildScene();
  }

  // The service with its four handlers, started (the Apple handler takes its manager at start).
  void BuildScene() {
    engine::GameObject* object = engine::GameObject::Create("AuthenticationService");
    service = object->AddComponent<AuthenticationService>();
    object->AddComponent<AnonymousAuthHandler>();
    object->AddComponent<AppleAuthHandler>();
    object->AddComponent<FacebookAuthHandler>();
    object->AddComponent<GoogleAuthHandler>();
    app.Step();
  }

  platform::SignInScript& ScriptOf(AuthType kind) {
    switch (kind) {
      case AuthType::Apple: return services->AppleSandbox().Script();
      case AuthType::Facebook: return services->SocialSandbox().Script();
      default: return services->GoogleSandbox().Script();
    }
  }

  // The interactive sign-in of `kind`; every result it reported (one is expected).
  std::vector<AuthResult> Register(AuthType kind) {
    auto results = std::make_shared<std::vector<AuthResult>>();
    service->Register(kind, [results](const AuthResult& result) { results->push_back(result); });
    StepUntil([&] { return !results->empty(); });
    for (int i = 0; i < 90; ++i) app.Step();  // a second report would arrive by now
    return *results;
  }

  // Runs the start-up task; true when it completed without error.
  bool StartUp() {
    Authenticate task;
    auto run = task.Run();
    EXPECT_TRUE(StepUntil([&] { return run.IsCompleted(); }));
    return run.IsCompletedSuccessfully();
  }

  AuthenticationService* service = nullptr;
};

// Start-up signs in with the stored kind through its handler; the provider's answer decides.
TEST_F(SignIn, StartUpRepeatsTheStoredKind) {
  struct Case {
    const char* name;
    std::optional<AuthType> stored;
    bool registeredBefore;  // an interactive sign-in of the kind on this device first
    SignInOutcome silent;
    bool signedIn;
    const char* provider;
  };
  const Case cases[] = {
      {"first start", std::nullopt, false, SignInOutcome::Success, true, "anonymous"},
      {"anonymous", AuthType::Anonymous, false, SignInOutcome::Success, true, "anonymous"},
      {"google", AuthType::Google, true, SignInOutcome::Success, true, "google.com"},
      {"google, signed out on the device", AuthType::Google, false, SignInOutcome::Success, false, nullptr},
      {"google, error", AuthType::Google, true, SignInOutcome::Error, false, nullptr},
      {"apple", AuthType::Apple, true, SignInOutcome::Success, true, "apple.com"},
      {"apple, signed out on the device", AuthType::Apple, false, SignInOutcome::Success, false, nullptr},
      {"apple, cancelled", AuthType::Apple, true, SignInOutcome::Cancel, false, nullptr},
      {"facebook", AuthType::Facebook, true, SignInOutcome::Success, true, "facebook.com"},
      {"facebook, token refused", AuthType::Facebook, false, SignInOutcome::Success, false, nullptr},
      {"email has no handler", AuthType::Email, false, SignInOutcome::Success, false, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StartServices(nlohmann::json::object(), c.name);
    AS::IsBackendReady = false;
    engine::Preferences().DeleteKey("AuthResult");
    if (c.registeredBefore) {
      const auto results = Register(*c.stored);
      ASSERT_EQ(results.size(), 1u);
      ASSERT_TRUE(results[0].IsSuccess);
      AuthResultStore::Save(results[0]);
      services->Auth().SignOut();
    } else if (c.stored) {
      AuthResultStore::Save(AuthResult{*c.stored, "not-a-token", "", true});
    }
    if (c.stored) ScriptOf(*c.stored).Push(c.silent);

    EXPECT_EQ(StartUp(), c.signedIn);
    EXPECT_EQ(AS::IsBackendReady, c.signedIn);
    const auto user = services->Auth().CurrentUser();
    ASSERT_EQ(user.has_value(), c.signedIn);
    if (user) {
      EXPECT_EQ(user->providerId, c.provider);
    }
  }
}

// A failed silent Google sign-in faults and reaches the crash reporter; the token is in no report.
TEST_F(SignIn, FailedGoogleSilentSignInIsReported) {
  AuthResultStore::Save(AuthResult{AuthType::Google, "", "id-token-text", true});
  EXPECT_FALSE(StartUp());
  const auto reports = services->EmbeddedCrashes().Recent();
  ASSERT_FALSE(reports.empty());
  for (const auto& report : reports) EXPECT_EQ(report.description.find("id-token-text"), std::string::npos);
}

// Each interactive sign-in reports exactly one result: success with the kind's fields, or failure.
TEST_F(SignIn, EachProviderReportsOneResult) {
  for (AuthType kind : {AuthType::Google, AuthType::Apple, AuthType::Facebook}) {
    for (SignInOutcome outcome : {SignInOutcome::Success, SignInOutcome::Cancel, SignInOutcome::Error,
                                  SignInOutcome::ExpiredToken}) {
      SCOPED_TRACE(std::string(EnumName(kind)) + " " + std::to_string(static_cast<int>(outcome)));
      services->Auth().SignOut();
      ScriptOf(kind).Push(outcome);
      const auto results = Register(kind);
      ASSERT_EQ(results.size(), 1u);
      const AuthResult& result = results[0];
      const bool success = outcome == SignInOutcome::Success;
      EXPECT_EQ(result.LoginType, kind);
      EXPECT_EQ(result.IsSuccess, success);
      EXPECT_EQ(services->Auth().CurrentUser().has_value(), success);
      if (!success) {
        EXPECT_EQ(result, (AuthResult{kind, "", "", false}));
        continue;
      }
      switch (kind) {
        case AuthType::Google:
          EXPECT_TRUE(result.AccessToken.empty());
          EXPECT_FALSE(result.SocialId.empty());  // the ID token
          break;
        case AuthType::Apple:
          EXPECT_FALSE(result.AccessToken.empty());  // the identity token
          EXPECT_EQ(result.SocialId.size(), 32u);    // the raw nonce
          break;
        default:
          EXPECT_FALSE(result.AccessToken.empty());
          EXPECT_EQ(result.SocialId, services->Settings().testAccount.subject);
      }
    }
  }
}

TEST_F(SignIn, AppleWithoutPlatformSupportFails) {
  StartServices(nlohmann::json::object(), "no apple");
  services->AppleSandbox().SetSupported(false);
  engine::Destroy(&service->gameObject());
  app.Step();
  BuildScene();
  const auto results = Register(AuthType::Apple);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_FALSE(results[0].IsSuccess);
}

// A cancelled Facebook login leaves the stored record of another kind as it was.
TEST_F(SignIn, FacebookCancelKeepsTheStoredRecord) {
  const AuthResult google{AuthType::Google, "", "id-token", true};
  AuthResultStore::Save(google);
  services->SocialSandbox().Script().Push(SignInOutcome::Cancel);
  const auto results = Register(AuthType::Facebook);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_FALSE(results[0].IsSuccess);
  EXPECT_EQ(AuthResultStore::Load(), google);
  EXPECT_TRUE(LSh::IsRegisteredUser());
}

TEST_F(SignIn, EveryGoogleSignInSignsOutFirst) {
  const int before = services->GoogleSandbox().SignOutCount();
  for (int i = 0; i < 2; ++i) ASSERT_TRUE(Register(AuthType::Google).at(0).IsSuccess);
  EXPECT_EQ(services->GoogleSandbox().SignOutCount(), before + 4);  // sign-out and disconnect each time
}

TEST_F(SignIn, AnonymousRegisterOnlyKeepsTheCallback) {
  auto* handler = static_cast<AnonymousAuthHandler*>(service->GetHandler(AuthType::Anonymous));
  ASSERT_NE(handler, nullptr);
  int calls = 0;
  handler->Register([&](const AuthResult&) { ++calls; });
  handler->Register();
  StepUntil([] { return false; }, 10);
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(service->GetHandler(AuthType::Email), nullptr);
}

// The stored record's tokens are sealed with the protected key, read back after a restart (a new
// set of services on the same data folder), and a plain record stored before still reads.
TEST_F(SignIn, StoredRecordIsSealedAndSurvivesARestart) {
  const AuthResult apple{AuthType::Apple, "identity-token-text", "raw-nonce-text", true};
  AuthResultStore::Save(apple);
  const std::string raw = engine::Preferences().GetString("AuthResult");
  EXPECT_EQ(raw.find("identity-token-text"), std::string::npos);
  EXPECT_EQ(raw.find("raw-nonce-text"), std::string::npos);
  EXPECT_NE(raw.find("sealed1:"), std::string::npos);

  StartServices();  // the same device, restarted
  EXPECT_EQ(AuthResultStore::Load(), apple);
  EXPECT_TRUE(LSh::IsRegisteredUser());

  StartServices(nlohmann::json::object(), "another device");  // another key cannot open it
  EXPECT_EQ(AuthResultStore::Load(), (AuthResult{AuthType::Apple, "", "", true}));

  LS::Set(SKe::AuthResult, std::optional<AuthResult>(AuthResult{AuthType::Facebook, "plain-token", "fb-id", true}));
  EXPECT_EQ(AuthResultStore::Load(), (AuthResult{AuthType::Facebook, "plain-token", "fb-id", true}));
}

TEST(AppleNonce, DrawsOnlyAlphabetCharactersAndHashes) {
  const std::string raw = AppleAuthHandler::GenerateRandomString(32);
  EXPECT_EQ(raw.size(), 32u);
  EXPECT_EQ(raw.find_first_not_of(AppleAuthHandler::kNonceAlphabet), std::string::npos);
  EXPECT_THROW(AppleAuthHandler::GenerateRandomString(0), std::invalid_argument);
  EXPECT_EQ(AppleAuthHandler::GenerateSHA256NonceFromRawNonce("abc"),
            "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");

  // Bytes of 64 or more are dropped, not folded into the alphabet.
  auto saved = AppleAuthHandler::RandomSource();
  int draw = 0;
  AppleAuthHandler::RandomSource() = [&](std::size_t count) {
    std::vector<std::uint8_t> bytes(count, 200);
    if (draw++ == 1) bytes[3] = 1, bytes[9] = 63;
    return bytes;
  };
  EXPECT_EQ(AppleAuthHandler::GenerateRandomString(2), "1_");
  EXPECT_EQ(draw, 2);
  AppleAuthHandler::RandomSource() = saved;
}

}  // namespace
