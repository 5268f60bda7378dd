#pragma once
// The expedition carousel of the challenge hub, and the expedition records' rules. The carousel is
// rebuilt from storage each time the hub opens: one card per completed expedition and one for the
// next to play, paging left to right, opening on the next one. The rules turn a location of the
// expedition table into a challenge run (difficulty, games and ticket price rise with the number of
// completed expeditions) and name the expedition in progress. Main thread only.
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/content/Location.h"
#include "game/core/BrindleSingleton.h"
#include "game/core/HorizontalScrollSnapExt.h"
#include "game/modes/Expedition.h"
#include "game/storage/Challenge.h"

class ExpeditionCarousel : public BrindleSingleton<ExpeditionCarousel> {
 public:
  ExpeditionCarousel() = default;
  ExpeditionCarousel(const ExpeditionCarousel&) = default;

  // A new record of the location; progress and ticket carry over from `current` when it is the same
  // location.
  static Challenge CreateChallenge(const Location& location, const std::optional<std::vector<int>>& completed,
                                   const std::optional<Challenge>& current);
  // The stored expedition when it is still playable (not completed, no open ad gate), else a fresh
  // record of the first location not completed; none once every expedition is completed. A stored
  // record that is no longer playable is dropped with its ticket.
  static std::optional<Challenge> GetCurrentExpedition();

  // Raised with the page the player settled on.
  static engine::Event<int> OnPageChage;

  // Scene data.
  engine::Ref<engine::RectTransform> listTransform, content;
  engine::Ref<HorizontalScrollSnapExt> scrollSnap;
  engine::Ref<Expedition> expeditionTemplate;
  engine::Ref<engine::Button> nextButton, prevButton;
  engine::Ref<engine::Text> progressText;

  std::vector<engine::Ref<Expedition>> expeditions;
  int currenPage = 0;
  bool init = false;
  float start = 0.f;

  // Hooks the scroll view's events, once.
  void Init();
  // Paging events within the first second after the hub opened are stray touches of its opening.
  void OnSelectionChangeEnd(int page);
  void OnCurrentScreenChange(int page);
  // Empties the carousel.
  void Restart();
  // The frame routine that rebuilds the cards from storage.
  engine::Routine Draw();

  void Next();
  void Last();
  void ToPage(int index, bool click);
  void ToSlider();
  void Add(Expedition& card);
  void Wake() {}

  static constexpr float kIgnoreSeconds = 1.f;
  // The last cards are drawn at once, the others when paged near.
  static constexpr int kDrawnAtOnce = 3;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void VisitRefs(engine::RefVisitor& v) override {
    BrindleSingleton::VisitRefs(v);
    v(listTransform, content, scrollSnap, expeditionTemplate, nextButton, prevButton, progressText, expeditions);
  }

 private:
  void Select(int page);
  void DestroyCards();
};
