#pragma once
// The fixed guide line of the first-level tutorial: through the points of a word's letters, with a
// circle at its end; an empty list hides it.
#include <vector>

#include "engine/scene/Ref.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Vector2.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/FilledCircle.h"
#include "engine/ui/Polyline.h"
#include "game/core/BrindleBehaviour.h"

class DashedLineManager : public BrindleBehaviour {
 public:
  DashedLineManager() = default;
  DashedLineManager(const DashedLineManager&) = default;

  // Scene data.
  engine::Ref<engine::Polyline> lineRenderer;
  engine::Ref<engine::FilledCircle> lineEnd;
  engine::Ref<engine::RectTransform> canvasTransform;
  engine::Ref<engine::Canvas> canvas;

  void SetLines(const std::vector<engine::Vector2>& points);
  engine::Vector2 CanvasPoint(engine::Vector2 worldPoint) const;

 protected:
  void OnEnable() override;
  void VisitRefs(engine::RefVisitor& v) override {
    BrindleBehaviour::VisitRefs(v);
    v(lineRenderer, lineEnd, canvasTransform, canvas);
  }
};
