#include "platform/core/ProtectedStorage.h"

#include "platform/testing/TempFolder.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(ProtectedStorageTest, SealsUnderAKeptKey) {
  testing::TempFolder folder;
  std::string sealed;
  {
    ProtectedStorage storage(folder / "protected");
    sealed = storage.Seal("AuthResult", "id-token-text");
    EXPECT_TRUE(ProtectedStorage::IsSealed(sealed));
    EXPECT_EQ(sealed.find("id-token-text"), std::string::npos);
  }
  ProtectedStorage again(folder / "protected");  // the key survives a restart
  EXPECT_EQ(again.Open("AuthResult", sealed), "id-token-text");
  EXPECT_FALSE(again.Open("OtherKey", sealed).has_value());
  std::string altered = sealed;
  altered[altered.size() - 3] = altered[altered.size() - 3] == 'A' ? 'B' : 'A';
  EXPECT_FALSE(again.Open("AuthResult", altered).has_value());
  EXPECT_FALSE(again.Open("AuthResult", "plain text").has_value());
  EXPECT_THROW(again.GetOrCreateKey("../escape"), std::invalid_argument);
  auto perms = std::filesystem::status(folder / "protected" / "AuthResult.key").permissions();
  EXPECT_EQ(perms & (std::filesystem::perms::group_all | std::filesystem::perms::others_all), std::filesystem::perms::none);
}

}  // namespace
}  // namespace platform
