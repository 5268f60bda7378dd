/*
 * Polls the safe area each frame and moves only the panel's upper anchor when the area changes.
 */
#include "game/core/SafeAreaMin.h"

#include "engine/render/Screen.h"
#include "game/core/SafeAreaAnchors.h"

void SafeAreaMin::VisitRefs(engine::RefVisitor& visitor) {
  engine::Behaviour::VisitRefs(visitor);
  visitor(Panel);
}

void SafeAreaMin::Awake() {
  Panel = &transform();
  Refresh();
}

void SafeAreaMin::Update() { Refresh(); }

void SafeAreaMin::Refresh() {
  const engine::Rect area = engine::Screen::safeArea();
  // LastSafeArea starts at zero, so an all-zero area counts as unchanged and the scene's anchors
  // stay.
  if (SafeAreaAnchors::Differs(area, LastSafeArea)) ApplySafeArea(area);
}

void SafeAreaMin::ApplySafeArea(const engine::Rect& area) {
  LastSafeArea = area;
  const auto anchors = SafeAreaAnchors::Of(area);
  if (!anchors || !Panel) return;
  Panel->SetAnchorMax(anchors->max);
}
