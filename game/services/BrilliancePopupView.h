#pragma once
// The brilliance leaderboard popup: three tabs (this week, this month, all time) over one list.
// Choosing a tab clears the list at once, moves the tab marker under the label and loads that
// board when the move ends; a tab chosen again before then cancels the earlier load's start. The
// popup keeps its tab between openings. Main thread.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Event.h"
#include "engine/render/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/Language.h"
#include "game/core/PopupView.h"
#include "game/services/LeaderBoardType.h"
#include "game/services/LeaderboardView.h"
#include "game/storage/Score.h"

class BrilliancePopupView : public PopupView<BrilliancePopupView> {
 public:
  static constexpr std::string_view ViewName = "BrilliancePopupView";
  static constexpr float kFadeInSeconds = 0.5f;
  static constexpr float kFadeOutSeconds = 0.1f;
  static constexpr float kTabMoveSeconds = 0.3f;

  BrilliancePopupView() = default;
  // A copy listens to its own buttons and runs its own marker move.
  BrilliancePopupView(const BrilliancePopupView& other)
      : PopupView(other), background(other.background), weeklyButton(other.weeklyButton),
        monthlyButton(other.monthlyButton), allTimeButton(other.allTimeButton), weeklyText(other.weeklyText),
        monthlyText(other.monthlyText), allTimeText(other.allTimeText), weeklyPos(other.weeklyPos),
        monthlyPos(other.monthlyPos), allTimePos(other.allTimePos), tab(other.tab),
        leaderBoardView(other.leaderBoardView), selectedColor(other.selectedColor),
        inactiveColor(other.inactiveColor), state(other.state) {}

  // Scene data.
  engine::Ref<engine::CanvasGroup> background;
  engine::Ref<engine::Button> weeklyButton, monthlyButton, allTimeButton;
  engine::Ref<engine::Text> weeklyText, monthlyText, allTimeText;
  engine::Ref<engine::RectTransform> weeklyPos, monthlyPos, allTimePos;
  engine::Ref<engine::Image> tab;
  engine::Ref<LeaderboardView> leaderBoardView;
  engine::Color selectedColor = engine::Color::FromBytes(0, 199, 242, 255);
  engine::Color inactiveColor = engine::Color::white;

  // The shown tab; kept while the popup lives.
  LeaderBoardType state = LeaderBoardType::BrillianceWeekly;
  // The inputs of the next load.
  std::string leaderboardId;
  Score myScore;
  std::int32_t userCount = 0;
  ::Language language = ::Language::EN;
  std::string userId;

  void ToState(LeaderBoardType newState);
  void Setup();
  void Reset();
  void OnBackClick() override;

  void VisitRefs(engine::RefVisitor& v) override {
    PopupView::VisitRefs(v);
    v(background, weeklyButton, monthlyButton, allTimeButton, weeklyText, monthlyText, allTimeText, weeklyPos,
      monthlyPos, allTimePos, tab, leaderBoardView);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Listening {
    engine::Ref<engine::Button> button;
    engine::EventHandle handle{};
  };
  std::vector<Listening> listening;
  std::shared_ptr<engine::Tween> tw;
};
