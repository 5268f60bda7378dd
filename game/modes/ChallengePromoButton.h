#pragma once
// The gameplay screen's button that advertises the current daily challenge or the next expedition
// during single play, opening the promotion popup. Its event goes out once per showing: when the
// level ends, or when the popup starts the challenge. The power-up button manager keeps it off.
#include <cstdint>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RoutineHandle.h"
#include "game/gameplay/powerups/GameplayActionButton.h"

class ChallengePromoButton : public GameplayActionButton<ChallengePromoButton> {
 public:
  ChallengePromoButton() = default;
  ChallengePromoButton(const ChallengePromoButton&) = default;

  // Scene data.
  engine::Ref<engine::GameObject> expeditionPicture, dailyPicture;

  bool sendEvent = false;
  bool popupOpened = false;
  bool challengeStarted = false;
  bool isExpedition = false;
  std::int32_t shownLevel = 0;

  // On: a new showing (its flags reset) of the kind the rule chose, at the current level.
  void SetEnabled(bool on) override;
  // Opens the popup drawn for the chosen kind over the locked board.
  void Act() override;
  // Sends this showing's event once; later calls do nothing until the button is switched on again.
  void FlushEvent(bool started);
  // After the board is in place: a shake after 5 s and every 15 s while the button is on. A new
  // level's call replaces the last one's shaking rather than adding to it.
  void StartShaking();

  static constexpr float kFirstShakeSeconds = 5.f;
  static constexpr float kShakeEverySeconds = 15.f;

 protected:
  void VisitRefs(engine::RefVisitor& v) override {
    GameplayActionButton::VisitRefs(v);
    v(expeditionPicture, dailyPicture);
  }

 private:
  engine::Routine Shake();
  engine::RoutineHandle shaking;
};
