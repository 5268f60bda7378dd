#pragma once
// The scrolling list of a leaderboard popup: loads a board away from the main thread with a
// loading indicator, then draws up to 200 rows and pins the player's own row below the list.
//
// Each load runs on a thread of its own and hands its result over through a load state that the
// load and the list share: the load writes the result and its end under the state's lock, the list
// polls it each frame. A list that is disabled, or starts another load, lets go of the state, so a
// late result lands in a state nobody reads and never reaches a list or popup that moved on or is
// gone. Main thread, except for the load itself.
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/Task.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Routine.h"
#include "engine/ui/Button.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/BrindleBehaviour.h"
#include "game/services/LeaderBoardResult.h"
#include "game/services/PlayerScoreView.h"

class LeaderboardView : public BrindleBehaviour {
 public:
  using Getter = std::function<engine::Task<std::shared_ptr<LeaderBoardResult>>()>;
  static constexpr int kMaxRows = 200;
  static constexpr float kToastSeconds = 3.0f;

  LeaderboardView() = default;
  // A copy starts idle: no rows, no result, no load.
  LeaderboardView(const LeaderboardView& other)
      : BrindleBehaviour(other), myScoreView(other.myScoreView), scrollRect(other.scrollRect),
        contentSizeFitter(other.contentSizeFitter), contentTransform(other.contentTransform),
        rowTemplate(other.rowTemplate), loading(other.loading), userButton(other.userButton) {}

  // Scene data.
  engine::Ref<PlayerScoreView> myScoreView;
  engine::Ref<engine::ScrollRect> scrollRect;
  engine::Ref<engine::ContentSizeFitter> contentSizeFitter;
  engine::Ref<engine::RectTransform> contentTransform;
  engine::Ref<PlayerScoreView> rowTemplate;
  engine::Ref<engine::GameObject> loading;
  engine::Ref<engine::Button> userButton;

  // The drawn rows and the last result (none while loading or after a failed load).
  std::vector<engine::Ref<PlayerScoreView>> views;
  std::shared_ptr<LeaderBoardResult> leaderBoardResult;
  // True from the start of a load until its rows are drawn (or it ended without a result).
  bool drawing = false;
  // True while the current load runs.
  bool fetching() const;

  // Clears the rows, shows the indicator and starts a load with `getter`, which runs on the load's
  // thread and must touch no scene object.
  void StartLoading(Getter getter);
  // Draws the rows of `data` (the last result when none), numbered from `start` (1 when 0), and
  // pins the own row. With `redraw` the existing rows are filled again in place.
  void DrawTheBoard(bool redraw, std::shared_ptr<LeaderBoardResult> data, int start);
  // Once no drawing is under way and a result is there: redraws the rows in place when the
  // record's points reach the board's smallest, then shows the record in the own row.
  engine::Routine UpdateMyScore(Score score);

  void VisitRefs(engine::RefVisitor& v) override {
    BrindleBehaviour::VisitRefs(v);
    v(myScoreView, scrollRect, contentSizeFitter, contentTransform, rowTemplate, loading, userButton, views);
  }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  // What a load and the list share.
  struct LoadState {
    mutable std::mutex mutex;
    bool ended = false;
    std::shared_ptr<LeaderBoardResult> result;
  };

  static engine::Task<void> RunLoad(std::shared_ptr<LoadState> state, Getter getter);
  void BeginLoad();
  engine::Routine Drawing(std::shared_ptr<LoadState> state);
  void ClearRows();

  std::shared_ptr<LoadState> load;
  Getter getter;
  bool pendingStart = false;  // started while not enabled yet
  engine::EventHandle userHandle{};
  bool listeningUser = false;
};
