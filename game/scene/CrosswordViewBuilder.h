#pragma once
// Scene data of the board: the board laid out inside its area (rows in a vertical layout, square
// rounded cells, letter tiles), its anchors and templates, and the word judge, the slot aligner and
// the board animation wired to it.
#include "engine/scene/GameObject.h"

class CrosswordDrawer;
class CrosswordView;
class SelectedWordView;
class SolutionManager;
class UltraPuzzleHelper;

namespace engine {
class RectTransform;
class Shape;
}  // namespace engine

class CrosswordViewBuilder {
 public:
  struct Managers {
    SolutionManager* solutionManager = nullptr;
    UltraPuzzleHelper* puzzleHelper = nullptr;
    CrosswordDrawer* drawer = nullptr;
  };

  // The board inside `area`, which it fills (anchors at the area's top and bottom edges).
  static CrosswordView* Build(engine::GameObject* area);
  // The judge, the aligner (switched off: the gameplay screen switches it on) and the drawer, as
  // children of `parent`. The drawer's wheel and buttons may be none.
  static Managers BuildManagers(engine::GameObject* parent, CrosswordView* board, SelectedWordView* preview,
                                engine::RectTransform* wheel, engine::Shape* wheelImage);

  static constexpr float kCellInset = 7.f;
};
