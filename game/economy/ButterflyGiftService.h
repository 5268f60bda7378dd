#pragma once
// The butterfly's timed present: a gift placed on the menu with a minutes-and-seconds countdown that
// pokes once it has run out; a tap then pays the gift's gold and opens the reward popup. The service
// also keeps the level from which the next butterfly may come and chooses each countdown's length
// (10 s for the first gift and again six hours after the last short one, then 310 s, then 5 to 7
// minutes). The countdown runs on engine time and is not stored: a restart drops a running gift.
// Main thread only.
#include <cstdint>
#include <string>

#include "engine/fx/Animator.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/RoutineHandle.h"
#include "engine/ui/Text.h"
#include "game/core/BrindleSingleton.h"

class ButterflyGiftService : public BrindleSingleton<ButterflyGiftService> {
 public:
  ButterflyGiftService() = default;
  ButterflyGiftService(const ButterflyGiftService&) = default;

  // The tag of every placed gift.
  static constexpr const char* GiftTag = "ButterflyGift";

  // Scene data: the gift's container, the gift's template, where the gift goes, the countdown's bar
  // and text, and the blast effect (scene content only).
  engine::Ref<engine::RectTransform> wrapper;
  engine::Ref<engine::GameObject> giftTemplateButterfly;
  engine::Ref<engine::RectTransform> giftPosition;
  engine::Ref<engine::RectTransform> timer;
  engine::Ref<engine::Text> giftTimerText;
  engine::Ref<engine::GameObject> blastAnimation;

  // Runtime state.
  engine::Ref<engine::GameObject> gift;
  engine::Ref<engine::Animator> collectButterflyGiftAnimator;
  float start = 0;  // engine time in seconds when the countdown began
  std::int32_t waitDuration = 0;
  bool onGoing = false;
  bool giftEarned = false;
  std::int32_t lastActivationLevel = 0;

  // Places a gift and starts its countdown.
  void StartGiftTimer();
  // Once the countdown has ended: pays the gift, removes it, opens the reward popup and moves the
  // activation level on. Before that, and after it, nothing.
  void GiveRewards();
  // No countdown runs and the stored level has reached the activation level.
  bool SouldActivateButterfly() const;
  // The next countdown's length in seconds, stored for the choice after it.
  std::int32_t GetGiftDuration();
  // "MM:SS" of the time left: whole minutes cut, seconds rounded (halves to even) modulo 60.
  std::string GetRemainingTimeAsText() const;
  static std::string RemainingTimeText(double secondsLeft);

 protected:
  void Start() override;
  void VisitRefs(engine::RefVisitor& v) override {
    BrindleSingleton::VisitRefs(v);
    v(wrapper, giftTemplateButterfly, giftPosition, timer, giftTimerText, blastAnimation, gift,
      collectButterflyGiftAnimator);
  }

 private:
  engine::Routine Countdown();
  engine::Routine HandOver();
  void WriteTimerText(const std::string& value);

  engine::RoutineHandle countdown;
};
