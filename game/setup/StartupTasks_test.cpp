/*
 * Drives the start-up tasks against the fixture's embedded services, moving manual time and
 * stepping frames instead of sleeping for the real delays. Failures and answers are injected
 * through the embedded services before a task runs, and the outcome is read from the stored
 * preferences, the log and the static state the tasks fill. The table-driven tests restart the
 * services for each case, with a data folder named after the case.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Application.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/PreferenceStore.h"
#include "engine/scene/GameObject.h"
#include "game/ads/AdMediation.h"
#include "game/ads/AdsTracker.h"
#include "game/config/GemConfig.h"
#include "game/economy/Wallet.h"
#include "game/services/AuthenticationService.h"
#include "game/setup/AC.h"
#include "game/core/AS.h"
#include "game/setup/Authenticate.h"
#include "game/setup/InitializeAds.h"
#include "game/setup/InitializeApplicationConstants.h"
#include "game/setup/InitializeBackend.h"
#include "game/setup/InstallGame.h"
#include "game/setup/StartupFixture_test.h"
#include "game/setup/UserConsentTask.h"
#include "game/storage/LS.h"
#include "game/storage/SKe.h"

namespace {

using StartupTasks = StartupFixture;

TEST_F(StartupTasks, BackendStartsOnceAndConfiguresTheClient) {
  InitializeBackend task;
  auto first = task.Run();
  // Asserted rather than expected, because the checks below mean something only for a finished
  // task.
  ASSERT_TRUE(StepUntil([&] { return first.IsCompleted(); }));
  EXPECT_EQ(first.Result(), GameTaskResult::Success);
  EXPECT_TRUE(task.Initialized());
  EXPECT_EQ(services->Backend().LogLevel(), platform::BackendLogLevel::Error);
  EXPECT_TRUE(services->Crashes().IsCollectionEnabled());
  // No frame is stepped after this call, so only the early return can have completed the task.
  auto second = task.Run();
  EXPECT_TRUE(second.IsCompletedSuccessfully());  // already initialised: at once
}

// Sign-in while offline leaves the back end not ready; a later successful sign-in (the retry the
// picture downloads start) marks it ready instead of leaving it waiting for the rest of the run.
TEST_F(StartupTasks, LaterSignInMakesTheBackendReady) {
  auto* auth = engine::GameObject::Create("Auth")->AddComponent<AuthenticationService>();
  services->EmbeddedAuth().Faults().SetOffline(true);
  Authenticate task;
  auto run = task.Run();
  ASSERT_TRUE(StepUntil([&] { return run.IsCompleted(); }));
  EXPECT_TRUE(run.IsFaulted());
  EXPECT_FALSE(AS::IsBackendReady);

  services->EmbeddedAuth().Faults().SetOffline(false);
  auth->StartRoutine(auth->WaitAndLogin());
  // At 4.9 s of manual time the routine must still be holding back its sign-in; the steps that
  // follow, 60 at most, must carry it past that wait.
  app.AdvanceTime(4.9);
  EXPECT_FALSE(AS::IsBackendReady);
  EXPECT_TRUE(StepUntil([] { return AS::IsBackendReady; }, 60));
  EXPECT_FALSE(services->Auth().CurrentUserId().empty());
}

TEST_F(StartupTasks, ConsentFlowEndsOnAnswerErrorOrAfterTenSeconds) {
  struct Case {
    const char* name;
    bool failUpdate;
    bool answers;
    double runningAt;  // seconds of manual time at which the routine still waits (0: none)
    double endedBy;
  };
  // The unanswered case brackets the 10 s of ConsentWaitSeconds: still waiting at 9.8 s, ended by
  // 10.2 s. The other two must end within 0.2 s, long before the limit.
  for (const Case& c : {Case{"answered", false, true, 0, 0.2}, Case{"error", true, true, 0, 0.2},
                        Case{"never answered", false, false, 9.8, 10.2}}) {
    SCOPED_TRACE(c.name);
    app.log().Clear();
    // Restarting the services does not touch the preferences, so the milestone reached by the
    // previous case has to be removed here.
    engine::Preferences().DeleteKey(LS::MilestoneKey(Milestone::TermsAndConditionsAccepted));
    StartServices({{"consentRequired", true}}, c.name);
    // This presenter replies inside the call itself; the other one drops the callback, which
    // leaves the time limit as the only way out.
    if (c.answers) services->EmbeddedConsent().SetPresenter([](std::function<void(bool)> answer) { answer(true); });
    else services->EmbeddedConsent().SetPresenter([](std::function<void(bool)>) {});
    // A failed update ends the flow in InfoUpdated without asking for the form, so this case never
    // depends on the presenter's reply.
    if (c.failUpdate) services->EmbeddedConsent().FailNextUpdate({7, "no form"});

    UserConsentTask task;
    EXPECT_TRUE(task.Run().IsCompletedSuccessfully());
    auto handle = runner().StartRoutine(task.RunRoutine());
    // The terms milestone is reached before the answer.
    EXPECT_TRUE(LS::HasMilestoneReached(Milestone::TermsAndConditionsAccepted));
    if (c.runningAt > 0) {
      app.AdvanceTime(c.runningAt);
      EXPECT_TRUE(handle.IsRunning());
    }
    // The advance is relative to the time already spent: 10.2 - 9.8 = 0.4 s more for the
    // unanswered case, the full 0.2 s for the others.
    app.AdvanceTime(c.endedBy - c.runningAt);
    EXPECT_FALSE(handle.IsRunning());
    // This is the format of LogConsentError filled with the injected error, so the two texts must
    // change together.
    EXPECT_EQ(app.log().Contains("Message:no form ErrorCode:7"), c.failUpdate);
    EXPECT_EQ(app.log().Contains("Consent retrieved"), c.answers && !c.failUpdate);
    // An error counts as an answer here, since it sets the flag too; running into the time limit
    // ends the routine but leaves the flag false.
    EXPECT_EQ(task.ShouldContinue(), c.answers);
  }
}

TEST_F(StartupTasks, AdsGetTheConsentThePlayerGave) {
  struct Case {
    const char* name;
    bool required;
    std::optional<bool> accepted;  // the form's answer; none: never answered
    const char* consent;
  };
  // A form that is due but unanswered must count as a refusal ("0"), while no form being due
  // counts as consent ("1").
  for (const Case& c : {Case{"accepted", true, true, "1"}, Case{"declined", true, false, "0"},
                        Case{"not answered", true, std::nullopt, "0"}, Case{"no form due", false, std::nullopt, "1"}}) {
    SCOPED_TRACE(c.name);
    engine::ResetProcessState();
    StartServices({{"consentRequired", c.required}}, c.name);
    auto& consent = services->EmbeddedConsent();
    if (c.accepted) consent.SetPresenter([answer = *c.accepted](std::function<void(bool)> reply) { reply(answer); });
    else consent.SetPresenter([](std::function<void(bool)>) {});
    bool done = false;
    // The form is requested from inside the update's callback, the same order the consent task
    // follows.
    consent.RequestConsentInfoUpdate({}, [&](const auto&) { consent.LoadAndShowConsentFormIfRequired([&](const auto&) { done = true; }); });
    // The result is ignored on purpose: in the "not answered" case done stays false and the five
    // frames simply run out.
    StepUntil([&] { return done; }, 5);

    // Stored before InitializeAds runs, so that the last two checks show the task loading both
    // values into AdsTracker.
    LS::Set(SKe::AdCount, 3.0f);
    LS::Set(SKe::FBNonFlushedRevenue, 0.25f);
    EXPECT_TRUE(InitializeAds().Run().IsCompletedSuccessfully());
    ASSERT_TRUE(AdMediation::Configuration());
    EXPECT_EQ(AdMediation::Configuration()->userConsent, c.consent);
    ASSERT_TRUE(services->AdsSandbox().Configuration());  // the ad network itself was started with it
    // The mediation configuration holds the consent as text and the sandbox as a bool, hence the
    // comparison with "1".
    EXPECT_EQ(services->AdsSandbox().Configuration()->userConsent, std::string(c.consent) == "1");
    EXPECT_EQ(AdMediation::Configuration()->interstitialAndroid, services->Settings().ads.interstitialAndroid);
    EXPECT_EQ(AdsTracker::AdCount, 3.0f);
    EXPECT_EQ(AdsTracker::FacebookNotFlushedRevenue, 0.25f);
  }
}

TEST_F(StartupTasks, InstallationIsRecordedAndPaidOnce) {
  // The wallet must exist before InstallGame runs, because the payment goes through
  // Wallet::Instance().
  auto* wallet = engine::GameObject::Create("Wallet")->AddComponent<Wallet>();
  (void)wallet;
  LS::Set(SKe::GoldAmount, 10);
  // Each pass uses a new task object, so only the stored milestone can prevent a second payment.
  for (int run = 0; run < 2; ++run) EXPECT_TRUE(InstallGame().Run().IsCompletedSuccessfully());
  EXPECT_TRUE(LS::HasMilestoneReached(Milestone::GameInstalled));
  EXPECT_EQ(LS::Get(SKe::InstallationVersion), 50);
  EXPECT_EQ(LS::Get(SKe::GoldAmount), 10 + GemConfig::InstallGemAmount());
  // Exact equality works because the clock is manual and nothing advances it between the
  // installation and this check.
  EXPECT_EQ(LS::Get(SKe::InstallationDate), engine::Clock::Now());

  // Runs after InstallGame, whose stored version is expected back in AC::InstallationVersion.
  EXPECT_TRUE(InitializeApplicationConstants().Run().IsCompletedSuccessfully());
  EXPECT_EQ(AC::ApplicationVersion, 50);
  EXPECT_EQ(AC::InstallationVersion, 50);
  EXPECT_EQ(AC::PersistentDataPath, app.persistentDataPath().string());
  EXPECT_EQ(AC::UserId, engine::Application::deviceUniqueIdentifier());
}

}  // namespace
