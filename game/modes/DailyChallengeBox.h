#pragma once
// The daily card of the challenge hub: the current morning or evening challenge with its countdown,
// the games won as lit stars, the gold it pays, and, once won, the month's wins toward the goal of
// forty. Its play button starts the challenge, through the intermission when its ad gate is open.
// Main thread only.
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RoutineHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/BrindleSingleton.h"
#include "game/core/ProgressAnimator.h"

class DailyChallengeBox : public BrindleSingleton<DailyChallengeBox> {
 public:
  DailyChallengeBox() = default;
  DailyChallengeBox(const DailyChallengeBox&) = default;

  // Scene data.
  engine::Ref<engine::GameObject> dayBg, nightBg, played, notPlayed;
  std::vector<engine::Ref<engine::Text>> timerTexts;
  engine::Ref<engine::Text> progressText, winsText, playButtonText, gemCountText, challengeName;
  std::vector<engine::Ref<engine::GameObject>> stars;
  engine::Ref<engine::Button> playButton;
  engine::Ref<ProgressAnimator> progressAnimator;

  void Draw();
  // The play button: nothing for a won challenge.
  void ChallengeGame();

  static constexpr int kMonthlyGoal = 40;
  static constexpr float kTimerStepSeconds = 0.2f;
  static constexpr float kBlinkStepSeconds = 0.1f;
  static constexpr int kBlinkWrites = 5;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void EnterApplication() override;
  void VisitRefs(engine::RefVisitor& v) override {
    BrindleSingleton::VisitRefs(v);
    v(dayBg, nightBg, played, notPlayed, timerTexts, progressText, winsText, playButtonText, gemCountText,
      challengeName, stars, playButton, progressAnimator);
  }

 private:
  engine::Routine Countdown();
  engine::Routine BlinkWins(std::string text);
  engine::Routine ShowMonth();

  engine::EventHandle playHandle{};
  engine::RoutineHandle countdown, blink;
};
