/*
 * Takes a gift from placing through countdown to payout and popup, and stores the level from which
 * the next may come. StartGiftTimer copies the template into the wrapper and starts Countdown,
 * which sets giftEarned when the time is up. That flag lets GiveRewards pay once, remove the gift
 * and start HandOver for the popup. onGoing holds from placing to payout and keeps
 * SouldActivateButterfly false meanwhile.
 */
#include "game/economy/ButterflyGiftService.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/Clock.h"
#include "engine/core/Time.h"
#include "engine/fx/Animator.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Waits.h"
#include "engine/tween/Tweens.h"
#include "game/config/Config.h"
#include "game/core/DescriptiveError.h"
#include "game/core/Rounding.h"
#include "game/core/UINavigation.h"
#include "game/economy/ButterflyGiftView.h"
#include "game/economy/Wallet.h"
#include "game/storage/LS.h"
#include "game/storage/LSh.h"
#include "game/storage/SKe.h"

namespace {
constexpr std::int32_t kShortSeconds = 10;
constexpr std::int32_t kSecondSeconds = 310;
}  // namespace

void ButterflyGiftService::Start() {
  BrindleSingleton::Start();
  const std::int32_t level = LSh::CurrentLevel();
  // At least one level ahead of the current one, so no butterfly is due right at the start: level
  // 3 with 2 stored gives 4.
  std::int32_t activation = std::max(LS::Get(SKe::ButterflyActivationLevel), level + 1);
  // Past the start level the next butterfly may come on the very next level after every start.
  if (Config::ButterflyStartLevel() < level) activation = level + 1;
  LS::Set(SKe::ButterflyActivationLevel, activation);
  lastActivationLevel = LS::Get(SKe::ButterflyActivationLevel);
}

bool ButterflyGiftService::SouldActivateButterfly() const {
  return !onGoing && LSh::CurrentLevel() >= LS::Get(SKe::ButterflyActivationLevel);
}

// Each call stores its choice and so moves the sequence on; call it once per gift.
std::int32_t ButterflyGiftService::GetGiftDuration() {
  const engine::DateTime now = engine::Clock::Now();
  const std::int32_t last = LS::Get(SKe::LastButterflyGiftDuration);
  const engine::DateTime shorted = LS::Get(SKe::ButterflyLastShorted);
  // The first comparison keeps AddHours(6) from running past the largest date; a stored time that
  // close to it counts as not long ago.
  const bool longAgo = shorted < engine::DateTime::MaxValue().AddHours(-6) && shorted.AddHours(6) < now;
  if (last == -1 || longAgo || LSh::CurrentLevel() == 8) {
    LS::Set(SKe::LastButterflyGiftDuration, kShortSeconds);
    LS::Set(SKe::ButterflyLastShorted, now);
    return kShortSeconds;
  }
  // Next's upper bound is exclusive, so the factor is 5, 6 or 7 and the length 300, 360 or 420
  // seconds.
  const std::int32_t next = last == kShortSeconds ? kSecondSeconds : 60 * random().Next(5, 8);
  LS::Set(SKe::LastButterflyGiftDuration, next);
  return next;
}

// Minutes and seconds come separately from the same value: 75.6 gives floor(1.26) = 1 and 76 % 60
// = 16, so "01:16". Negative time counts as zero.
std::string ButterflyGiftService::RemainingTimeText(double secondsLeft) {
  const double left = std::max(secondsLeft, 0.0);
  const auto minutes = static_cast<long long>(std::floor(left / 60.0));
  const auto seconds = Rounding::ToEvenInteger(left) % 60;
  return fmt::format("{:02}:{:02}", minutes, seconds);
}

std::string ButterflyGiftService::GetRemainingTimeAsText() const {
  return RemainingTimeText(static_cast<double>(start) + waitDuration - engine::Time::time());
}

void ButterflyGiftService::WriteTimerText(const std::string& value) {
  if (engine::Text* label = giftTimerText.Get()) label->SetText(value);
}

void ButterflyGiftService::StartGiftTimer() {
  if (engine::RectTransform* box = wrapper.Get()) engine::Tweens::Scale(*box, 1.f, 0.1f);
  // The bar starts with no width; Countdown grows it to full size after its first pause.
  if (engine::RectTransform* bar = timer.Get()) bar->SetLocalScale({0, 1});
  if (engine::GameObject* original = giftTemplateButterfly.Get(); original && wrapper) {
    if (engine::GameObject* old = gift.Get()) engine::Destroy(old);
    engine::GameObject* copy = engine::Instantiate(*original, &wrapper->gameObject(), false);
    copy->SetSiblingIndex(1);
    copy->SetActive(true);
    // GiveRewards finds the gift to remove by this tag.
    copy->SetTag(GiftTag);
    if (engine::RectTransform* place = giftPosition.Get()) copy->transform().SetLocalPosition(place->localPosition());
    gift = copy;
    collectButterflyGiftAnimator = copy->GetComponent<engine::Animator>();
  }
  onGoing = true;
  giftEarned = false;
  start = engine::Time::time();
  waitDuration = GetGiftDuration();
  // Needs start and waitDuration from the lines above, since the text is start + waitDuration
  // minus the current time.
  WriteTimerText(GetRemainingTimeAsText());
  // Two countdowns would share start and waitDuration and both write the label, so an earlier one
  // is stopped first.
  if (countdown.IsRunning()) StopRoutine(countdown);
  countdown = StartRoutine(Countdown());
}

engine::Routine ButterflyGiftService::Countdown() {
  // This pause is part of the wait, since start was taken before it: a 10 s gift is earned after
  // about 10 s, not 11.5 s.
  co_await engine::WaitForSeconds(1.5f);
  if (engine::RectTransform* bar = timer.Get()) engine::Tweens::Scale(*bar, 1.f, 1.f);
  while (engine::Time::time() - start < static_cast<float>(waitDuration)) {
    WriteTimerText(GetRemainingTimeAsText());
    co_await engine::WaitForSeconds(0.3f);
  }
  if (engine::RectTransform* bar = timer.Get()) {
    // The tween may outlive the service or the gift, so the callback holds a Ref and checks both
    // when it runs.
    engine::Ref<ButterflyGiftService> self(this);
    engine::Tweens::ScaleX(*bar, 0.f, 1.f)->OnComplete([self] {
      ButterflyGiftService* service = self.Get();
      if (!service) return;
      if (engine::GameObject* present = service->gift.Get()) engine::Tweens::MoveX(present->transform(), 0.f, 1.f);
    });
  }
  // Set without waiting for the bar to shrink, so a tap during that last second already pays.
  giftEarned = true;
  WriteTimerText("");
  if (engine::Animator* animator = collectButterflyGiftAnimator.Get()) animator->SetBool("StartPoke", true);
}

void ButterflyGiftService::GiveRewards() {
  if (!giftEarned) return;
  // The decision pays: the gold is stored now, the popup only shows it. A second tap while the gift
  // goes away finds nothing earned.
  giftEarned = false;
  Wallet::StoreEarnedGold(Config::ButterflyRewardAmount());
  // The gold is already stored, so a failure here is only logged and the steps below still run.
  try {
    for (engine::GameObject* placed : engine::Scene::Current()->FindGameObjectsWithTag(GiftTag)) engine::Destroy(placed);
  } catch (...) {
    engine::Log::Info("ButterflyGiftService: removing the old gifts failed");
  }
  onGoing = false;
  StartRoutine(HandOver());
  const std::int32_t level = LSh::CurrentLevel();
  // The next butterfly is at least two levels away: with 21 as the last activation level and level
  // 20 reached, max(23, 22) gives 23.
  LS::Set(SKe::ButterflyActivationLevel, std::max(lastActivationLevel + 2, level + 2));
  lastActivationLevel = LS::Get(SKe::ButterflyActivationLevel);
}

engine::Routine ButterflyGiftService::HandOver() {
  if (engine::RectTransform* box = wrapper.Get()) {
    engine::Ref<ButterflyGiftService> self(this);
    engine::Tweens::Scale(*box, 0.f, 0.5f)->OnComplete([self] {
      if (ButterflyGiftService* service = self.Get())
        if (engine::GameObject* present = service->gift.Get()) engine::Destroy(present);
    });
  }
  // The popup opens on the next frame and does not wait for the half-second shrink.
  co_await engine::NextFrame();
  if (UINavigation* navigation = Navigation()) {
    try {
      navigation->OpenPopup<ButterflyGiftView>();
    } catch (...) {
      // A popup that fails to open is reported, and the payout stands.
      DescriptiveError::Log(std::current_exception(), "ButterflyGiftService.GiveRewards");
    }
  }
}
