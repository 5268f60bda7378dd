/*
 * Runs the consent service through its start-up flow without a window, with lambdas or the default
 * presenter in place of the form. Flow makes the two calls in their order and collects what each
 * callback reports, so the number of entries shows how far the flow came. The services of one test
 * share a temporary folder, which lets a second one stand for a restart.
 */
#include "platform/consent/EmbeddedConsentService.h"

#include "engine/core/MainThreadQueue.h"
#include "platform/testing/TempFolder.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

class EmbeddedConsentServiceTest : public ::testing::Test {
 protected:
  PlatformSettings Settings(bool required) {
    PlatformSettings s;
    s.dataDir = folder.Path();
    s.consentRequired = required;
    return s;
  }
  // Runs the start-up flow: update, then the form when required; returns the callbacks' errors.
  std::vector<std::optional<ConsentFormError>> Flow(EmbeddedConsentService& consent) {
    std::vector<std::optional<ConsentFormError>> answers;
    consent.RequestConsentInfoUpdate({false}, [&](const std::optional<ConsentFormError>& error) {
      EXPECT_TRUE(engine::IsMainThread());
      answers.push_back(error);
      if (!error) consent.LoadAndShowConsentFormIfRequired([&](const auto& e) { answers.push_back(e); });
    });
    EXPECT_TRUE(answers.empty()) << "callbacks wait for the main thread";
    // The longest flow needs three posts, each made by the one before: the update callback, the
    // showing of the form and the dismissal. Four rounds cover them even if a drain runs only what
    // was queued when it began.
    for (int i = 0; i < 4; ++i) engine::MainThreadQueue::Drain();
    return answers;
  }
  testing::TempFolder folder;
};

TEST_F(EmbeddedConsentServiceTest, FormShownOnceWhenRequired) {
  int shown = 0;
  {
    EmbeddedConsentService consent(Settings(true));
    consent.SetPresenter([&](std::function<void(bool)> answer) {
      ++shown;
      answer(false);
    });
    EXPECT_EQ(Flow(consent).size(), 2u);
    EXPECT_EQ(consent.Status(), ConsentStatus::Obtained);
    EXPECT_EQ(consent.Accepted(), false);
  }
  // The same folder holds the refusal saved above, so this presenter must stay unused and the
  // count at 1.
  EmbeddedConsentService restarted(Settings(true));
  restarted.SetPresenter([&](std::function<void(bool)> answer) {
    ++shown;
    answer(true);
  });
  EXPECT_EQ(Flow(restarted).size(), 2u);
  EXPECT_EQ(shown, 1);
}

TEST_F(EmbeddedConsentServiceTest, NotRequiredAndFailedUpdate) {
  EmbeddedConsentService notRequired(Settings(false));
  EXPECT_EQ(Flow(notRequired).size(), 2u);
  EXPECT_EQ(notRequired.Status(), ConsentStatus::NotRequired);
  EXPECT_FALSE(notRequired.Accepted().has_value());

  EmbeddedConsentService failing(Settings(true));
  failing.FailNextUpdate({2, "network"});
  auto answers = Flow(failing);
  // One entry, since Flow does not ask for the form after a failed update.
  ASSERT_EQ(answers.size(), 1u);
  ASSERT_TRUE(answers[0].has_value());
  EXPECT_EQ(answers[0]->errorCode, 2);

  // Neither service above stored an answer, so the form is still due here. Settings leaves
  // consentAutoAccept alone, and the test expects its default to be true.
  EmbeddedConsentService headless(Settings(true));  // the default presenter answers with the setting
  EXPECT_EQ(Flow(headless).size(), 2u);
  EXPECT_EQ(headless.Accepted(), true);
}

}  // namespace
}  // namespace platform
