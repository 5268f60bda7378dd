// The settings popup, the rating request with its feedback follow-up and the information views in
// the game's scene, against the embedded services.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/PreferenceStore.h"
#include "engine/ui/InputField.h"
#include "game/core/AS.h"
#include "game/core/AudioService.h"
#include "game/core/UINavigation.h"
#include "game/gameplay/Bootstrap.h"
#include "game/localisation/LanguagePopupView.h"
#include "game/localisation/LanguageUtil.h"
#include "game/localisation/TextLocalisation.h"
#include "game/notification/LocalNotificationManager.h"
#include "game/scene/GameSceneFixture_test.h"
#include "game/services/EditProfilePopupView.h"
#include "game/services/RegisterPopupView.h"
#include "game/storage/LS.h"
#include "game/storage/LSh.h"
#include "game/storage/SKe.h"
#include "game/ui/AskRatingView.h"
#include "game/ui/FeedbackView.h"
#include "game/ui/MainView.h"
#include "game/ui/MenuActionUtility.h"
#include "game/ui/RequireInternetConnectionView.h"
#include "game/ui/SettingsPopupView.h"
#include "game/ui/TermsAndConditionView.h"
#include "game/ui/TutorialCompleteView.h"

namespace {

// Adds a record of opened links to the scene fixture, and helpers that press at screen positions
// and then let time pass, so a press has to find its control in the scene as a finger would.
class MenuPopups : public GameSceneFixture {
 public:
  void SetUp() override {
    GameSceneFixture::SetUp();
    // The opener replaces the real one, so no browser or mail program starts. It answers true to
    // report the link as opened, and stores a copy because a string_view doesn't own its text.
    engine::Application::SetUrlOpener([this](std::string_view url) {
      opened.emplace_back(url);
      return true;
    });
  }
  void TearDown() override {
    // The opener is held by the application and captures this fixture, so it is removed before the
    // fixture goes away.
    engine::Application::SetUrlOpener(nullptr);
    GameSceneFixture::TearDown();
  }

  // Moves time on after opening, so that a test meets the popup after its opening transition and
  // not in the middle of it.
  template <class T>
  T* Open() {
    UINavigation::Instance()->OpenPopup<T>();
    app.AdvanceTime(1);
    return T::Instance();
  }

  // Presses the middle of the control's rectangle, so a control whose middle is covered by
  // something else can't be tested with this.
  void Tap(engine::Component* control) {
    app.Tap(control->gameObject().transform().worldRect().center());
    app.AdvanceTime(1);
  }

  // The shade around a card: a tap in the screen's corner, beside every card.
  void TapShade() {
    app.Tap(engine::Vector2{60, 60});
    app.AdvanceTime(1);
  }

  // With no popup open there is no view to ask for its id, so that case is answered here and the
  // tests can compare the result directly.
  std::string TopPopup() const {
    IGamePopupView* top = UINavigation::Instance()->CurrentPopup();
    return top ? top->ViewId() : "";
  }

  // Gives null both for a path that isn't found and for an object without a button. Tap
  // dereferences what it is given, so the path must match the names used by the popup's builder.
  static engine::Button* Child(engine::Component& view, const char* path) {
    engine::GameObject* object = view.gameObject().Find(path);
    return object ? object->GetComponent<engine::Button>() : nullptr;
  }

  std::vector<platform::RecordedEvent> Attribution() { return services->EmbeddedAttribution().Log().Recent(); }

  std::vector<std::string> opened;
};

TEST_F(MenuPopups, EachSettingsSwitchIsStoredAndApplied) {
  // Sound starts off and the other two on, so the loop below tries a switch in both directions.
  // The store and the audio service are set alike, or the two would disagree before the first tap.
  LS::Set(SKe::IsSoundEnabled, false);
  AudioService* audio = AudioService::Instance();
  audio->IsSoundEnabled(false);
  MenuActionUtility::SettingsPopup();
  app.AdvanceTime(1);
  SettingsPopupView* popup = SettingsPopupView::Instance();
  ASSERT_EQ(TopPopup(), "SettingsPopupView");
  ASSERT_TRUE(popup->localNotificationManager);
  // The switches show what is stored.
  EXPECT_FALSE(popup->soundToggle->isOn());
  EXPECT_TRUE(popup->musicToggle->Value());
  EXPECT_TRUE(popup->notificationToggle->isOn());

  audio->PlayMusic(AudioId::Special1);
  // Without this check the later one, that music has stopped, would also pass if it had never
  // played.
  ASSERT_TRUE(audio->MusicSource()->isPlaying());
  const struct {
    const char* name;
    engine::Component* control;
    StorageKey<bool>* key;
    // Asks the running service and not the store, so a switch that only saves its value fails the
    // test.
    std::function<bool()> applied;
  } switches[] = {
      {"sound", popup->soundToggle.Get(), &SKe::IsSoundEnabled, [audio] { return audio->SoundEnabled(); }},
      {"music", popup->musicToggle->button.Get(), &SKe::IsMusicEnabled, [audio] { return audio->MusicEnabled(); }},
      {"reminders", popup->notificationToggle.Get(), &SKe::IsNotificationsEnabled,
       [] { return LocalNotificationManager::Instance()->IsNotificationEnabled(); }},
  };
  for (const auto& s : switches) {
    SCOPED_TRACE(s.name);
    // Read before the tap, so the expectation is simply the opposite: sound goes from false to
    // true, music and reminders from true to false.
    const bool before = LS::Get(*s.key);
    Tap(s.control);
    EXPECT_EQ(LS::Get(*s.key), !before);
    EXPECT_EQ(s.applied(), !before);
  }
  // Music off stops the music at once.
  EXPECT_FALSE(audio->MusicSource()->isPlaying());

  // Closed, the popup no longer listens; opened again, it shows the stored choices.
  Tap(Child(*popup, "Content/CloseButton"));
  EXPECT_FALSE(popup->gameObject().activeSelf());
  // The control is changed directly while the popup is closed. The stored value stays true, as
  // left by the tap above, which shows that the change was not passed on.
  popup->soundToggle->SetIsOn(false);
  EXPECT_TRUE(LS::Get(SKe::IsSoundEnabled));
  MenuActionUtility::SettingsPopup();
  app.AdvanceTime(1);
  // The control was last set to false, so true here can only come from reading the store again on
  // opening.
  EXPECT_TRUE(popup->soundToggle->isOn());
  EXPECT_FALSE(popup->musicToggle->Value());
  EXPECT_FALSE(popup->notificationToggle->isOn());
}

TEST_F(MenuPopups, SettingsButtonsOpenTheirPopupsAndLinks) {
  SettingsPopupView* popup = Open<SettingsPopupView>();
  // The button shows the language's name in that language itself, taken from the same helper the
  // test calls.
  EXPECT_EQ(popup->languageButton->gameObject().GetComponentInChildren<engine::Text>()->text(),
            LanguageUtil::GetNativeLanguageName(Language::EN));
  EXPECT_FALSE(popup->restorePurchaseButton->gameObject().activeSelf());

  Tap(Child(*popup, "Content/PrivacyButton"));
  Tap(Child(*popup, "Content/FeedbackButton"));
  // Comparing the whole list checks the order and the number of links as well as their text. The
  // space in the mail's subject has to arrive as %20.
  EXPECT_EQ(opened, (std::vector<std::string>{"https://lorvane.example/privacy",
                                              "mailto:support@lorvane.example?subject=Lorvane%20Feedback"}));

  const struct {
    engine::Button* button;
    const char* opens;
  } rows[] = {{popup->loginButton.Get(), "RegisterPopupView"},
              {popup->profileButton.Get(), "EditProfilePopupView"},
              {popup->languageButton.Get(), "LanguagePopupView"}};
  // Each popup opens on top of the settings, and closing it must bring the settings back, which
  // the next row needs for its own tap.
  for (const auto& row : rows) {
    SCOPED_TRACE(row.opens);
    Tap(row.button);
    EXPECT_EQ(TopPopup(), row.opens);
    UINavigation::Instance()->ClosePopup();
    app.AdvanceTime(1);
    EXPECT_EQ(TopPopup(), "SettingsPopupView");
  }
}

TEST_F(MenuPopups, TheRatingRequestStoresItsLevelWhicheverButtonAnswers) {
  // The level is stored per language, so it is written under the key for English. Opening the
  // request must copy the 37, before any button is pressed.
  LS::Set(SKe::Level.KeyByLanguage(Language::EN), 37);
  const struct {
    const char* name;
    // A pointer to member lets the table name the buttons before a popup is at hand; it is
    // resolved on the instance once the request is open.
    engine::Ref<engine::Button> AskRatingView::*button;
    const char* then;      // the popup on top afterwards
    bool storePage;        // the store page was opened
    int answers;           // RespondedToAskForRating counted
  } cases[] = {
      {"yes", &AskRatingView::yesButton, "", true, 1},
      {"no", &AskRatingView::noButton, "FeedbackView", false, 0},
      {"close", &AskRatingView::closeButton, "", false, 0},
      {"shade", &AskRatingView::bgButton, "", false, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The stored level, the count of answers and the opened links are reset for each case, so one
    // case's result can't satisfy the next.
    LS::Set(SKe::AskForStoreRatingPopupShownAtLevel, 0);
    engine::Preferences().DeleteKey(LS::EventKey(GameEvent::RespondedToAskForRating));
    opened.clear();
    // Gameplay is locked before the request opens, and the end of the loop checks that closing the
    // popups has released it.
    Bootstrap::LockGameplay();
    ASSERT_TRUE(AskRatingView::Open());
    app.AdvanceTime(1);
    EXPECT_EQ(LS::Get(SKe::AskForStoreRatingPopupShownAtLevel), 37);
    AskRatingView* popup = AskRatingView::Instance();
    engine::Button* button = (popup->*c.button).Get();
    // The shade's button is pressed in the screen's corner, because the card lies over its middle.
    const auto press = [&] { button == popup->bgButton.Get() ? TapShade() : Tap(button); };
    press();
    // A second press while the card shrinks is no second answer.
    if (button->gameObject().activeInHierarchy()) press();
    EXPECT_EQ(TopPopup(), c.then);
    EXPECT_EQ(opened.size(), c.storePage ? 1u : 0u);
    if (c.storePage) {
      EXPECT_EQ(opened[0], "https://store.lorvane.example/apps/com.lorvane.game");
    }
    // Only yes counts at once. After no the count is still 0, and sending the feedback is what
    // raises it, as the feedback test checks.
    EXPECT_EQ(LS::EventCount(GameEvent::RespondedToAskForRating), c.answers);
    // The no case leaves the feedback popup open, so it has to be closed before the next case
    // starts.
    UINavigation::Instance()->CloseAllPopups();
    app.AdvanceTime(1);
    EXPECT_FALSE(Bootstrap::IsGameplayLocked);
  }
}

TEST_F(MenuPopups, FeedbackSendsTheTypedTextAsPlainDataOnce) {
  FeedbackView* popup = Open<FeedbackView>();
  EXPECT_EQ(popup->title->text(), "We are sorry to hear that");
  EXPECT_EQ(popup->subtitle->text(), "Tell us how we can make the game better");
  // Mixes a colour tag, quotes, shell characters and JSON, so that any step which interprets or
  // escapes the text would change it.
  const std::string typed = "<color=red>bad</color> \"; rm -rf / ; {\"x\":1}";
  popup->feedbackTextField->SetText(typed);
  app.Step();
  EXPECT_EQ(popup->feedbackTextField->textComponent()->text(), typed);
  // With rich text off the tag stays visible as typed and doesn't colour the word.
  EXPECT_FALSE(popup->feedbackTextField->textComponent()->supportRichText());
  // Clears events logged earlier, so the count of one below covers the sending alone.
  services->EmbeddedAttribution().Log().ClearMemory();
  Tap(popup->sendButton.Get());
  // Calls the handler a second time after the tap has already sent the text; the single event and
  // the single counted answer show that it did nothing more.
  popup->OnSendClick();
  app.AdvanceTime(1);
  EXPECT_FALSE(popup->gameObject().activeSelf());
  EXPECT_EQ(LS::EventCount(GameEvent::RespondedToAskForRating), 1);
  const auto events = Attribution();
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0].name, "feedback");
  // A missing field falls back to the default given here and fails the comparison with the typed
  // text.
  EXPECT_EQ(events[0].fields["values"].value("feedbackText", std::string()), typed);

  // The shade closes it without sending.
  Open<FeedbackView>();
  TapShade();
  EXPECT_FALSE(popup->gameObject().activeSelf());
  EXPECT_EQ(Attribution().size(), 1u);
  EXPECT_EQ(LS::EventCount(GameEvent::RespondedToAskForRating), 1);
}

TEST_F(MenuPopups, TheInformationViewsShowTheirTextsAndAnswer) {
  // Terms: the blue marks in the game's yellow, the controls grown in, the milestone on accept.
  engine::Preferences().DeleteKey(LS::MilestoneKey(Milestone::TermsAndConditionsAccepted));
  TermsAndConditionView* terms = Open<TermsAndConditionView>();
  EXPECT_EQ(terms->termsText->text(),
            "By playing you accept our <color=#FFD200>Terms of Service</color> and <color=#FFD200>Privacy "
            "Policy</color>.");
  app.AdvanceTime(1);
  EXPECT_FLOAT_EQ(terms->acceptButton->transform().localScale().x, 1.f);
  EXPECT_FLOAT_EQ(terms->icon->localScale().x, 1.f);
  Tap(terms->acceptButton.Get());
  EXPECT_TRUE(LS::HasMilestoneReached(Milestone::TermsAndConditionsAccepted));
  EXPECT_FALSE(terms->gameObject().activeSelf());

  // Tutorial complete: three lines, filled again in a new language.
  TutorialCompleteView* done = Open<TutorialCompleteView>();
  EXPECT_EQ(done->text1->text(), "Well done!");
  EXPECT_EQ(done->text3->text(), "Enjoy your journey!");
  // The language changes while the popup is open, so its texts have to be filled again without
  // reopening it.
  LSh::SetLanguage(Language::DE);
  app.AdvanceTime(1);
  const auto german = TextLocalisation::Text(TextNames::Intro11Text, Language::DE);
  // One localised text holds the lines with a bar between them, and the first line is the part
  // before the first bar.
  EXPECT_EQ(done->text1->text(), german.substr(0, german.find('|')));
  done->OnClosePopup();
  app.AdvanceTime(1);
  EXPECT_FALSE(done->gameObject().activeSelf());

  // The internet screen lifts the offline ban and returns to the main screen.
  LS::Set(SKe::OfflineBan, 3);
  LS::Set(SKe::UserOfflineTime, 12.5f);
  UINavigation::Instance()->ToScreen<RequireInternetConnectionView>();
  app.AdvanceTime(1);
  auto* offline = RequireInternetConnectionView::Instance();
  Tap(offline->closeButton.Get());
  // A tap on the close button leaves the screen in place here; it goes only after CloseForOnline,
  // which also resets the stored offline values and sets the allowed time to 60.
  EXPECT_EQ(UINavigation::Instance()->CurrentScreen()->ViewId(), "RequireInternetConnectionView");
  offline->CloseForOnline();
  app.AdvanceTime(2);
  EXPECT_EQ(LS::Get(SKe::OfflineBan), 0);
  EXPECT_EQ(LS::Get(SKe::AllowedOfflineTime), 60);
  EXPECT_FLOAT_EQ(LS::Get(SKe::UserOfflineTime), 0.f);
  EXPECT_EQ(UINavigation::Instance()->CurrentScreen()->ViewId(), "MainView");
}

}  // namespace
