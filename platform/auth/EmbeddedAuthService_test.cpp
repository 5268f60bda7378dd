#include "platform/auth/EmbeddedAuthService.h"

#include "engine/core/MainThreadQueue.h"
#include "platform/auth/AuthError.h"
#include "platform/core/FileUtil.h"
#include "platform/testing/TestServices.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using testing::Await;
using testing::TestServices;

AuthErrorCode Fault(const engine::Task<AuthUser>& task) {
  task.Wait();
  try {
    task.Result();
  } catch (const AuthError& e) {
    return e.Code();
  }
  ADD_FAILURE() << "did not fail with an AuthError";
  return AuthErrorCode::Unavailable;
}

TEST(EmbeddedAuthServiceTest, AnonymousUserIsKeptAcrossRestartsAndSignOut) {
  TestServices services;
  int changes = 0;
  services->Auth().StateChanged.Add([&] {
    EXPECT_TRUE(engine::IsMainThread());
    ++changes;
  });
  AuthUser first = Await(services->Auth().SignInAnonymouslyAsync());
  EXPECT_TRUE(first.isAnonymous);
  EXPECT_EQ(first.userId.size(), 28u);
  EXPECT_EQ(Await(services->Auth().SignInAnonymouslyAsync()).userId, first.userId);
  engine::MainThreadQueue::Drain();
  EXPECT_EQ(changes, 1);

  // A restart of the app on the same device keeps the signed-in user.
  ServicesOptions again;
  again.dataDir = services.Folder() / "device";
  again.serverDir = services.ServerDir();
  again.settings = {{"databaseDelaySeconds", 0}};
  Services restarted(again);
  ASSERT_TRUE(restarted.Auth().CurrentUser().has_value());
  EXPECT_EQ(restarted.Auth().CurrentUserId(), first.userId);

  services->Auth().SignOut();
  EXPECT_EQ(services->Auth().CurrentUserId(), "");
  engine::MainThreadQueue::Drain();
  EXPECT_EQ(changes, 2);
  EXPECT_NE(Await(services->Auth().SignInAnonymouslyAsync()).userId, first.userId);
}

TEST(EmbeddedAuthServiceTest, EmailAccounts) {
  TestServices services;
  auto& auth = services->Auth();
  AuthUser created = Await(auth.CreateUserWithEmailAndPasswordAsync("Player7@Example.org", "secret-7"));
  EXPECT_FALSE(created.isAnonymous);
  EXPECT_EQ(created.email, "player7@example.org");
  auth.SignOut();
  EXPECT_EQ(Await(auth.SignInWithEmailAndPasswordAsync("player7@example.org", "secret-7")).userId, created.userId);

  EXPECT_EQ(Fault(auth.SignInWithEmailAndPasswordAsync("player7@example.org", "secret-8")), AuthErrorCode::InvalidLogin);
  EXPECT_EQ(Fault(auth.SignInWithEmailAndPasswordAsync("nobody@example.org", "secret-7")), AuthErrorCode::InvalidLogin);
  EXPECT_EQ(Fault(auth.CreateUserWithEmailAndPasswordAsync("PLAYER7@example.org", "another1")),
            AuthErrorCode::EmailAlreadyInUse);
  EXPECT_EQ(Fault(auth.CreateUserWithEmailAndPasswordAsync("new@example.org", "12345")), AuthErrorCode::WeakPassword);
  EXPECT_EQ(Fault(auth.CreateUserWithEmailAndPasswordAsync("no-at-sign", "123456")), AuthErrorCode::InvalidEmail);

  // Only a salted hash is kept on the server.
  auto accounts = files::ReadFile(services.ServerDir() / "accounts.json");
  ASSERT_TRUE(accounts.has_value());
  EXPECT_EQ(accounts->find("secret-7"), std::string::npos);
  EXPECT_NE(accounts->find("salt"), std::string::npos);
}

TEST(EmbeddedAuthServiceTest, FaultInjection) {
  TestServices services;
  services->EmbeddedAuth().Faults().SetOffline(true);
  auto offline = services->Auth().SignInAnonymouslyAsync();
  EXPECT_FALSE(offline.IsCompleted());
  services.Clock().Advance(5);
  EXPECT_EQ(Fault(offline), AuthErrorCode::NetworkRequestFailed);
  services->EmbeddedAuth().Faults().Reset();
  services->EmbeddedAuth().Faults().FailNext(1, "injected");
  EXPECT_EQ(Fault(services->Auth().SignInAnonymouslyAsync()), AuthErrorCode::Injected);
  EXPECT_TRUE(Await(services->Auth().SignInAnonymouslyAsync()).isAnonymous);
}

}  // namespace
}  // namespace platform
