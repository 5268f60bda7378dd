#pragma once
// The wand: a press (an owned one, or gold) waves the wand over the board and reveals five random
// hidden cells at once (all of them when fewer are left), drawn again (at most three draws) while
// the draw would solve a whole word by itself. A press during the wave is ignored and not charged.
// Switched off at every level start. Main thread only.
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/scene/Ref.h"
#include "game/gameplay/powerups/GameplayActionButton.h"

class CrosswordBoxView;
class CrosswordPuzzle;

class Wand : public GameplayActionButton<Wand> {
 public:
  Wand() = default;
  Wand(const Wand&) = default;

  // Scene data.
  engine::Ref<engine::GameObject> animationTemplate;
  engine::Ref<engine::GameObject> animationRoot;
  bool animating = false;

  void SetEnabled(bool on) override;
  void Act() override;

  // Up to `count` of the hidden cells in random order, drawn again while they hold a whole word.
  static std::vector<CrosswordBoxView*> Draw(const std::vector<CrosswordBoxView*>& hidden, const CrosswordPuzzle& puzzle,
                                            int count);

  static constexpr int kCells = 5;
  static constexpr int kDraws = 3;
  static constexpr float kWaveSeconds = 1.5f;

 protected:
  void VisitRefs(engine::RefVisitor& v) override {
    GameplayActionButton<Wand>::VisitRefs(v);
    v(animationTemplate, animationRoot);
  }

 private:
  engine::Routine Animate(std::vector<engine::Ref<CrosswordBoxView>> cells);
};
