#pragma once
// Draws the selection line from letter to letter in selection order and on to the drag point, with
// a circle at its end, in the selected-letter colour of the level's location. The line vanishes
// while gameplay is locked or the level is finished.
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Vector2.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FilledCircle.h"
#include "engine/ui/Polyline.h"
#include "game/gameplay/GameplayObject.h"

class LineManager : public GameplayObject<LineManager> {
 public:
  LineManager() = default;
  LineManager(const LineManager&) = default;

  // Scene data.
  engine::Ref<engine::Polyline> lineRenderer;
  engine::Ref<engine::FilledCircle> lineEnd;
  engine::Ref<engine::RectTransform> canvasTransform;
  engine::Ref<engine::Canvas> canvas;

  // Canvas points (from the screen's lower-left corner); an empty list hides the line.
  void SetLines(const std::vector<engine::Vector2>& points);
  // The canvas position of a world point.
  engine::Vector2 CanvasPoint(engine::Vector2 worldPoint) const;

 protected:
  void Start() override;
  void LateUpdate() override;
  void VisitRefs(engine::RefVisitor& v) override {
    GameplayObject::VisitRefs(v);
    v(lineRenderer, lineEnd, canvasTransform, canvas);
  }

 private:
  bool empty = false;
  std::vector<engine::Vector2> points;
};
