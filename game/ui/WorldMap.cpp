/*
 * Plays the flight between two map pins by moving the content under a fixed view. Setup must come
 * first: it resolves the regions and pins that MoveRoutine needs. MoveRoutine stores the start and
 * target positions, lets DrawLine compute the arc and start DrawLineAnim, then tweens the scale
 * and the content. DrawLineAnim never drives the movement; it reads the content's position and
 * reveals as much of the arc as has been flown. Disabling the map stops both routines.
 */
#include "game/ui/WorldMap.h"

#include <cmath>
#include <numbers>

#include "engine/scene/Waits.h"
#include "engine/tween/Tweens.h"
#include "game/ads/AdsService.h"
#include "game/core/UINavigation.h"
#include "game/ui/MenuDisplayUtility.h"

using engine::Vector2;

namespace {
constexpr float kStepSeconds = 0.1f;

// The content moves opposite to the pin: a pin at (120, -40) puts the content at (-120, 40).
Vector2 Centring(const engine::RectTransform& pin) { return -pin.localPosition(); }
}  // namespace

int WorldMap::SegmentCount(float distance) {
  // nearbyint rounds halves to even under the default rounding mode.
  const long count = std::lround(std::nearbyint(distance * 0.02f));
  return count < 1 ? 1 : static_cast<int>(count);
}

Vector2 WorldMap::SampleParabola(Vector2 start, Vector2 end, float height, float t) {
  // The bulge follows a sine, not a parabola: nothing at t = 0 and t = 1, the full height at t =
  // 0.5.
  const float rise = std::sin(std::numbers::pi_v<float> * t) * height;
  const Vector2 base = start + (end - start) * t;
  // For a level line the vector u below shrinks to zero and would give no direction, so the rise
  // goes straight up here.
  if (std::fabs(start.y - end.y) < 0.1f) return {base.x, base.y + rise};
  // In the map's plane the cross products of the line with its level projection and back give the
  // line's perpendicular, turned to the upper side.
  const Vector2 v = end - start;
  // For v = (3, 4) this is (48, -36), flipped to (-48, 36) because the line climbs. Its length is
  // 60, so a rise of 10 shifts the point by (-8, 6), at right angles to the line.
  Vector2 u{v.x * v.y * v.y, -v.x * v.x * v.y};
  if (end.y > start.y) u = -u;
  const float length = u.magnitude();
  // A vertical line has v.x = 0 and so u = 0; returning here avoids the division by zero.
  if (length <= 1e-5f) return base;
  return base + u * (rise / length);
}

// Matches the name of the region's game object. Empty entries are skipped, and the first of
// several equal names wins.
MapLocation* WorldMap::Region(const std::string& name) const {
  for (const auto& region : regions)
    if (region && region->gameObject().name() == name) return region.Get();
  return nullptr;
}

void WorldMap::Draw() {
  if (lineRenderer) {
    lineRenderer->ClearPoints();
    lineRenderer->SetDrawCount(0);
  }
  for (const auto& region : regions) {
    if (!region) continue;
    region->gameObject().SetActive(false);
    if (region->LocationPin) region->LocationPin->gameObject().SetActive(false);
  }
}

bool WorldMap::Setup(const std::string& from, const std::string& to) {
  // Everything from an earlier flight is hidden first, so that just the two regions found below
  // light up.
  Draw();
  transform().SetLocalScale({defaultScale, defaultScale});
  if (alpha) engine::Tweens::Fade(*alpha, 1.f, 0.5f);
  f = Region(from);
  t = Region(to);
  fromTransform = f ? f->LocationPin : engine::Ref<engine::RectTransform>{};
  toTransfrom = t ? t->LocationPin : engine::Ref<engine::RectTransform>{};
  for (MapLocation* region : {f.Get(), t.Get()}) {
    if (!region) continue;
    region->gameObject().SetActive(true);
    if (region->LocationPin) region->LocationPin->gameObject().SetActive(true);
  }
  // Also false when a region exists but has no pin. A region that was found stays visible even
  // then.
  if (!fromTransform || !toTransfrom) return false;
  if (content) content->SetLocalPosition(Centring(*fromTransform));
  return true;
}

engine::Routine WorldMap::MoveRoutine() {
  if (!fromTransform || !toTransfrom || !content) co_return;
  // Both positions must be stored before DrawLine, because DrawLineAnim measures the progress of
  // the flight against them.
  targetPosition = Centring(*toTransfrom);
  startPosition = Centring(*fromTransform);
  DrawLine(*fromTransform, *toTransfrom);
  co_await engine::WaitForSeconds(0.5f);
  if (rect) {
    engine::Ref<engine::RectTransform> view = rect;
    const float settle = defaultScale;
    // Zooming out for about 1.5 s and back for 2.5 s fills the 4 s of the flight. The callback
    // holds its own reference and tests it, since the view may be gone by then.
    engine::Tweens::Scale(*rect, 0.75f, 1.49999f)->OnComplete([view, settle] {
      if (view) engine::Tweens::Scale(*view, settle, 2.5f);
    });
  }
  if (!content) co_return;
  engine::Tweens::LocalMove(*content, targetPosition, kFlightSeconds);
  co_await engine::WaitForSeconds(kFlightSeconds);
  if (content) engine::Tweens::LocalMove(*content, targetPosition, 1.f);
}

void WorldMap::DrawLine(const engine::RectTransform& from, const engine::RectTransform& to) {
  const Vector2 a = from.localPosition();
  const Vector2 b = to.localPosition();
  const float d = Vector2::Distance(a, b);
  const int count = SegmentCount(d);
  std::vector<Vector2> points;
  points.reserve(static_cast<std::size_t>(count) + 1);
  // One point more than segments, to include both ends: pins 200 apart give 4 segments, 5 points
  // and an arc 30 high.
  for (int i = 0; i < count + 1; ++i) points.push_back(SampleParabola(a, b, d * 0.15f, static_cast<float>(i) / count));
  StartRoutine(DrawLineAnim(std::move(points)));
}

// Takes the points by value, so they live in the routine itself and outlast DrawLine, which
// returns while the arc is still growing.
engine::Routine WorldMap::DrawLineAnim(std::vector<Vector2> points) {
  if (!lineRenderer) co_return;
  lineRenderer->SetPoints(points);
  lineRenderer->SetDrawCount(0);
  const float distance = Vector2::Distance(startPosition, targetPosition);
  const int total = static_cast<int>(points.size());
  while (lineRenderer && content) {
    const Vector2 at = content->localPosition();
    const Vector2 left = at - targetPosition;
    // Ends once the content has reached the target or the whole arc is drawn. The test for a zero
    // distance also guards the division below.
    if (left.x * left.x + left.y * left.y < 1e-10f || lineRenderer->drawCount() >= total || distance <= 0.f) break;
    const float share = Vector2::Distance(at, startPosition) / distance;
    // Rounding up shows a started piece at once: with 5 points and a quarter of the way flown,
    // 1.25 becomes 2.
    lineRenderer->SetDrawCount(std::max(0, static_cast<int>(std::ceil(share * total))));
    co_await engine::WaitForSeconds(kStepSeconds);
  }
  co_await engine::WaitForSeconds(kStepSeconds);
  if (lineRenderer) lineRenderer->SetDrawCount(-1);
}

void WorldMap::Close() {
  AdsService::ShowBannerAd(AdsPlacement::SinglePlayerBanner);
  auto closeTop = [] {
    if (UINavigation* navigation = UINavigation::FindInstance()) navigation->ClosePopup();
  };
  if (!alpha) {
    closeTop();
    return;
  }
  // The popup closes only when the fade has finished. The callback captures nothing of the map, so
  // it does not depend on the map still existing.
  engine::Tweens::Fade(*alpha, 0.f, 0.5f)->OnComplete(closeTop);
}

void WorldMap::OnEnable() {
  PopupView::OnEnable();
  MenuDisplayUtility::WorldMap();
  AdsService::HideBanners();
}

void WorldMap::OnDisable() {
  // Leaves the map transparent, so the fade in Setup starts from zero at the next opening.
  if (alpha) alpha->SetAlpha(0.f);
  StopAllRoutines();
  PopupView::OnDisable();
}
