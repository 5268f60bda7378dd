// The services wired together as the game uses them at start-up: back-end check, sign-in, then the
// database under the signed-in user's rules.
#include "platform/Services.h"

#include "platform/database/DatabaseError.h"
#include "platform/testing/TestServices.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using testing::Await;

TEST(ServicesTest, StartUpThenOwnProgressOnly) {
  testing::TestServices services;
  EXPECT_EQ(Await(services->Backend().CheckAndFixDependenciesAsync()), DependencyStatus::Available);
  services->Backend().SetLogLevel(BackendLogLevel::Error);
  services->Crashes().SetCollectionEnabled(true);
  EXPECT_EQ(services->Backend().DefaultInstance().name, "[DEFAULT]");

  auto root = services->RootReference();
  auto before = root.Child("pings/u").SetValueAsync(RemoteDatabase::ServerTimestamp());
  before.Wait();
  EXPECT_TRUE(before.IsFaulted()) << "nothing is open before sign-in";

  const std::string uid = Await(services->Auth().SignInAnonymouslyAsync()).userId;
  Await(root.Child("playerProgress").Child(uid).Child("Integers").Child("GoldAmount").SetValueAsync(250));
  Await(root.Child("pings").Child(uid).SetValueAsync(RemoteDatabase::ServerTimestamp()));
  EXPECT_EQ(Await(root.Child("pings").Child(uid).GetValueAsync()).GetValue<std::int64_t>(), 1'750'000'000'000);

  auto tablet = services.SecondDevice();
  Await(tablet->Auth().SignInAnonymouslyAsync());
  auto foreign = tablet->RootReference().Child("playerProgress").Child(uid).GetValueAsync();
  foreign.Wait();
  EXPECT_THROW(foreign.Result(), DatabaseError);

  services->EmbeddedBackend().Faults().SetError("dependency check failed");
  auto failed = services->Backend().CheckAndFixDependenciesAsync();
  failed.Wait();
  EXPECT_TRUE(failed.IsFaulted());
}

}  // namespace
}  // namespace platform
