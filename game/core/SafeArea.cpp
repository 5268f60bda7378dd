/*
 * Polls the screen's safe area each frame and moves both panel anchors when it differs from the
 * last one applied; the delayed routine applies it without that comparison.
 */
#include "game/core/SafeArea.h"

#include "engine/render/Screen.h"
#include "engine/scene/Waits.h"
#include "game/core/SafeAreaAnchors.h"

void SafeArea::VisitRefs(engine::RefVisitor& visitor) {
  engine::Behaviour::VisitRefs(visitor);
  visitor(Panel);
}

void SafeArea::Awake() {
  Panel = &transform();
  Refresh();
}

void SafeArea::OnEnable() { StartRoutine(ApplyAfterDelay()); }

void SafeArea::Update() { Refresh(); }

void SafeArea::Refresh() {
  const engine::Rect area = engine::Screen::safeArea();
  if (SafeAreaAnchors::Differs(area, LastSafeArea)) ApplySafeArea(area);
}

void SafeArea::ApplySafeArea(const engine::Rect& area) {
  // Stored even if no anchors can be computed, so Refresh does not try the same area again.
  LastSafeArea = area;
  const auto anchors = SafeAreaAnchors::Of(area);
  if (!anchors || !Panel) return;
  Panel->SetAnchors(anchors->min, anchors->max);
}

engine::Routine SafeArea::ApplyAfterDelay() {
  co_await engine::WaitForSeconds(0.3f);
  ApplySafeArea(engine::Screen::safeArea());
}
