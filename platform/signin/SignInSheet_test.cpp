// The sandbox's sign-in sheet: the player's choice decides the interactive sign-in, and a sheet that
// goes without a choice ends it cancelled, so its caller always hears.
#include "platform/signin/SignInSheet.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/testing/HeadlessApp.h"
#include "engine/ui/Button.h"
#include "platform/testing/TestServices.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

enum class Choice { Continue, Cancel, SceneEnds };

TEST(SignInSheetTest, ThePlayersChoiceEndsTheSignIn) {
  for (Choice choice : {Choice::Continue, Choice::Cancel, Choice::SceneEnds}) {
    SCOPED_TRACE(static_cast<int>(choice));
    engine::testing::HeadlessApp app;
    testing::TestServices services;
    services->GoogleSandbox().Sheet().Set(SignInSheet::Presenter());
    services->Google().Configure({true, services->Settings().googleWebClientId});
    auto signIn = services->Google().SignIn();
    app.Step(2);
    engine::GameObject* sheet = engine::Scene::Current()->Find("SandboxSignInSheet");
    ASSERT_NE(sheet, nullptr);
    EXPECT_FALSE(signIn.IsCompleted());  // the player has not chosen yet
    app.Tap(engine::Vector2{540, 1500});  // the dimmed overlay answers nothing
    EXPECT_FALSE(signIn.IsCompleted());

    if (choice == Choice::SceneEnds) {
      engine::Destroy(sheet);
    } else {
      const char* name = choice == Choice::Continue ? "Overlay/Content/ButtonContinue" : "Overlay/Content/ButtonCancel";
      engine::GameObject* button = sheet->Find(name);
      ASSERT_NE(button, nullptr);
      app.Tap(button->transform().worldRect().center());
    }
    app.Step(2);
    signIn.Wait();
    EXPECT_EQ(signIn.IsCompletedSuccessfully(), choice == Choice::Continue);
    EXPECT_EQ(signIn.IsCanceled(), choice != Choice::Continue);
    EXPECT_EQ(engine::Scene::Current()->Find("SandboxSignInSheet"), nullptr);
  }
}

// Silent sign-ins and quick logins never show the sheet.
TEST(SignInSheetTest, SilentSignInsAskNobody) {
  engine::testing::HeadlessApp app;
  testing::TestServices services;
  int asked = 0;
  services->GoogleSandbox().Sheet().Set([&](const SignInSheetRequest&, std::function<void(bool)> answer) {
    ++asked;
    answer(true);
  });
  services->Google().Configure({true, services->Settings().googleWebClientId});
  auto first = services->Google().SignIn();
  app.Step(2);
  first.Wait();
  ASSERT_TRUE(first.IsCompletedSuccessfully());
  auto silent = services->Google().SignInSilently();
  silent.Wait();
  EXPECT_TRUE(silent.IsCompletedSuccessfully());
  EXPECT_EQ(asked, 1);
}

}  // namespace
}  // namespace platform
