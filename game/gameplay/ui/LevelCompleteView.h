#pragma once
// The popup that ends a won level of any mode: it holds one result panel per mode, shows the panel
// of the running mode and lets it run its closing sequence. Back goes to that panel.
#include <string_view>
#include <utility>
#include <vector>

#include "engine/scene/Ref.h"
#include "game/core/PopupView.h"
#include "game/gameplay/GameMode.h"
#include "game/gameplay/ui/ICompleteView.h"
#include "game/gameplay/ui/SinglePlayerCompleteView.h"
#include "game/modes/ChallengeCompletedView.h"

class LevelCompleteView : public PopupView<LevelCompleteView> {
 public:
  static constexpr std::string_view ViewName = "LevelCompleteView";

  LevelCompleteView() = default;
  LevelCompleteView(const LevelCompleteView&) = default;

  // Scene data. The panels of the other modes join the list as those modes arrive.
  engine::Ref<SinglePlayerCompleteView> singlePlayerCompleteView;
  engine::Ref<ChallengeCompletedView> challengeCompletedView;
  // The panels of the other modes by their mode (the grammar quiz's, the mini game's).
  std::vector<std::pair<GameMode, engine::Ref<ICompleteView>>> modePanels;

  // The panel chosen at the last opening, or none.
  ICompleteView* Current() const { return current.Get(); }

  // Back goes to the showing panel, which keeps its sequence running.
  void OnBackClick() override;

  // Opens the popup through the navigator when it knows it, else by switching it on.
  static void Open();
  // Closes every popup, this one included.
  static void CloseAll();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void VisitRefs(engine::RefVisitor& v) override {
    PopupView::VisitRefs(v);
    v(singlePlayerCompleteView, challengeCompletedView, completeViews, current);
    for (auto& entry : modePanels) v(entry.second);
  }

 private:
  std::vector<engine::Ref<ICompleteView>> completeViews;
  engine::Ref<ICompleteView> current;
};
