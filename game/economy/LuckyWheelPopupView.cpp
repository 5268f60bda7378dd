/*
 * Runs a prize wheel popup from the tap on the spin button to the payout. A tap passes through
 * ShowVideo to OnVideoResult; a viewed video makes DecidePrize change the wallet and the spin
 * counter, after which AfterVideo starts a spin that displays a result already settled. The flag
 * isSpinning ties the parts together: set on the tap, it blocks further taps and keeps the lamp
 * and vibration routines looping until it is cleared. OnDisable gives back what opening took:
 * listeners, gameplay lock and the copy of the opener button. The reward table is shared
 * class-wide and also carries the slices' scene objects, written by LayOutSlices and read by
 * GiveRewards.
 */
#include "game/economy/LuckyWheelPopupView.h"

#include <cmath>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/ProcessState.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Waits.h"
#include "engine/tween/Tweens.h"
#include "game/ads/AdsService.h"
#include "game/config/GemConfig.h"
#include "game/core/AudioService.h"
#include "game/core/Common.h"
#include "game/core/CommonExt.h"
#include "game/core/CountdownText.h"
#include "game/core/DescriptiveError.h"
#include "game/core/Rounding.h"
#include "game/core/ToastMessageGlobal.h"
#include "game/core/VibrationService.h"
#include "game/economy/FreeGoldConfig.h"
#include "game/economy/HundoRewardedPopupView.h"
#include "game/economy/Wallet.h"
#include "game/gameplay/Bootstrap.h"
#include "game/localisation/TextLocalisation.h"
#include "game/services/RemoteProgressService.h"
#include "game/storage/LS.h"
#include "game/storage/SKe.h"
#include "game/ui/MainView.h"

engine::Ref<engine::Button> LuckyWheelPopupView::Button;

namespace {

// Being a function-local static, the table is constructed on the first call, so static
// initialisation order does not matter.
std::vector<LuckyWheelPopupView::SpinnerReward>& CachedRewards() {
  static std::vector<LuckyWheelPopupView::SpinnerReward> r;
  return r;
}

// The initialiser registers the hook at load time. Both statics can refer to scene objects, so
// they are emptied on a process reset.
const bool kResetHooked = engine::OnProcessReset([] {
  LuckyWheelPopupView::Button = nullptr;
  CachedRewards().clear();
});

void Play(AudioId id) {
  if (AudioService* audio = AudioService::FindInstance()) audio->PlaySound(id);
}

std::string NoVideoText() {
  try {
    return TextLocalisation::Text(TextNames::ingametext1);
  } catch (const std::exception&) {
    return {};
  }
}

}  // namespace

// ---- Rewards --------------------------------------------------------------------------------------

std::vector<LuckyWheelPopupView::SpinnerReward>& LuckyWheelPopupView::Rewards() {
  std::vector<SpinnerReward>& r = CachedRewards();
  // An empty table is fetched again on the next call. The reference returned is to the shared
  // table, so changes made through it are seen by later callers.
  if (r.empty()) r = GemConfig::SpinnerRewards();
  return r;
}

LuckyWheelPopupView::SpinnerReward LuckyWheelPopupView::GetRandomReward() {
  const std::vector<SpinnerReward>& rewards = Rewards();
  // With no rewards configured the draw still returns a prize, because callers have no path for a
  // missing one.
  if (rewards.empty()) return SpinnerReward(1.f, 5, 0);
  float total = 0;
  for (const SpinnerReward& reward : rewards) total += reward.Probability;
  // The weights need not add up to 1. With weights 1, 3 and 6 the total is 10; a draw of 3.5
  // passes the first sum, 1, and stops at the second, 4, so the second reward wins.
  const float r = CommonExt::Range(Common::Random(), 0.f, total);
  float sum = 0;
  for (const SpinnerReward& reward : rewards) {
    sum += reward.Probability;
    if (sum >= r) return reward;
  }
  return rewards.back();
}

// The slice labels, the stored gold and the flying gold all take their amount from here, which
// keeps them equal. A configured value of 2 gives 5, and 20 stays 20.
std::int32_t LuckyWheelPopupView::PrizeOf(const SpinnerReward& reward) { return std::max(5, reward.Value); }

// The 1800 degrees are five full turns, so they do not affect where the wheel rests. Index 3 with
// 30-degree slices gives -(1800 - 90) = -1710; SpinTheWheel adds the last half slice.
float LuckyWheelPopupView::TargetAngle(int wheelIndex) const { return -(1800.f - anglePerItem * wheelIndex); }

// This draw is not what gets paid: DecidePrize draws again after the video and overwrites it.
void LuckyWheelPopupView::SelectReward() { currentReward = GetRandomReward(); }
void LuckyWheelPopupView::UnsetReward() { currentReward.reset(); }
void LuckyWheelPopupView::UpdateRewardAfterVideo(AdViewResult result) {
  if (result != AdViewResult::Viewed) UnsetReward();
}

// ---- Lifecycle ------------------------------------------------------------------------------------

void LuckyWheelPopupView::Awake() {
  PopupView::Awake();
  // Kept so that OnEnable can bring the wheel back to its scene pose after an earlier spin left it
  // turned.
  startEulerAngles = wheelTransform ? wheelTransform->localRotation() : 0.f;
}

void LuckyWheelPopupView::OnEnable() {
  PopupView::OnEnable();
  exited = false;
  // The first opening of this instance is silent, since started becomes true just below and
  // OnDisable leaves it set.
  if (started) Play(AudioId::NewPopupClose);
  started = true;
  AdsService::LoadRewardedAd();
  Enter();

  isSpinning = false;
  // The wheel is reset before LayOutSlices runs, because the label rotations are computed from the
  // wheel's current angle.
  if (engine::RectTransform* wheel = wheelTransform.Get()) wheel->SetLocalRotation(startEulerAngles);
  // LayOutSlices and TargetAngle depend on this value. A count of zero or less falls back to
  // twelve slices, which also avoids a division by zero.
  anglePerItem = 360.f / static_cast<float>(rewardCount > 0 ? rewardCount : 12);

  Listen(spinButton, &LuckyWheelPopupView::OnSpinButtonClick);
  LayOutSlices();
  DrawSpinCount();
  SelectReward();
  StartTimer();
  Listen(closeButton, &LuckyWheelPopupView::OnClosePopup);
  Listen(closeButton2, &LuckyWheelPopupView::OnClosePopup);

  // The show time is recorded only when the popup opens while an active main view exists.
  if (MainView* main = engine::FindObjectOfType<MainView>(); main && main->gameObject().activeInHierarchy())
    LS::Set(SKe::LuckyWheelShowTime, engine::Clock::Now());
  // Paired with UnlockGameplay in OnDisable; the two calls have to stay balanced.
  Bootstrap::LockGameplay();
}

void LuckyWheelPopupView::OnDisable() {
  // OnEnable subscribes again on each opening, so a handler left behind here would run twice per
  // tap after reopening.
  for (auto& [button, handle] : listeners)
    if (engine::Button* b = button.Get()) b->onClick().Remove(handle);
  listeners.clear();
  // A prize stored by a spin that did not finish on screen: the counter shows it at once.
  if (prizeShowPending)
    if (Wallet* wallet = Wallet::FindInstance()) wallet->UpdateGoldText();
  prizeShowPending = false;
  if (progressShown)
    if (UINavigation* navigation = Navigation()) navigation->HideProgressBar();
  progressShown = false;
  // Clearing the flag also ends the loops of the effect routines, which test it.
  isSpinning = false;
  trial = 0;
  if (engine::GameObject* copy = newButton.Get()) engine::Destroy(copy);
  newButton = nullptr;
  // The exit animation flies back to this button, so it is dropped here and not in OnClosePopup.
  // An opener has to set it before each opening.
  Button = nullptr;
  Bootstrap::UnlockGameplay();
  PopupView::OnDisable();
}

// Subscribes a member function and keeps the handle for removal in OnDisable. The callback holds a
// Ref instead of a raw pointer, so a click that arrives after the view is gone does nothing. A
// missing button is skipped.
void LuckyWheelPopupView::Listen(const engine::Ref<engine::Button>& button, void (LuckyWheelPopupView::*handler)()) {
  engine::Button* b = button.Get();
  if (!b) return;
  engine::Ref<LuckyWheelPopupView> self(this);
  listeners.emplace_back(button, b->onClick().Add([self, handler] {
    if (LuckyWheelPopupView* view = self.Get()) (view->*handler)();
  }));
}

// ---- Layout ---------------------------------------------------------------------------------------

float LuckyWheelPopupView::WheelAngle() const {
  // Read back as the engines report an euler angle: 0 to 360.
  const float z = wheelTransform ? wheelTransform->localRotation() : 0.f;
  // The remainder keeps the sign of the input, hence the correction below: -1695 leaves -255,
  // which becomes 105.
  const float wrapped = std::fmod(z, 360.f);
  return wrapped < 0 ? wrapped + 360.f : wrapped;
}

void LuckyWheelPopupView::SetWheelAngle(float degrees) {
  if (engine::RectTransform* wheel = wheelTransform.Get()) wheel->SetLocalRotation(degrees);
}

// Matches scene children to rewards by name, writes the amounts and remembers each matched child
// in the shared table for GiveRewards. It has to run after the wheel reset and after anglePerItem
// is set.
void LuckyWheelPopupView::LayOutSlices() {
  engine::RectTransform* wheel = wheelTransform.Get();
  if (!wheel) return;
  std::vector<SpinnerReward>& rewards = Rewards();
  const float z = WheelAngle();
  for (engine::GameObject* child : wheel->gameObject().GetChildren()) {
    const std::string& name = child->name();
    if (name.rfind("Reward", 0) != 0) continue;
    const std::size_t underscore = name.find('_');
    if (underscore == std::string::npos) continue;
    int n = 0;
    try {
      // Numbers in the names start at 1 and WheelIndex at 0, so a child named Reward_4 belongs to
      // index 3.
      n = std::stoi(name.substr(underscore + 1));
    } catch (const std::exception&) {
      // A suffix that is not a number, or is too large for an int, skips that child and leaves the
      // others to be laid out.
      continue;
    }
    // The loop goes on after a match, so rewards with the same WheelIndex share one slice, whose
    // label shows the last of them.
    for (SpinnerReward& reward : rewards) {
      if (reward.WheelIndex != n - 1) continue;
      reward.RewardObject = child;
      if (engine::Text* label = child->GetComponentInChildren<engine::Text>(true)) {
        label->SetText(std::to_string(PrizeOf(reward)));
        // Turns the label so that it is upright when its slice stops at the pointer. For n = 4 and
        // a wheel at 0 this is -120 + 15 = -105, and the wheel stops for that slice at -1695,
        // equal to 105, so the two cancel out.
        label->transform().SetLocalRotation(z - anglePerItem * static_cast<float>(n) + anglePerItem * 0.5f);
      }
    }
  }
}

void LuckyWheelPopupView::DrawSpinCount() {
  // Marks stand for spins left and go out from the front: with one spin used, index 0 is hidden
  // and the rest stay lit. At the maximum the spin button is disabled too.
  const int used = FreeGoldConfig::SpinCount();
  for (std::size_t i = 0; i < spinCountIndicatorsImages.size(); ++i)
    if (engine::Image* image = spinCountIndicatorsImages[i].Get())
      image->gameObject().SetActive(static_cast<int>(i) >= used);
  if (engine::Button* spin = spinButton.Get()) spin->SetInteractable(used < FreeGoldConfig::MaxSpinCount);
  if (engine::GameObject* camera = cameraIcon.Get()) camera->SetActive(true);
}

// Shows the countdown only when no spin is left, and stops a running one first so that two
// routines never write the same text. Spin calls it after the spin has been counted, so the
// countdown of the last spin starts while the wheel is still turning.
void LuckyWheelPopupView::StartTimer() {
  if (timerRoutine.IsRunning()) StopRoutine(timerRoutine);
  if (FreeGoldConfig::SpinCount() < FreeGoldConfig::MaxSpinCount) {
    if (engine::GameObject* t = timer.Get()) t->SetActive(false);
    return;
  }
  if (engine::GameObject* t = timer.Get()) t->SetActive(true);
  timerRoutine = StartRoutine(TimerRoutine());
}

engine::Routine LuckyWheelPopupView::TimerRoutine() {
  while (true) {
    // The opposite of the test in StartTimer. Once the counter reports a free spin again, the
    // marks and the button are refreshed and the routine ends.
    if (FreeGoldConfig::SpinCount() <= FreeGoldConfig::MaxSpinCount - 1) {
      DrawSpinCount();
      SelectReward();
      if (engine::GameObject* t = timer.Get()) t->SetActive(false);
      co_return;
    }
    if (engine::Text* text = timerText.Get())
      text->SetText(CountdownText::HoursMinutesSeconds(FreeGoldConfig::RenewalTime() - engine::Clock::Now()));
    // The text is written before the first wait, so the countdown does not start with a second of
    // stale text.
    co_await engine::WaitForSeconds(1.f);
  }
}

// ---- Entry and exit -------------------------------------------------------------------------------

void LuckyWheelPopupView::Enter() {
  engine::RectTransform* wheel = wheelTransform.Get();
  // The top and bottom parts start at their hidden positions and slide out later; without this a
  // reopened popup would start with them where the last animation left them.
  if (engine::RectTransform* t = top.Get(); t && wheel) t->SetLocalPosition(wheel->localPosition());
  if (engine::RectTransform* b = bottom.Get(); b && bottomStart) b->SetLocalPosition(bottomStart->localPosition());

  if (engine::Button* opener = Button.Get()) {
    const engine::Vector2 at = opener->transform().position();
    if (engine::RectTransform* c = content.Get()) c->SetPosition(at);
    if (engine::GameObject* old = newButton.Get()) engine::Destroy(old);
    // A copy of the opener is placed at the same spot above the backdrop, so the button still
    // looks present while the shade dims the rest.
    engine::GameObject* copy = engine::Instantiate(opener->gameObject(), &gameObject(), false);
    copy->transform().SetPosition(at);
    // Over the backdrop, under the wheel that flies out of it.
    copy->SetSiblingIndex(shade ? shade->gameObject().GetSiblingIndex() + 1 : 0);
    copy->SetActive(true);
    if (auto* copiedButton = copy->GetComponent<engine::Button>()) {
      // Handlers carried over from the opener are removed, so that a tap on the copy closes the
      // popup and does nothing else.
      copiedButton->onClick().RemoveAll();
      engine::Ref<LuckyWheelPopupView> self(this);
      copiedButton->onClick().Add([self] {
        if (LuckyWheelPopupView* view = self.Get()) view->OnClosePopup();
      });
    }
    newButton = copy;
  }
  // The backdrop dims on every opening, with or without an opener button.
  if (engine::Graphic* backdrop = shade.Get()) engine::Tweens::Fade(*backdrop, ShadeAlpha, 0.4f);

  engine::RectTransform* c = content.Get();
  if (!c) return;
  // The content grows from nothing at the opener's position, or from where it stands when there is
  // no opener.
  c->SetLocalScale({0, 0});
  auto sequence = engine::Tweens::NewSequence();
  if (contentTarget) sequence->Append(engine::Tweens::Move(*c, contentTarget->position(), 0.399f));
  sequence->Join(engine::Tweens::Scale(*c, 0.9f, 0.4f));
  if (engine::RectTransform* t = top.Get(); t && topTarget)
    sequence->Insert(0.1f, engine::Tweens::LocalMove(*t, topTarget->localPosition(), 0.4f));
  if (engine::RectTransform* b = bottom.Get(); b && bottomTarget)
    sequence->Insert(0.3f, engine::Tweens::LocalMove(*b, bottomTarget->localPosition(), 0.4f));
  const engine::Ref<engine::RectTransform> alive(c);
  // The link lets the sequence end with the content object instead of moving something that no
  // longer exists.
  sequence->SetTarget(c).SetLink([alive] { return static_cast<bool>(alive); });
}

void LuckyWheelPopupView::OnClosePopup() {
  // Both close buttons and the opener copy lead here, so a second tap during the animation must
  // not start another exit. OnEnable clears the flag.
  if (exited) return;
  exited = true;
  Play(AudioId::NewPopupClose2);
  auto sequence = engine::Tweens::NewSequence();
  engine::RectTransform* wheel = wheelTransform.Get();
  if (engine::RectTransform* t = top.Get(); t && wheel)
    sequence->Append(engine::Tweens::LocalMove(*t, wheel->localPosition(), 0.4f));
  if (engine::RectTransform* b = bottom.Get(); b && bottomStart)
    sequence->Insert(0.2f, engine::Tweens::LocalMove(*b, bottomStart->localPosition(), 0.4f));
  engine::GameObject* contentObject = gameObject().Find("Content");
  if (engine::Button* opener = Button.Get(); opener && contentObject)
    sequence->Insert(0.2f, engine::Tweens::Move(contentObject->transform(), opener->transform().position(), 0.399f));
  if (engine::GameObject* copy = newButton.Get()) engine::Destroy(copy);
  newButton = nullptr;
  if (engine::Graphic* backdrop = shade.Get()) sequence->Insert(0.2f, engine::Tweens::Fade(*backdrop, 0.f, 0.4f));
  if (contentObject) sequence->Append(engine::Tweens::Scale(contentObject->transform(), 0.f, 0.4f));
  engine::Ref<LuckyWheelPopupView> self(this);
  sequence->AppendCallback([self] {
    LuckyWheelPopupView* view = self.Get();
    // The popup may have been disabled in another way while the animation ran; closing it again
    // from here would be wrong.
    if (!view || !view->gameObject().activeInHierarchy()) return;
    if (UINavigation* navigation = view->Navigation()) navigation->ClosePopup(view->ViewId());
  });
  sequence->SetTarget(this).SetLink([self] { return static_cast<bool>(self); });
}

// ---- Spinning -------------------------------------------------------------------------------------

void LuckyWheelPopupView::OnSpinButtonClick() {
  if (isSpinning) return;
  // Set on the tap and not when the wheel starts, so that further taps are ignored during the
  // video and its retries.
  isSpinning = true;
  SelectReward();
  ShowVideo();
}

// Also called by AfterVideo for each retry, so trial counts attempts since the tap and the
// progress bar stays up between them.
void LuckyWheelPopupView::ShowVideo() {
  ++trial;
  if (UINavigation* navigation = Navigation()) {
    navigation->ShowProgressBar();
    progressShown = true;
  }
  engine::Ref<LuckyWheelPopupView> self(this);
  AdsService::ShowRewardedAd(
      [self](AdViewResult result) {
        if (LuckyWheelPopupView* view = self.Get()) view->OnVideoResult(result);
      },
      AdsPlacement::LuckyWheelRewarded, false);
}

void LuckyWheelPopupView::OnVideoResult(AdViewResult result) {
  // A watched video earns its spin at once, also when the popup went while the video ran.
  std::optional<SpinnerReward> prize;
  // Runs before the check for an active popup, so the payout does not depend on the popup still
  // being open.
  if (result == AdViewResult::Viewed) prize = DecidePrize();
  if (gameObject().activeInHierarchy()) {
    videoRoutine = StartRoutine(AfterVideo(result, prize));
    return;
  }
  // With the popup inactive there will be no spin to reveal the gold, so the counter is updated
  // directly and nothing stays pending.
  prizeShowPending = false;
  if (prize)
    if (Wallet* wallet = Wallet::FindInstance()) wallet->UpdateGoldText();
}

// The prize is taken by value because the coroutine outlives the local variable in OnVideoResult.
engine::Routine LuckyWheelPopupView::AfterVideo(AdViewResult result, std::optional<SpinnerReward> prize) {
  co_await engine::WaitForSeconds(0.05f);
  AdsService::LoadRewardedAd();
  // Only a video that could not be displayed is tried again. The first attempt sees trial 1 and
  // the last one 18, which fails the test; the waits alone then add up to 18 × 0.05 + 17 × 0.5 =
  // 9.4 seconds.
  if (result == AdViewResult::NotDisplayed && trial <= MaxTrials - 1) {
    co_await engine::WaitForSeconds(0.5f);
    ShowVideo();
    co_return;
  }
  if (progressShown)
    if (UINavigation* navigation = Navigation()) navigation->HideProgressBar();
  progressShown = false;
  trial = 0;
  if (prize) {
    Spin(*prize);
    co_return;
  }
  // No prize was earned: the advance draw is dropped and the spin button accepts taps again. A
  // video closed early ends here without a message.
  UnsetReward();
  isSpinning = false;
  if (result == AdViewResult::NotDisplayed) ToastMessageGlobal::Show(NoVideoText(), NoVideoToastSeconds);
}

LuckyWheelPopupView::SpinnerReward LuckyWheelPopupView::DecidePrize() {
  // This draw is the prize: stored and counted before the wheel shows it.
  const SpinnerReward prize = GetRandomReward();
  currentReward = prize;
  Wallet::StoreEarnedGold(PrizeOf(prize));
  FreeGoldConfig::IncreaseSpinCount();
  RemoteProgressService::Flush();
  // The balance is now ahead of the counter on screen. GiveRewards, OnDisable or the inactive
  // branch of OnVideoResult brings them together and clears the flag.
  prizeShowPending = true;
  return prize;
}

void LuckyWheelPopupView::Spin(const SpinnerReward& prize) {
  StartTimer();
  wheelRoutine = StartRoutine(SpinTheWheel(SpinSeconds, TargetAngle(prize.WheelIndex), prize));
}

engine::Routine LuckyWheelPopupView::SpinTheWheel(float duration, float target, SpinnerReward prize) {
  // Must be true before the effect routines start, since their loops run only while it is set.
  isSpinning = true;
  StartRoutine(ExecuteBulpPattern());
  StartRoutine(ExecuteSpingCountBulpPattern());
  StartRoutine(ExecutePointClickSound());
  const float s = WheelAngle();
  // The starting angle cancels out, so repeated spins stop correctly from any position: the end is
  // target + 15. For index 3 that is -1710 + 15 = -1695. The 15 is half of a 30-degree slice and
  // puts its middle under the pointer.
  const float total = target - (s - 15.f);
  Play(AudioId::UITight2);
  float lastClick = s;
  float t = 0;
  while (t < duration) {
    // The curve maps elapsed time to the share of the turn done; a curve without keys gives
    // constant speed.
    const float f = animationCurve.length() > 0 ? animationCurve.Evaluate(t / duration) : t / duration;
    const float angle = s + total * f;
    // One click for more than two slices of travel, 60 degrees with twelve slices, and at most one
    // per frame.
    if (std::fabs(angle - lastClick) > 2.f * anglePerItem) {
      Play(AudioId::UITight2);
      lastClick = angle;
    }
    SetWheelAngle(angle);
    co_await engine::NextFrame();
    t += engine::Time::deltaTime();
  }
  // The last frame of the loop falls short of the full duration, so the exact end angle is set
  // here.
  SetWheelAngle(s + total);
  GiveRewards(prize);
  isSpinning = false;
}

// Shows the prize without paying it, as DecidePrize has already stored the gold. Adding gold here
// would pay twice.
void LuckyWheelPopupView::GiveRewards(const SpinnerReward& prize) {
  const std::int32_t amount = PrizeOf(prize);
  // The slice of the array keeps the scene object; the copy handed to the routine may be older.
  engine::GameObject* slice = nullptr;
  for (const SpinnerReward& reward : Rewards())
    if (reward.WheelIndex == prize.WheelIndex) slice = reward.RewardObject.Get();
  Wallet::ScreenGem = slice ? slice->Find("Icon") : nullptr;
  if (Wallet* wallet = Wallet::FindInstance()) wallet->ShowEarnedGold(amount, GoldAnimationType::FlyingGems);
  // Without an icon to fly from, the counter is refreshed directly so the new balance still
  // appears.
  if (!Wallet::ScreenGem)
    if (Wallet* wallet = Wallet::FindInstance()) wallet->UpdateGoldText();
  prizeShowPending = false;
  // The spin was counted before the wheel turned, so HasSpin already reflects it here.
  if (!FreeGoldConfig::HasSpin() && Config::HasUnlimitedRewarded()) StartRoutine(HandOverToRewardedGold());
}

engine::Routine LuckyWheelPopupView::HandOverToRewardedGold() {
  co_await engine::WaitForSeconds(HandOverDelay);
  engine::Ref<LuckyWheelPopupView> self(this);
  // Captures a Ref because Disappear receives it as a callback, and the view may be gone by the
  // time it runs.
  auto handOver = [self] {
    LuckyWheelPopupView* view = self.Get();
    if (!view) return;
    UINavigation* navigation = view->Navigation();
    if (!navigation) return;
    // A failure while switching popups is logged here and does not reach the caller.
    try {
      navigation->ClosePopup(view->ViewId());
      navigation->OpenPopup<HundoRewardedPopupView>();
    } catch (...) {
      DescriptiveError::Log(std::current_exception(), "LuckyWheelPopupView.GiveRewards");
    }
  };
  if (gameObject().Find("Content"))
    Disappear(handOver);
  else
    handOver();
}

// ---- Effects --------------------------------------------------------------------------------------

void LuckyWheelPopupView::SetLamps(bool evenOn, bool oddOn) {
  for (std::size_t i = 0; i < peripheralLamps.size(); ++i)
    if (engine::Toggle* lamp = peripheralLamps[i].Get()) lamp->SetIsOn(i % 2 == 0 ? evenOn : oddOn);
}

// Alternates a running light with blinking until the spin ends, then flashes and leaves the lamps
// dark. The flag is tested again after each wait in the loop, so the pattern stops within one
// step.
engine::Routine LuckyWheelPopupView::ExecuteBulpPattern() {
  const int count = static_cast<int>(peripheralLamps.size());
  while (isSpinning) {
    // A window of seven lit lamps enters at one end and leaves at the other. With twelve lamps,
    // step 10 lights lamps 4 to 10, step 17 only lamp 11, and step 18 none.
    for (int idx = 0; idx < count + 6 + 1 && isSpinning; ++idx) {
      for (int i = 0; i < count; ++i)
        if (engine::Toggle* lamp = peripheralLamps[static_cast<std::size_t>(i)].Get())
          lamp->SetIsOn(i >= idx - 6 && i <= idx);
      co_await engine::WaitForSeconds(0.07f);
    }
    if (!isSpinning) break;
    co_await engine::WaitForSeconds(0.14f);
    for (int pass = 0; pass < 5 && isSpinning; ++pass) {
      SetLamps(true, false);
      co_await engine::WaitForSeconds(0.2f);
      if (!isSpinning) break;
      SetLamps(false, true);
      co_await engine::WaitForSeconds(0.2f);
    }
  }
  co_await engine::WaitForSeconds(0.1f);
  SetLamps(false, false);
  co_await engine::WaitForSeconds(0.2f);
  SetLamps(true, true);
  co_await engine::WaitForSeconds(0.4f);
  SetLamps(false, false);
}

engine::Routine LuckyWheelPopupView::ExecuteSpingCountBulpPattern() {
  constexpr float step = 0.15f;
  while (true) {
    // The flag is tested once per full walk, so with six marks the real count can return up to 7 ×
    // 0.15 = 1.05 seconds after the spin ends.
    if (!isSpinning) {
      DrawSpinCount();
      co_return;
    }
    for (std::size_t shown = 0; shown < spinCountIndicatorsImages.size(); ++shown) {
      for (std::size_t i = 0; i < spinCountIndicatorsImages.size(); ++i)
        if (engine::Image* image = spinCountIndicatorsImages[i].Get()) image->gameObject().SetActive(i == shown);
      co_await engine::WaitForSeconds(step);
    }
    // This wait also makes the loop suspend when there are no marks; without it an empty list
    // would spin forever.
    co_await engine::WaitForSeconds(step);
  }
}

// Vibrates as slices pass the pointer, measuring travel from the wheel angle and not from the
// spin's own progress.
engine::Routine LuckyWheelPopupView::ExecutePointClickSound() {
  constexpr float factor = 0.25f;
  float previous = WheelAngle();
  // Starts with the part of a slice already passed: at 105 degrees, 255 modulo 30 gives 15.
  float angle = std::fmod(std::fabs(previous - 360.f), anglePerItem);
  double milliseconds = 0;
  while (isSpinning) {
    co_await engine::NextFrame();
    const float current = WheelAngle();
    // The angle falls and wraps from 0 to 360. Going from 5 to 355 the plain difference would be
    // 350, while the second term gives 5, so a wrap does not count as nearly a full turn.
    angle += std::min(std::fabs(previous - current), 360.f - current);
    milliseconds += static_cast<double>(engine::Time::deltaTime()) * 1000.0;
    previous = current;
    if (angle > anglePerItem) {
      // The pulse is a quarter of the time since the last one, so it lengthens as the wheel slows:
      // 80 ms gives 20.
      VibrationService::Vibrate(Rounding::ToEvenInteger(factor * milliseconds));
      angle = 0;
      milliseconds = 0;
    }
  }
}
