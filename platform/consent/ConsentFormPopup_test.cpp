#include "platform/consent/ConsentFormPopup.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/testing/HeadlessApp.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Shape.h"
#include "platform/testing/TempFolder.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

using engine::Vector2;

// The buttons sit 170 units below the centre of the 1080x1920 canvas, 200 to each side.
constexpr Vector2 kDecline{340, 790};
constexpr Vector2 kAccept{740, 790};

TEST(ConsentFormPopupTest, TheChosenAnswerIsStoredAndThePopupGoes) {
  struct Case {
    Vector2 tap;
    bool accepted;
  };
  for (const Case& c : {Case{kAccept, true}, Case{kDecline, false}}) {
    engine::testing::HeadlessApp app;
    testing::TempFolder folder;

    // A game button under the form: the form's overlay must keep the touch from it.
    engine::GameObject* game = engine::GameObject::Create("Game");
    game->AddComponent<engine::Canvas>();
    game->AddComponent<engine::CanvasScaler>();
    engine::GameObject* under = engine::GameObject::Create("Under", game);
    under->transform().SetAnchors(Vector2{0, 0}, Vector2{1, 1});
    under->transform().SetSizeDelta(Vector2{});
    under->AddComponent<engine::Shape>();
    int gameClicks = 0;
    under->AddComponent<engine::Button>()->onClick().Add([&] { ++gameClicks; });

    PlatformSettings settings;
    settings.dataDir = folder.Path();
    settings.consentRequired = true;
    settings.consentAutoAccept = !c.accepted;  // the popup, not the headless default, must answer
    EmbeddedConsentService consent(settings);
    consent.SetPresenter(ConsentFormPopup::Presenter());
    int dismissed = 0;
    consent.RequestConsentInfoUpdate({false}, [&](const auto&) {
      consent.LoadAndShowConsentFormIfRequired([&](const auto& error) {
        EXPECT_FALSE(error.has_value());
        ++dismissed;
      });
    });
    app.Step(3);
    ASSERT_NE(engine::Scene::Current()->Find("ConsentForm"), nullptr);
    EXPECT_EQ(consent.Status(), ConsentStatus::Required);

    app.Tap(Vector2{100, 100});  // the dimmed overlay answers nothing and shields the game
    app.Tap(Vector2{540, 960});  // nor does the notice itself
    EXPECT_FALSE(consent.Accepted().has_value());
    EXPECT_EQ(gameClicks, 0);

    app.Tap(c.tap);
    app.Step(3);
    EXPECT_EQ(consent.Accepted(), c.accepted);
    EXPECT_EQ(consent.Status(), ConsentStatus::Obtained);
    EXPECT_EQ(dismissed, 1);
    EXPECT_EQ(engine::Scene::Current()->Find("ConsentForm"), nullptr);
    EXPECT_EQ(gameClicks, 0);
  }
}

}  // namespace
}  // namespace platform
