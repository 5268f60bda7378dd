// The settings road, end to end through the automation driver: the menu's settings button opens the
// popup; each switch is tapped, stored and applied (the music stops, the reminders are cancelled);
// a restart shows the choices again. Then the rating request a level start opens: "not really"
// leads to the feedback popup, where the typed text is sent to analytics as plain data.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/GameRun.h"
#include "engine/core/Application.h"
#include "game/core/AS.h"
#include "game/core/AudioService.h"
#include "game/notification/LocalNotificationManager.h"
#include "game/storage/LS.h"
#include "game/storage/SKe.h"
#include "game/ui/AskRatingView.h"
#include "game/ui/FeedbackView.h"
#include "game/ui/MenuActionUtility.h"
#include "game/ui/RequireInternetConnectionView.h"
#include "game/ui/SettingsPopupView.h"
#include "game/ui/TermsAndConditionView.h"
#include "game/ui/TutorialCompleteView.h"
#include "platform/Services.h"

#include <nlohmann/json.hpp>

namespace lorvane {
namespace {

// Keeps the services and server folders inside the test's own folder and passes a seed path that
// these tests never create. Called twice with the same folder, it returns to the same files, so a
// second run finds what the first one left there.
std::shared_ptr<platform::Services> Phone(const std::filesystem::path& folder) {
  return RoadServices(folder / "services", folder / "server", folder / "no-seed");
}

// A screenshot of the screen as it stands.
void Shot(GameRun& game, const std::string& name) {
  // An expectation rather than an assertion: a picture that was not written is reported by its
  // name and the road still goes on. Only the file's existence is checked, not what it shows.
  EXPECT_TRUE(std::filesystem::exists(game.Screenshot(name))) << name;
}

TEST(SettingsRoad, EachSwitchIsStoredAppliedAndShownAfterARestart) {
  // The process id keeps test processes that run at the same time in separate folders. The folder
  // is removed before it is made, because leftover preferences would change the state the road
  // starts from.
  const auto folder = std::filesystem::temp_directory_path() / ("lorvane-road-settings-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  {
    // The block ends the first game before the second opens the same preferences file, which is
    // what makes the second one a restart.
    GameRun game(folder / "preferences.sqlite", [&](const engine::testing::HeadlessApp&) {
      AS::Language = Language::EN;
      // Stored in this run only. The setup of the second run writes no level and no switch, so the
      // choices it shows must come from the file.
      LS::Set(SKe::Level, 7);
      platform::Services::SetCurrent(Phone(folder));
    });
    ASSERT_EQ(game.Screen(), "MainView");
    game.Run("wait 12");  // the reminders are planned
    ASSERT_EQ(game.Run(GameRun::TapOn(MenuActionUtility::Instance()->settingsButton.Get())), 0);
    ASSERT_EQ(GameRun::TopPopup(), "SettingsPopupView");
    SettingsPopupView* popup = SettingsPopupView::Instance();
    Shot(game, "settings.png");
    AudioService* audio = AudioService::Instance();
    // Music is started by hand so that the musicToggle check below sees a playing source stop, and
    // not one that was silent all along.
    audio->PlayMusic(AudioId::Special1);
    ASSERT_TRUE(audio->MusicSource()->isPlaying());

    // The switches start on in the fresh store, so one tap turns each off. The stored value and
    // the running service are checked separately, since either could change without the other.
    ASSERT_EQ(game.Run(GameRun::TapOn(popup->soundToggle.Get())), 0);
    EXPECT_FALSE(LS::Get(SKe::IsSoundEnabled));
    EXPECT_FALSE(audio->SoundEnabled());
    ASSERT_EQ(game.Run(GameRun::TapOn(popup->musicToggle.Get())), 0);
    EXPECT_FALSE(LS::Get(SKe::IsMusicEnabled));
    EXPECT_FALSE(audio->MusicSource()->isPlaying());
    // The list must hold something before the tap, otherwise finding it empty afterwards would
    // prove nothing. The long wait after the start is there to fill it.
    ASSERT_FALSE(platform::Services::Current()->NotificationsSandbox().ScheduledNotifications().empty());
    ASSERT_EQ(game.Run(GameRun::TapOn(popup->notificationToggle.Get())), 0);
    EXPECT_FALSE(LS::Get(SKe::IsNotificationsEnabled));
    EXPECT_TRUE(platform::Services::Current()->NotificationsSandbox().ScheduledNotifications().empty());
    Shot(game, "settings-off.png");
    ASSERT_EQ(game.Run("key back\nwait 1"), 0);
    EXPECT_EQ(GameRun::TopPopup(), "");
  }
  {
    GameRun game(folder / "preferences.sqlite", [&](const engine::testing::HeadlessApp&) {
      AS::Language = Language::EN;
      platform::Services::SetCurrent(Phone(folder));
    });
    // Read before the popup is opened, so these values come from the game's start and not from the
    // popup's own switches.
    EXPECT_FALSE(AudioService::Instance()->MusicEnabled());
    EXPECT_FALSE(LocalNotificationManager::Instance()->IsNotificationEnabled());
    ASSERT_EQ(game.Run(GameRun::TapOn(MenuActionUtility::Instance()->settingsButton.Get())), 0);
    SettingsPopupView* popup = SettingsPopupView::Instance();
    // The switches must open in the stored off state, not in the on state a fresh store gives.
    EXPECT_FALSE(popup->soundToggle->isOn());
    EXPECT_FALSE(popup->musicToggle->Value());
    EXPECT_FALSE(popup->notificationToggle->isOn());
    // The same wait in which the first run planned its reminders; with the choice stored as off,
    // it must leave the list empty.
    game.Run("wait 12");
    EXPECT_TRUE(platform::Services::Current()->NotificationsSandbox().ScheduledNotifications().empty());
  }
  // The current services are shared by the whole process. They are dropped before their folder is
  // deleted, and the next test sets its own.
  platform::Services::SetCurrent(nullptr);
  std::filesystem::remove_all(folder);
}

TEST(SettingsRoad, NotReallyLeadsToFeedbackWhoseTextIsSentAsData) {
  const auto folder = std::filesystem::temp_directory_path() / ("lorvane-road-feedback-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  {
    GameRun game(folder / "preferences.sqlite", [&](const engine::testing::HeadlessApp&) {
      AS::Language = Language::EN;
      // The level the rating request must record as the one it was shown at, checked after it
      // opens.
      LS::Set(SKe::Level, 12);
      platform::Services::SetCurrent(Phone(folder));
    });
    // Opens the request directly instead of playing up to a level start; the result must be true
    // for the rest of the road to have a popup to tap.
    ASSERT_TRUE(AskRatingView::Open());
    game.Run("wait 1");
    EXPECT_EQ(LS::Get(SKe::AskForStoreRatingPopupShownAtLevel), 12);
    Shot(game, "rating.png");
    ASSERT_EQ(game.Run(GameRun::TapOn(AskRatingView::Instance()->noButton.Get())), 0);
    ASSERT_EQ(GameRun::TopPopup(), "FeedbackView");
    FeedbackView* feedback = FeedbackView::Instance();
    // Spaces, angle brackets, an ampersand and quotes are characters that markup or JSON could
    // treat specially, so a changed or escaped text shows up in the comparisons below.
    const std::string typed = "Too hard <b>really</b> & \"more hints\"";
    // Driver commands are separated by line breaks, so the typed text must stay on one line. The
    // tap comes first so that the field has the focus when the typing starts.
    ASSERT_EQ(game.Run(GameRun::TapOn(feedback->feedbackTextField.Get()) + "\ntype " + typed + "\nwait 0.5"), 0);
    EXPECT_EQ(feedback->feedbackTextField->text(), typed);
    Shot(game, "feedback.png");
    ASSERT_EQ(game.Run(GameRun::TapOn(feedback->sendButton.Get())), 0);
    EXPECT_EQ(GameRun::TopPopup(), "");
    // The whole road, from the refusal to the sent text, counts as one response.
    EXPECT_EQ(LS::EventCount(GameEvent::RespondedToAskForRating), 1);
  }
  platform::Services::SetCurrent(nullptr);
  // The line in the phone's event log holds the text as one JSON string.
  std::ifstream log(folder / "services" / "attribution-events.jsonl");
  // feedbackText stays empty when no feedback event was logged, and the comparison after the loop
  // then fails.
  std::string line, feedbackText;
  while (std::getline(log, line)) {
    // Parsing throws on a line that is not valid JSON, so a quote written without escaping would
    // fail the test here. Reading the value back also undoes the escaping, which leaves the text
    // as it was typed.
    const auto event = nlohmann::json::parse(line);
    if (event.value("event", "") == "feedback") feedbackText = event["values"].value("feedbackText", "");
  }
  EXPECT_EQ(feedbackText, "Too hard <b>really</b> & \"more hints\"");
  std::filesystem::remove_all(folder);
}

TEST(SettingsRoad, TheInformationViewsShowOverTheMenu) {
  const auto folder = std::filesystem::temp_directory_path() / ("lorvane-road-info-" + std::to_string(::getpid()));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  {
    GameRun game(folder / "preferences.sqlite", [&](const engine::testing::HeadlessApp&) {
      AS::Language = Language::EN;
      platform::Services::SetCurrent(Phone(folder));
    });
    UINavigation* navigation = engine::FindObjectOfType<UINavigation>();
    // The views of this road are opened through the navigation, without the conditions that would
    // bring them up in play.
    navigation->OpenPopup<TermsAndConditionView>();
    game.Run("wait 2");
    EXPECT_TRUE(TermsAndConditionView::Instance()->acceptButton->gameObject().activeInHierarchy());
    Shot(game, "terms.png");
    ASSERT_EQ(game.Run(GameRun::TapOn(TermsAndConditionView::Instance()->acceptButton.Get())), 0);
    // Accepting must leave a stored milestone, not just close the popup.
    EXPECT_TRUE(LS::HasMilestoneReached(Milestone::TermsAndConditionsAccepted));
    navigation->OpenPopup<TutorialCompleteView>();
    game.Run("wait 1");
    EXPECT_EQ(GameRun::TopPopup(), "TutorialCompleteView");
    Shot(game, "tutorial-complete.png");
    ASSERT_EQ(game.Run("key back\nwait 1"), 0);
    // This view is a screen and not a popup, so it is checked through Screen() and replaces
    // MainView until it is closed.
    navigation->ToScreen<RequireInternetConnectionView>();
    game.Run("wait 1");
    EXPECT_EQ(game.Screen(), "RequireInternetConnectionView");
    Shot(game, "no-internet.png");
    // Called directly in place of a connection coming back; the main screen must then return
    // within the wait.
    RequireInternetConnectionView::Instance()->CloseForOnline();
    game.Run("wait 2");
    EXPECT_EQ(game.Screen(), "MainView");
  }
  platform::Services::SetCurrent(nullptr);
  std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace lorvane
