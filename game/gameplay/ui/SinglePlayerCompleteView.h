#pragma once
// The single-play result panel: the end of the main road. It counts the played level for the daily
// quest, moves the stored level on and stores the level's brilliance (the length of its longest slot)
// in the same step, shows the brilliance being collected, an interstitial, and returns to the main menu.
#include <string_view>

#include "engine/scene/Routine.h"
#include "game/core/PopupView.h"
#include "game/gameplay/ui/ICompleteView.h"

class SinglePlayerCompleteView : public PopupView<SinglePlayerCompleteView>, public ICompleteView {
 public:
  static constexpr std::string_view ViewName = "SinglePlayerCompleteView";

  SinglePlayerCompleteView() = default;
  SinglePlayerCompleteView(const SinglePlayerCompleteView&) = default;

  void Animate() override;
  void ShutDown() override;
  // Plays the close sound and changes nothing.
  void OnBackClick() override;

  // The brilliance of the running level: the longest slot of its slot level; 0 without one.
  static int LevelBrilliance();

  static constexpr float kCollectDelaySeconds = 3.f;
  static constexpr float kLogoDelaySeconds = 1.f;
  static constexpr float kAdDelaySeconds = 1.4f;
  static constexpr float kNextBufferSeconds = 0.5f;

 protected:
  void OnEnable() override;

 private:
  engine::Routine LevelFinishedRoutine();
  void ShowNextButtonBuffered(float buffer);
};
