#pragma once
// The grammar quiz's panel of the level-complete popup: shows the logo and hands back to the menu.
// It pays nothing.
#include <string_view>

#include "engine/scene/Routine.h"
#include "game/core/PopupView.h"
#include "game/gameplay/ui/ICompleteView.h"

class QuizCompleteView : public PopupView<QuizCompleteView>, public ICompleteView {
 public:
  static constexpr std::string_view ViewName = "QuizCompleteView";

  QuizCompleteView() = default;
  QuizCompleteView(const QuizCompleteView&) = default;

  void Animate() override;
  void ShutDown() override;
  // Plays the close sound and changes nothing.
  void OnBackClick() override;

  static constexpr float kLogoDelaySeconds = 0.1f;
  static constexpr float kEndDelaySeconds = 0.3f;

 protected:
  void OnEnable() override;
};
