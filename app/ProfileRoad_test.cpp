// The profile road, end to end through the automation driver: the settings popup's profile button
// opens the profile; a name too short is refused with its toast and nothing is stored; a good name
// typed into the field and a picked avatar are stored on confirm, and the next start shows them.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "app/GameRun.h"
#include "game/core/AS.h"
#include "game/core/ToastMessageGlobal.h"
#include "game/localisation/TextLocalisation.h"
#include "game/scene/GameSceneBuilder.h"
#include "game/services/EditProfilePopupView.h"
#include "game/storage/LS.h"
#include "game/storage/SKe.h"
#include "game/ui/MenuActionUtility.h"
#include "game/ui/SettingsPopupView.h"
#include "platform/Services.h"

namespace lorvane {
namespace {

std::shared_ptr<platform::Services> Phone(const std::filesystem::path& folder) {
  return RoadServices(folder / "services", folder / "server", folder / "no-seed");
}

// The whole game from its start-up tasks to the main screen; the lucky wheel the start-up may offer
// is declined.
void ToTheMainScreen(GameRun& game) {
  ASSERT_EQ(game.Run("wait 6"), 0);
  ASSERT_EQ(game.Screen(), "MainView");
  if (GameRun::TopPopup() == "LuckyWheelPopupView") {
    ASSERT_EQ(game.Run("key back\nwait 1"), 0);
  }
  ASSERT_EQ(GameRun::TopPopup(), "");
}

// Settings, then its profile button: the profile popup on top with its avatar grid drawn.
EditProfilePopupView* OpenProfile(GameRun& game) {
  EXPECT_EQ(game.Run(GameRun::TapOn(MenuActionUtility::Instance()->settingsButton.Get())), 0);
  EXPECT_EQ(GameRun::TopPopup(), "SettingsPopupView");
  SettingsPopupView* settings = SettingsPopupView::Instance();
  if (!settings || !settings->profileButton) return nullptr;
  EXPECT_EQ(game.Run(GameRun::TapOn(settings->profileButton.Get())), 0);
  EXPECT_EQ(GameRun::TopPopup(), "EditProfilePopupView");
  EditProfilePopupView* profile = EditProfilePopupView::Instance();
  return profile && !profile->avatars.empty() ? profile : nullptr;
}

// The avatar shown as picked; 0 when none is.
std::int32_t PickedAvatar(const EditProfilePopupView& profile) {
  for (const auto& ref : profile.avatars)
    if (const UserAvatar* avatar = ref.Get(); avatar && avatar->Selected()) return avatar->AvatarId;
  return 0;
}

// Empties the field and types `name` into it, as the player's keyboard does.
void TypeName(GameRun& game, EditProfilePopupView& profile, const std::string& name) {
  ASSERT_EQ(game.Run(GameRun::TapOn(&profile.usernameInputField->transform(), 0.2)), 0);
  const std::size_t length = profile.usernameInputField->text().size();
  for (std::size_t i = 0; i < length; ++i) ASSERT_EQ(game.Run("key backspace"), 0);
  ASSERT_EQ(game.Run("type " + name + "\nwait 0.2"), 0);
  ASSERT_EQ(profile.usernameInputField->text(), name);
}

TEST(ProfileRoad, ANameAndAvatarPickedInTheProfileAreStoredAndShownAtTheNextStart) {
  const auto folder = std::filesystem::temp_directory_path() / ("lorvane-road-profile-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  std::int32_t picked = 0;
  {
    GameRun game(folder / "preferences.sqlite", [&](const engine::testing::HeadlessApp&) {
      AS::Language = Language::EN;
      LS::Set(SKe::Level, 7);
      LS::Set(SKe::AvatarId, 2);
      LS::Milestone(Milestone::FirstLanguageSelected);
      platform::Services::SetCurrent(Phone(folder));
    }, GameSceneBuilder::Build);
    ToTheMainScreen(game);
    EditProfilePopupView* profile = OpenProfile(game);
    ASSERT_TRUE(profile);
    EXPECT_EQ(PickedAvatar(*profile), 2);
    ASSERT_EQ(game.Run("wait 1"), 0);
    game.Screenshot("profile.png");
    const std::string before = LS::Get(SKe::UserName);

    // Two letters are refused: the toast says why, the popup stays and nothing is stored.
    TypeName(game, *profile, "Jo");
    ASSERT_EQ(game.Run(GameRun::TapOn(profile->confirmButton.Get(), 0.3)), 0);
    ToastMessageGlobal* toast = ToastMessageGlobal::ScreenBanner();
    ASSERT_TRUE(toast && toast->text);
    EXPECT_EQ(toast->text->text(), TextLocalisation::Text(TextNames::ingame194));
    EXPECT_EQ(GameRun::TopPopup(), "EditProfilePopupView");
    EXPECT_EQ(LS::Get(SKe::UserName), before);
    ASSERT_EQ(game.Run("wait 0.5"), 0);
    game.Screenshot("profile-refused.png");

    TypeName(game, *profile, "Ottilie");
    UserAvatar* avatar = profile->avatars[5].Get();
    ASSERT_TRUE(avatar && avatar->button);
    picked = avatar->AvatarId;
    ASSERT_NE(picked, 2);
    ASSERT_EQ(game.Run(GameRun::TapOn(avatar->button.Get(), 0.3)), 0);
    EXPECT_EQ(PickedAvatar(*profile), picked) << "one avatar is picked at a time";
    game.Screenshot("profile-picked.png");
    ASSERT_EQ(game.Run(GameRun::TapOn(profile->confirmButton.Get(), 1)), 0);
    EXPECT_EQ(LS::Get(SKe::UserName), "Ottilie");
    EXPECT_EQ(LS::Get(SKe::AvatarId), picked);
    EXPECT_TRUE(LS::HasMilestoneReached(Milestone::UsernameChanged));
    game.Screenshot("profile-stored.png");
    EXPECT_NE(GameRun::TopPopup(), "EditProfilePopupView");
    engine::Preferences().Save();
  }
  {
    GameRun game(folder / "preferences.sqlite", [&](const engine::testing::HeadlessApp&) {
      AS::Language = Language::EN;
      platform::Services::SetCurrent(Phone(folder));
    }, GameSceneBuilder::Build);
    ToTheMainScreen(game);
    EditProfilePopupView* profile = OpenProfile(game);
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->usernameInputField->text(), "Ottilie");
    EXPECT_EQ(PickedAvatar(*profile), picked);
  }
  platform::Services::SetCurrent(nullptr);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace lorvane
