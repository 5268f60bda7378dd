#pragma once
// The board: one row per row of the puzzle and one square cell per cell in use, all of one size
// fitted to the space between two anchors and the layout's width; the saved progress of a
// single-play level restored onto it; letter tiles put into cells, flying from the word preview or
// popping up in place; and the last-word sweep when one slot is left.
#include <vector>

#include "engine/core/Vector2Int.h"
#include "engine/render/Color.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Vector2.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/gameplay/GameplayObject.h"

class CrosswordBoxView;
class CrosswordLetterView;

class CrosswordView : public GameplayObject<CrosswordView> {
 public:
  CrosswordView() = default;
  CrosswordView(const CrosswordView&) = default;

  // Scene data.
  engine::Ref<engine::RectTransform> target;
  engine::Ref<engine::VerticalLayoutGroup> verticalLayout;
  engine::Ref<engine::HorizontalLayoutGroup> crosswordLineTemplate;
  engine::Ref<CrosswordLetterView> crosswordLetterTemplate;
  engine::Ref<CrosswordBoxView> crosswordBoxTemplate;
  engine::Ref<engine::RectTransform> topAnchor;
  engine::Ref<engine::RectTransform> bottomAnchor;

  float letterSize = 0.f;
  std::vector<engine::Ref<CrosswordBoxView>> crosswordBoxViews;
  std::vector<engine::Ref<CrosswordLetterView>> crosswordLetterViews;
  float height = 0.f;
  engine::Ref<engine::HorizontalLayoutGroup> line;
  // The number of found bonus words the last restore told the bonus-words button.
  int restoredBonusWordCount = 0;

  void Initialize(GameBroker* broker) override;
  void Create();
  void ApplyProgress();
  CrosswordBoxView* CreateCrosswordLetter(char32_t letter, engine::Vector2Int position, engine::Color color,
                                          engine::Vector2 startPoint, bool shouldDraw, bool isSecret);
  void LastWord();
  void UpdateViewHeight();
  void ComputeLetterSize();
  void NotifyBroker();

  // The side of a cell for a board area and grid, at most kMaxLetterSize.
  static float LetterSizeFor(float width, float height, int columns, int rows);
  static constexpr float kMaxLetterSize = 240.f;
  // A tile's font size in a cell of that side: the template's size, shrunk in small cells (the
  // challenge's board leaves less room) so the letter stays inside its cell.
  static float LetterFontFor(float cell, float templateFont);
  static constexpr float kLetterFontToCell = 0.6f;
  static constexpr float kMargin = 20.f;
  static constexpr float kFlySeconds = 0.3f;
  // A preview letter's size, which a flying tile starts at.
  static constexpr float kPreviewLetterWidth = 60.f;
  static constexpr float kPreviewLetterHeight = 100.f;

 protected:
  void VisitRefs(engine::RefVisitor& v) override {
    GameplayObject::VisitRefs(v);
    v(target, verticalLayout, crosswordLineTemplate, crosswordLetterTemplate, crosswordBoxTemplate, topAnchor,
      bottomAnchor, crosswordBoxViews, crosswordLetterViews, line);
  }

 private:
  void ClearBoard();
  void CreateCrossWordBoxes();
  engine::Routine LastWordRoutine();
};
