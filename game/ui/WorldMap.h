#pragma once
// The world map shown when a level of a new country starts: the regions of the previous and of the
// new country light up with their pins, an arc grows from the old pin to the new one while the view
// zooms out and flies along it, and the view settles on the new country. Only the new-location
// sequence of the background layer sets it up, opens, moves and closes it. Main thread.
#include <string>
#include <vector>

#include "engine/scene/Vector2.h"
#include "engine/scene/Ref.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Polyline.h"
#include "game/core/PopupView.h"
#include "game/ui/MapLocation.h"

class WorldMap : public PopupView<WorldMap> {
 public:
  static constexpr std::string_view ViewName = "WorldMap";

  WorldMap() = default;
  WorldMap(const WorldMap&) = default;

  // Scene data: one region item per tour country; the scroll view (scaled during the flight) and
  // its content (moved to centre a pin); the whole map's alpha; the arc.
  std::vector<engine::Ref<MapLocation>> regions;
  engine::Ref<engine::RectTransform> rect;
  engine::Ref<engine::RectTransform> content;
  engine::Ref<engine::CanvasGroup> alpha;
  engine::Ref<engine::Polyline> lineRenderer;
  float defaultScale = 1.2f;

  engine::Ref<engine::RectTransform> fromTransform, toTransfrom;
  engine::Vector2 targetPosition{}, startPosition{};
  engine::Ref<MapLocation> f, t;

  // Prepares one flight from the country named `from` to the one named `to`: the two regions and
  // pins show, centred on the old pin. False when either region item is missing: there is no
  // flight to show then.
  bool Setup(const std::string& from, const std::string& to);
  // The flight; without a set-up it ends at once.
  engine::Routine MoveRoutine();
  // Fades out, then closes the top popup; the banner comes back at once.
  void Close();
  // Clears the arc and hides every region and pin.
  void Draw();
  void DrawLine(const engine::RectTransform& from, const engine::RectTransform& to);

  // The arc's number of segments for pins `distance` apart: d x 0.02 rounded half to even, and at
  // least one, so pins close together still get a line.
  static int SegmentCount(float distance);
  // The point at `t` (0..1) of the arc from `start` to `end` rising `height` at its middle, on the
  // upper side of the straight line; a vertical line gets no rise.
  static engine::Vector2 SampleParabola(engine::Vector2 start, engine::Vector2 end, float height, float t);

  static constexpr float kFlightSeconds = 4.f;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void VisitRefs(engine::RefVisitor& v) override {
    PopupView::VisitRefs(v);
    v(regions, rect, content, alpha, lineRenderer, fromTransform, toTransfrom, f, t);
  }

 private:
  engine::Routine DrawLineAnim(std::vector<engine::Vector2> points);
  MapLocation* Region(const std::string& name) const;
};
