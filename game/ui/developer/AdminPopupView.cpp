/*
 * Connects the tester's fields and buttons to the stored game state for as long as the popup is
 * enabled. OnEnable shows the current values, then attaches the handlers and starts the countdown;
 * OnDisable undoes this through the handles kept in the two listener lists and in countdown. A
 * field handler passes its text through PositiveInteger, writes the value and refreshes whatever
 * displays it; rejected text changes nothing. Services are looked up at each use, and a tool whose
 * service is absent skips that step.
 */
#include "game/ui/developer/AdminPopupView.h"

#include <algorithm>
#include <charconv>
#include <exception>

#include "engine/core/Clock.h"
#include "engine/core/PreferenceStore.h"
#include "engine/scene/Routine.h"
#include "fmt/format.h"
#include "game/ads/AdsService.h"
#include "game/config/ABTestService.h"
#include "game/content/SinglePlayerProgress.h"
#include "game/core/AS.h"
#include "game/core/DescriptiveError.h"
#include "game/core/Language.h"
#include "game/core/ToastMessageGlobal.h"
#include "game/economy/Wallet.h"
#include "game/modes/ChallengesData.h"
#include "game/modes/DailyChallengesData.h"
#include "game/notification/LocalNotificationManager.h"
#include "game/services/ServerTimeService.h"
#include "game/setup/AC.h"
#include "game/storage/LS.h"
#include "game/storage/LSh.h"
#include "game/storage/SKe.h"
#include "game/tracking/Tracking.h"
#include "game/ui/InGameProgressService.h"
#include "game/ui/MenuDisplayUtility.h"

namespace {

constexpr float kToastSeconds = 3.f;

// Adds 0 gold, so the amount stays as it is while the wallet is told of a change. Needed because
// OnGoldChanged writes to storage without going through the wallet.
void RefreshWallet() {
  if (Wallet* wallet = Wallet::FindInstance()) wallet->EarnedGold(0, GoldAnimationType::NoAnimation);
}

}  // namespace

std::optional<std::int32_t> AdminPopupView::PositiveInteger(const std::string& text) {
  std::int32_t value = 0;
  const char* end = text.data() + text.size();
  const auto [at, error] = std::from_chars(text.data(), end, value);
  // from_chars accepts neither leading spaces nor a plus sign. Empty text and numbers beyond 32
  // bits set the error, while "25x" parses as 25 but stops before the end, which the second test
  // catches.
  if (error != std::errc() || at != end || value <= 0) return std::nullopt;
  return value;
}

std::string AdminPopupView::Countdown(engine::TimeSpan left) {
  // Covers negative spans too, whose parts would otherwise print with minus signs. A span of less
  // than a second also shows zeros, through the format below.
  if (left.Ticks() <= 0) return "00:00:00";
  return fmt::format("{:02}:{:02}:{:02}", left.Hours(), left.Minutes(), left.Seconds());
}

std::string AdminPopupView::MonthlyChallengeCountKey() {
  const engine::DateTime now = engine::Clock::Now();
  // The month is not padded: March ends in "__3", not "__03". Reader and writer both build the key
  // here, so they agree on its form, and it follows the device clock at the moment of the call.
  return fmt::format("MonthlyChallengeCount___{}__{}", now.Year(), now.Month());
}

void AdminPopupView::Listen(const engine::Ref<engine::Button>& button, void (AdminPopupView::*handler)()) {
  engine::Button* target = button.Get();
  if (!target) return;
  // The handler captures a reference instead of the bare pointer, so an event that arrives after
  // the popup is gone does nothing.
  engine::Ref<AdminPopupView> self(this);
  // The button is stored with its handle because OnDisable needs both to detach. A button missing
  // from the scene gets no entry.
  listening.push_back({button, target->onClick().Add([self, handler] {
                         if (AdminPopupView* popup = self.Get()) (popup->*handler)();
                       })});
}

void AdminPopupView::ListenField(const engine::Ref<engine::InputField>& field,
                                 void (AdminPopupView::*handler)(const std::string&)) {
  engine::InputField* target = field.Get();
  if (!target) return;
  engine::Ref<AdminPopupView> self(this);
  fieldListening.emplace_back(field, target->onValueChanged().Add([self, handler](const std::string& text) {
    if (AdminPopupView* popup = self.Get()) (popup->*handler)(text);
  }));
}

void AdminPopupView::OnEnable() {
  PopupView::OnEnable();
  Appear();
  // The fields are filled without notification and before the handlers are attached, so showing a
  // value never counts as a tester's edit.
  if (engine::InputField* field = levelInputField.Get()) field->SetTextWithoutNotify(std::to_string(LSh::CurrentLevel()));
  if (engine::InputField* field = goldInputField.Get())
    field->SetTextWithoutNotify(std::to_string(LSh::CurrentGoldAmount()));
  if (engine::InputField* field = challengeWinCount.Get())
    field->SetTextWithoutNotify(std::to_string(engine::Preferences().GetInt(MonthlyChallengeCountKey(), 0)));
  // Yields for example "1.0.50   EN": the popup's version, the application version and the current
  // language.
  if (engine::Text* text = version.Get())
    text->SetText(fmt::format("{0}.{1}   {2}", kVersionString, AC::kApplicationVersion, EnumName(AS::Language)));
  ListenField(levelInputField, &AdminPopupView::OnLevelChanged);
  ListenField(goldInputField, &AdminPopupView::OnGoldChanged);
  ListenField(challengeWinCount, &AdminPopupView::OnChallengeCountChanged);
  Listen(resetChallenges, &AdminPopupView::OnResetChallenges);
  Listen(toggleAdminPrivileges, &AdminPopupView::OnToggleAdminPrivileges);
  Listen(sendNotification, &AdminPopupView::OnSendNotification);
  Listen(removeAdblocks, &AdminPopupView::OnRemoveAdblocks);
  Listen(resetAb, &AdminPopupView::OnResetAb);
  Listen(compelteChallenge, &AdminPopupView::OnCompleteChallenge);
  Listen(removeHook, &AdminPopupView::OnRemoveHook);
  countdown = StartRoutine(NoAdsCountdown());
  ShowSummary();
  Tracking::TrackAdminOpen();
}

void AdminPopupView::OnDisable() {
  // Without the removal, reopening the popup would attach each handler a second time; one tap on
  // the admin toggle would then flip the flag twice and leave it unchanged. References are tested
  // first, as a button may already be destroyed.
  for (Listening& l : listening)
    if (engine::Button* button = l.button.Get()) button->onClick().Remove(l.handle);
  listening.clear();
  for (auto& [field, handle] : fieldListening)
    if (engine::InputField* target = field.Get()) target->onValueChanged().Remove(handle);
  fieldListening.clear();
  if (countdown) StopRoutine(countdown);
  countdown = {};
  // Brings the wallet in line with any gold set while the popup was open.
  RefreshWallet();
  PopupView::OnDisable();
}

void AdminPopupView::ShowSummary() {
  engine::Text* text = abTestSummary.Get();
  ABTestService* tests = ABTestService::FindInstance();
  if (text && tests) text->SetText(tests->Summary());
}

engine::Routine AdminPopupView::NoAdsCountdown() {
  engine::Text* shown = noadsTimerText.Get();
  if (!AdsService::HasAdblock()) {
    if (shown) shown->SetText("00:00:00");
    co_return;
  }
  // The end is read once, so a change to it while the popup is open shows only at the next
  // opening.
  const engine::DateTime end = LS::Get(SKe::AdblockActiveTime);
  for (;;) {
    ServerTimeService* clock = ServerTimeService::FindInstance();
    // Server time is preferred and the device clock stands in without it. The service is looked up
    // in each round because it can come or go during the wait.
    const engine::DateTime now = clock ? clock->ServerTime() : engine::Clock::Now();
    const engine::TimeSpan left = end.Subtract(now);
    // The text is resolved again after every wait, since the object may have been destroyed
    // meanwhile. The last round writes "00:00:00" before the routine ends.
    if (engine::Text* text = noadsTimerText.Get()) text->SetText(Countdown(left));
    if (left.Ticks() <= 0) co_return;
    co_await engine::WaitForSeconds(0.3f);
  }
}

void AdminPopupView::OnLevelChanged(const std::string& text) {
  const std::optional<std::int32_t> level = PositiveInteger(text);
  if (!level) return;
  SinglePlayerProgress::SetLevel(*level);
  // The level path on screen is set up again so that it shows the new level.
  if (InGameProgressService* path = InGameProgressService::FindInstance()) path->Setup();
}

void AdminPopupView::OnGoldChanged(const std::string& text) {
  const std::optional<std::int32_t> gold = PositiveInteger(text);
  if (!gold) return;
  LS::Set(SKe::GoldAmount, *gold);
  RefreshWallet();
}

void AdminPopupView::OnChallengeCountChanged(const std::string& text) {
  const std::optional<std::int32_t> count = PositiveInteger(text);
  if (!count) return;
  // This count lives in the raw preference store rather than behind LS, hence the explicit Save.
  engine::Preferences().SetInt(MonthlyChallengeCountKey(), *count);
  engine::Preferences().Save();
}

void AdminPopupView::OnResetChallenges() {
  DailyChallengesData::Reset();
  MenuDisplayUtility::MainMenu();
  ToastMessageGlobal::Show("Challenges data has been resetted.", kToastSeconds);
}

void AdminPopupView::OnToggleAdminPrivileges() {
  // The new state is computed once, so the stored flag and the toast cannot disagree.
  const bool on = !LSh::IsAdmin();
  LS::Set(SKe::AdminPrivileges, on);
  ToastMessageGlobal::Show(on ? "Admin privileges are ON." : "Admin privileges are OFF.", kToastSeconds);
}

void AdminPopupView::OnSendNotification() {
  LocalNotificationManager* manager = LocalNotificationManager::FindInstance();
  if (!manager) return;
  const engine::DateTime now = engine::Clock::Now();
  // Both times derive from the same moment, 10 and 60 seconds ahead, so the reminders are exactly
  // 50 seconds apart.
  manager->SendNotificationText(std::string("Test"), now.AddSeconds(10));
  manager->SendNotificationText(std::string("Test"), now.AddSeconds(60));
}

void AdminPopupView::OnRemoveAdblocks() {
  LS::Set(SKe::HasAds, true);
  // The earliest possible date makes the remaining time negative for whoever computes it, which
  // counts as expired.
  LS::Set(SKe::AdblockActiveTime, engine::DateTime::MinValue());
}

void AdminPopupView::OnResetAb() {
  // The restart comes first so that the summary shows the new draw.
  if (ABTestService* tests = ABTestService::FindInstance()) tests->RestartABs();
  ShowSummary();
}

void AdminPopupView::OnRemoveHook() {
  LS::Set(SKe::ExpeditionPromotionDayBuffer, 0);
  LS::Set(SKe::DailyChallengePromotionDayBuffer, 0);
  LS::Set(SKe::ChallengePromotionLevelBuffer, 0);
}

void AdminPopupView::OnCompleteChallenge() {
  std::vector<std::int32_t> completed = LS::Get(SKe::CompletedExpeditions).value_or(std::vector<std::int32_t>{});
  // Each pass completes one expedition and asks for the challenges again with the longer list.
  // With three left, three passes add one each, the fourth finds none and the loop ends before its
  // limit of five.
  for (int i = 0; i < 5; ++i) {
    bool added = false;
    for (const auto& location : ChallengesData::GetChallenges(completed)) {
      if (!location || std::find(completed.begin(), completed.end(), location->LocationId) != completed.end()) continue;
      completed.push_back(location->LocationId);
      added = true;
      // Leaves the inner loop at once, because its challenges were fetched for the list as it was
      // before this id was added.
      break;
    }
    if (!added) break;
  }
  LS::Set(SKe::CompletedExpeditions, completed);
}

void AdminPopupView::OnClosePopup() { ClosePopup(); }
