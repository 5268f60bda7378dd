/*
 * Checks a UserAvatar against a headless engine: which id and picture Initialize settles on, how a
 * remote maximum outside the valid range is treated, how clicks are reported, and how selection
 * colours the ring. Each test starts its own HeadlessApp before it builds an avatar, since the
 * avatar's object and components belong to that running engine. The avatar's references are wired
 * by hand, as no scene supplies them.
 */
#include "game/ui/UserAvatar.h"

#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/testing/HeadlessApp.h"
#include "game/config/ConfigSheet.h"
#include "game/config/RemoteConfig.h"
#include "game/content/AvatarImageService.h"

namespace {

// Picture, button and avatar sit on one object. The two references are assigned only after
// AddComponent has returned, so a test must call Initialize on the finished avatar.
UserAvatar* MakeAvatar() {
  auto* object = engine::GameObject::Create("Avatar");
  object->transform().SetSizeDelta({200, 200});
  object->transform().SetAnchoredPosition({300, 300});
  auto* picture = object->AddComponent<engine::Image>();
  auto* button = object->AddComponent<engine::Button>();
  auto* avatar = object->AddComponent<UserAvatar>();
  avatar->button = button;
  avatar->image = picture;
  return avatar;
}

TEST(UserAvatarTest, IdsMapIntoOneToTheMaximum) {
  engine::testing::HeadlessApp app;
  UserAvatar* avatar = MakeAvatar();
  const struct {
    int given, expected;
  } cases[] = {{45, 14}, {30, 30}, {31, 0}, {7, 7}};
  for (const auto& c : cases) {
    avatar->Initialize(c.given);
    EXPECT_EQ(avatar->AvatarId, c.expected) << c.given;
    EXPECT_EQ(avatar->image->sprite(), AvatarImageService::Get(c.expected)) << c.given;
  }
  // The picture comparisons above would also pass if both sides were null, so this proves that
  // real pictures are loaded.
  ASSERT_TRUE(AvatarImageService::Get(7)) << "the built-in avatar pictures";
  // Ids below 1 have no fixed result, so only the range is checked.
  for (int given : {0, -5}) {
    avatar->Initialize(given);
    EXPECT_GE(avatar->AvatarId, 1);
    EXPECT_LE(avatar->AvatarId, 30);
  }
}

// A remote maximum that leaves no id to draw from is not used: the built-in maximum of 30 holds.
TEST(UserAvatarTest, ARemoteMaximumBelowOneKeepsTheBuiltInMaximum) {
  for (const char* remote : {"0", "-4"}) {
    SCOPED_TRACE(remote);
    engine::testing::HeadlessApp app;
    RemoteConfig::UpdateConfig("Global", ConfigSheet{{"MaxAvatarId", remote}});
    UserAvatar* avatar = MakeAvatar();
    avatar->Initialize(45);
    // 14 is what the built-in maximum gives for 45 in the test above, so the remote value had no
    // effect.
    EXPECT_EQ(avatar->AvatarId, 14);
    for (int given : {0, -5}) {
      avatar->Initialize(given);
      EXPECT_GE(avatar->AvatarId, 1);
      EXPECT_LE(avatar->AvatarId, 30);
    }
  }
}

TEST(UserAvatarTest, OneTapIsOneClickHoweverOftenItIsSetUp) {
  engine::testing::HeadlessApp app;
  UserAvatar* avatar = MakeAvatar();
  int clicks = 0;
  UserAvatar* reported = nullptr;
  avatar->Initialize(3, [&](UserAvatar& a) {
    ++clicks;
    reported = &a;
  });
  // The second set-up passes no callback; the first one must survive it and still fire.
  avatar->Initialize(4);
  // If each enabling added another click handler, these three rounds would make one tap count
  // several times.
  for (int i = 0; i < 3; ++i) {
    avatar->gameObject().SetActive(false);
    avatar->gameObject().SetActive(true);
  }
  app.Step(1);
  avatar->button->onClick().Invoke();
  EXPECT_EQ(clicks, 1);
  EXPECT_EQ(reported, avatar);
}

TEST(UserAvatarTest, SelectionPaintsTheRing) {
  engine::testing::HeadlessApp app;
  UserAvatar* avatar = MakeAvatar();
  // The ring is assigned before Select, which has to find it to colour it.
  avatar->circle = engine::GameObject::Create("Ring", &avatar->gameObject())->AddComponent<engine::Image>();
  avatar->selectedColor = {255, 200, 0, 255};
  avatar->normalColor = {90, 90, 90, 255};
  avatar->Select();
  EXPECT_TRUE(avatar->Selected());
  EXPECT_EQ(avatar->circle->color().ToColor32(), (engine::Color32{255, 200, 0, 255}));
  avatar->Deselect();
  EXPECT_FALSE(avatar->Selected());
  EXPECT_EQ(avatar->circle->color().ToColor32(), (engine::Color32{90, 90, 90, 255}));
}

}  // namespace
