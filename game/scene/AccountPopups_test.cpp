// The sign-in and profile popups in the game's scene against the embedded services and the
// sign-in sandboxes (answering by their scripts: no sheet in tests).
#include <gtest/gtest.h>

#include <string>

#include "engine/core/PreferenceStore.h"
#include "engine/ui/InputField.h"
#include "game/core/AS.h"
#include "game/core/ToastMessageGlobal.h"
#include "game/core/UINavigation.h"
#include "game/localisation/TextLocalisation.h"
#include "game/scene/GameSceneBuilder.h"
#include "game/services/EditProfilePopupView.h"
#include "game/services/RegisterPopupView.h"
#include "game/setup/StartupFixture_test.h"
#include "game/storage/AuthResultStore.h"
#include "game/storage/LS.h"
#include "game/storage/LSh.h"
#include "game/storage/SKe.h"

namespace {

// Runs its tests against the whole built scene, so popups open through the game's navigation and
// buttons are tapped at their place on screen. If the game does not load in time, the ASSERT in
// SetUp ends the test before its body runs.
class AccountPopups : public StartupFixture {
 public:
  void SetUp() override {
    StartupFixture::SetUp();
    // The milestone and the language are stored before the scene is built, so the start finds a
    // language already chosen.
    LS::Milestone(Milestone::FirstLanguageSelected);
    LS::Set(SKe::Language, Language::EN);
    GameSceneBuilder::Build();
    ASSERT_TRUE(StepUntil([] { return AS::HasGameLoaded; }, 1200));
    app.AdvanceTime(2);
  }

  template <class T>
  T* Open() {
    // Tests check the result before using it, so a popup that did not open fails the test instead
    // of crashing it.
    UINavigation::Instance()->OpenPopup<T>();
    app.AdvanceTime(1);
    return T::Instance();
  }

  void Tap(engine::Component* control) {
    app.Tap(control->gameObject().transform().worldRect().center());
    app.Step();
  }

  // Empty when there is no banner or no text on it, so a missing toast shows up as a failed
  // comparison.
  std::string Toast() {
    auto* toast = ToastMessageGlobal::ScreenBanner();
    return toast && toast->text ? toast->text->text() : std::string();
  }

  // Taps the button, then waits for the sign-in's one result (the sandbox, the back end, the popup).
  void SignInThrough(engine::Button* button) {
    Tap(button);
    // The condition is never true, so this steps to its limit of 150 and the result is ignored: a
    // fixed wait, the same for success and failure.
    StepUntil([] { return false; }, 150);
    app.AdvanceTime(2);
  }
};

// Takes one open popup through three results in a row: staying anonymous, a cancelled Google
// sign-in and a successful one. Each stage starts from the record the one before it left, so their
// order matters.
TEST_F(AccountPopups, RegisterShowsTheStoredKindAndKeepsItOnFailure) {
  // Stored before the sign-ins, so that the check near the end can show the change of account
  // keeps the player's progress.
  LS::Set(SKe::Level.KeyByLanguage(Language::EN), 7);
  const std::string anonymousUser = services->Auth().CurrentUserId();
  auto* popup = Open<RegisterPopupView>();
  ASSERT_TRUE(popup && popup->gameObject().activeInHierarchy());
  EXPECT_FALSE(popup->appleConnectButton->gameObject().activeSelf());
  EXPECT_TRUE(popup->googleConnectButton->gameObject().activeSelf());
  EXPECT_FALSE(popup->anonCheckMark->activeSelf());

  // Staying anonymous is stored without the authentication service; the popup stays open.
  Tap(popup->anonButton.Get());
  app.Step();
  EXPECT_EQ(AuthResultStore::Load(), (AuthResult{AuthType::Anonymous, "", "", true}));
  EXPECT_TRUE(popup->anonCheckMark->activeSelf());
  EXPECT_FALSE(LSh::IsRegisteredUser());
  EXPECT_EQ(services->Auth().CurrentUserId(), anonymousUser);

  // A cancelled Google sign-in: the failure toast, the record as it was.
  services->GoogleSandbox().Script().Push(platform::SignInOutcome::Cancel);
  // The pushed Cancel is meant for this sign-in alone; the next one runs without a scripted
  // outcome and is expected to succeed.
  SignInThrough(popup->googleConnectButton.Get());
  EXPECT_EQ(Toast(), TextLocalisation::Text(TextNames::ingame543));
  EXPECT_EQ(AuthResultStore::Load()->LoginType, AuthType::Anonymous);
  EXPECT_FALSE(UINavigation::Instance()->loadingView->activeSelf());

  // A Google sign-in: stored (sealed), marked, registered; the level played so far stays.
  SignInThrough(popup->googleConnectButton.Get());
  const auto stored = AuthResultStore::Load();
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->LoginType, AuthType::Google);
  EXPECT_TRUE(stored->IsSuccess);
  // Finding nothing here is the pass: the social id must not be readable in the raw preference
  // text.
  EXPECT_EQ(engine::Preferences().GetString("AuthResult").find(stored->SocialId), std::string::npos);
  EXPECT_TRUE(popup->googleCheckMark->activeSelf());
  EXPECT_FALSE(popup->anonCheckMark->activeSelf());
  EXPECT_TRUE(LSh::IsRegisteredUser());
  EXPECT_EQ(services->Auth().CurrentUser()->providerId, "google.com");
  EXPECT_EQ(LS::GetByLanguage(SKe::Level, Language::EN), 7);
  EXPECT_TRUE(popup->gameObject().activeInHierarchy());

  Tap(popup->closeButton.Get());
  app.AdvanceTime(1);
  EXPECT_FALSE(popup->gameObject().activeInHierarchy());
}

// Pins both ends of the length rule: 3 and 30 characters pass, 2 and 31 fail. Four spaces are too
// short as well, so length alone does not make a name. CheckName is static, so this needs no
// scene.
TEST(ProfileName, FollowsTheLengthAndCharacterRules) {
  using Problem = EditProfilePopupView::NameProblem;
  struct Case {
    std::string name;
    Problem problem;
  };
  const Case cases[] = {
      {"Ann", Problem::None},
      {std::string(30, 'a'), Problem::None},
      {std::string(31, 'a'), Problem::TooLong},
      {"Al", Problem::TooShort},
      {"", Problem::TooShort},
      {"    ", Problem::TooShort},
      {"Ann<b>", Problem::NotAllowed},
      {"Ann\xF0\x9F\x98\x80", Problem::NotAllowed},  // an emoji
      {"\xC3\x28zz", Problem::NotAllowed},            // broken UTF-8
  };
  for (const Case& c : cases) EXPECT_EQ(EditProfilePopupView::CheckName(c.name), c.problem) << c.name;
}

TEST_F(AccountPopups, ProfileStoresTheCheckedNameAndTheChosenAvatar) {
  LS::Set(SKe::AvatarId, -1);  // no avatar chosen yet
  auto* popup = Open<EditProfilePopupView>();
  ASSERT_TRUE(popup && popup->gameObject().activeInHierarchy());
  // Opening the popup has replaced the -1 with a drawn id, of which only the range is checked.
  const std::int32_t drawn = LS::Get(SKe::AvatarId);
  EXPECT_GE(drawn, 1);
  EXPECT_LE(drawn, 30);
  ASSERT_EQ(popup->avatars.size(), 29u);
  engine::InputField* field = popup->usernameInputField.Get();
  EXPECT_EQ(field->text(), "Player");
  popup->DeletePlayer(field->text());
  EXPECT_EQ(field->text(), "");

  // One letter short of the minimum: a toast answers, and the stored name must stay as it was.
  field->SetText("Al");
  Tap(popup->confirmButton.Get());
  EXPECT_EQ(Toast(), TextLocalisation::Text(TextNames::ingame194));
  EXPECT_EQ(LS::Get(SKe::UserName), "Player");

  field->SetText("Alex");
  // The click handler is called directly, so the tile need not be visible in the grid. Index 4 is
  // expected to store avatar id 5.
  UserAvatar* chosen = popup->avatars[4].Get();
  popup->OnAvatarClick(*chosen);
  Tap(popup->confirmButton.Get());
  app.AdvanceTime(1);
  EXPECT_EQ(Toast(), TextLocalisation::Text(TextNames::ingame196));
  EXPECT_EQ(LS::Get(SKe::UserName), "Alex");
  EXPECT_EQ(LS::Get(SKe::AvatarId), 5);
  EXPECT_TRUE(LS::HasMilestoneReached(Milestone::UsernameChanged));
  EXPECT_FALSE(popup->gameObject().activeInHierarchy());
  EXPECT_TRUE(popup->avatars.empty());  // the grid goes with the popup
}

}  // namespace
