/*
 * Builds an image's triangles as a plain quad, a nine-part sliced grid or a partial fill.
 * PopulateMesh first settles the texture, the sprite's UV rectangle and the aspect-corrected
 * drawing rectangle, then takes one of those paths. Partial fills map their cut edges through
 * UvAt, so a fill uncovers the picture without squeezing it. The radial methods differ only in
 * centre, start angle and sweep, and share RadialFill.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/render/ShapeMesh.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UiMath.h"

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Maps a point of `r` to the matching point of `uv`.
PointF UvAt(const RectF& r, const RectF& uv, PointF p) {
  // A rectangle without width or height maps to the start of the UV range instead of dividing by
  // zero.
  const float tx = r.width != 0.f ? (p.x - r.x) / r.width : 0.f;
  const float ty = r.height != 0.f ? (p.y - r.y) / r.height : 0.f;
  return PointF{uv.x + uv.width * tx, uv.y + uv.height * ty};
}

// Distance from `p` (inside r) along `dir` to the edge of `r`.
float ExitDistance(const RectF& r, PointF p, PointF dir) {
  // Each side the direction faces gives a distance, and the smallest is the side reached first.
  // Directions almost parallel to an axis skip that pair of sides, which avoids dividing by nearly
  // zero.
  float t = 1e30f;
  if (dir.x > 1e-6f) t = std::min(t, (r.xMax() - p.x) / dir.x);
  if (dir.x < -1e-6f) t = std::min(t, (r.x - p.x) / dir.x);
  if (dir.y > 1e-6f) t = std::min(t, (r.yMax() - p.y) / dir.y);
  if (dir.y < -1e-6f) t = std::min(t, (r.y - p.y) / dir.y);
  return t < 1e29f ? std::max(0.f, t) : 0.f;
}

// A fan from `centre` over the part of `r` swept from `start` by `sweep` degrees (negative:
// clockwise). Corner directions are included so the edges stay straight.
void RadialFill(Mesh& mesh, const RectF& r, const RectF& uv, PointF centre, float start, float sweep, Color32 c) {
  if (std::abs(sweep) < 1e-4f) return;
  std::vector<float> angles;
  // Steps span at most 15 degrees, so a sweep of 100 uses 7.
  const int steps = std::max(2, static_cast<int>(std::ceil(std::abs(sweep) / 15.f)));
  for (int i = 0; i <= steps; ++i) angles.push_back(start + sweep * static_cast<float>(i) / static_cast<float>(steps));
  const PointF corners[4] = {{r.x, r.y}, {r.xMax(), r.y}, {r.xMax(), r.yMax()}, {r.x, r.yMax()}};
  const float lo = std::min(start, start + sweep), hi = std::max(start, start + sweep);
  for (const PointF& k : corners) {
    const float dx = k.x - centre.x, dy = k.y - centre.y;
    // A corner that is the fan's own centre, as in a quarter fill, has no direction.
    if (std::abs(dx) < 1e-5f && std::abs(dy) < 1e-5f) continue;
    float a = std::atan2(dy, dx) * 180.f / kPi;
    // atan2 answers within -180 to 180, but a sweep may run outside that, for example from -90 to
    // -270. Whole turns bring the corner into the sweep's range: 153 becomes -207. The strict
    // comparison leaves out corners lying on either end, which are already in the list.
    for (float shift : {-720.f, -360.f, 0.f, 360.f, 720.f}) {
      if (a + shift > lo && a + shift < hi) angles.push_back(a + shift);
    }
  }
  // Puts the corners between the steps, and makes the triangles wind the same way for both fill
  // directions.
  std::sort(angles.begin(), angles.end());
  const PointF cuv = UvAt(r, uv, centre);
  const int ci = mesh.AddVertex(centre.x, centre.y, c, cuv.x, cuv.y);
  int prev = -1;
  for (float a : angles) {
    const PointF dir{std::cos(a * kPi / 180.f), std::sin(a * kPi / 180.f)};
    const float t = ExitDistance(r, centre, dir);
    const PointF p{centre.x + dir.x * t, centre.y + dir.y * t};
    const PointF puv = UvAt(r, uv, p);
    const int vi = mesh.AddVertex(p.x, p.y, c, puv.x, puv.y);
    if (prev >= 0) mesh.AddTriangle(ci, prev, vi);
    prev = vi;
  }
}

}  // namespace

void Image::SetFillAmount(float a) { fillAmount_ = std::clamp(a, 0.f, 1.f); }

float Image::SpriteScale() const {
  // Sprite pixels per local unit, with 100 pixels per unit as the neutral value: a sprite 200
  // pixels wide at 200 has scale 2 and prefers a width of 100.
  const float ppu = sprite_ ? sprite_->pixelsPerUnit() : 100.f;
  return ppu / 100.f * ppuMultiplier_;
}

float Image::preferredWidth() const { return sprite_ ? sprite_->rect().width / SpriteScale() : 0.f; }
float Image::preferredHeight() const { return sprite_ ? sprite_->rect().height / SpriteScale() : 0.f; }

void Image::SetNativeSize() {
  if (!sprite_) return;
  transform().SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, preferredWidth());
  transform().SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, preferredHeight());
}

void Image::PopulateMesh(Mesh& mesh, std::shared_ptr<Texture>& texture, const GraphicContext& ctx) {
  RectF r = ToRectF(transform().rect());
  texture = sprite_ ? sprite_->texture() : nullptr;
  const RectF uv = sprite_ ? sprite_->uvRect() : RectF{0, 0, 1, 1};
  const Color32 c = ctx.tint.ToColor32();

  if (preserveAspect_ && sprite_ && type_ != Type::Sliced && sprite_->rect().height > 0.f && r.height > 0.f) {
    const float spriteAspect = sprite_->rect().width / sprite_->rect().height;
    const Vector2 pivot = transform().pivot();
    // The pivot decides how the freed room is split: a square sprite in a 200 by 100 rectangle is
    // drawn 100 wide, moved right by 50 at pivot 0.5. Only the local copy of the rectangle
    // changes, not the transform.
    if (r.width / r.height > spriteAspect) {
      const float w = r.height * spriteAspect;
      r.x += (r.width - w) * pivot.x;
      r.width = w;
    } else {
      const float h = r.width / spriteAspect;
      r.y += (r.height - h) * pivot.y;
      r.height = h;
    }
  }

  // A sliced image without borders goes on to the plain quad below.
  if (type_ == Type::Sliced && sprite_ && !sprite_->border().IsZero()) {
    const Border b = sprite_->border();
    const float s = SpriteScale();
    float bl = b.left / s, br = b.right / s, bb = b.bottom / s, bt = b.top / s;
    // Borders wider than the rectangle shrink together.
    if (bl + br > r.width && bl + br > 0.f) {
      // Borders of 30 and 10 in a width of 20 become 15 and 5, leaving the middle column with no
      // width.
      const float k = r.width / (bl + br);
      bl *= k;
      br *= k;
    }
    if (bb + bt > r.height && bb + bt > 0.f) {
      const float k = r.height / (bb + bt);
      bb *= k;
      bt *= k;
    }
    const float tw = static_cast<float>(std::max(1, sprite_->texture()->width()));
    const float th = static_cast<float>(std::max(1, sprite_->texture()->height()));
    const float xs[4] = {r.x, r.x + bl, r.xMax() - br, r.xMax()};
    const float ys[4] = {r.y, r.y + bb, r.yMax() - bt, r.yMax()};
    // UVs use the full border in texture pixels, even when the drawn border was scaled or shrunk,
    // so corners are scaled and not cropped.
    const float us[4] = {uv.x, uv.x + b.left / tw, uv.xMax() - b.right / tw, uv.xMax()};
    const float vs[4] = {uv.y, uv.y + b.bottom / th, uv.yMax() - b.top / th, uv.yMax()};
    // Indices start from the vertices already in the mesh. Rows hold four vertices, so i + 4 is
    // the one directly above i.
    const int base = static_cast<int>(mesh.vertices.size());
    for (int y = 0; y < 4; ++y)
      for (int x = 0; x < 4; ++x) mesh.AddVertex(xs[x], ys[y], c, us[x], vs[y]);
    for (int y = 0; y < 3; ++y)
      for (int x = 0; x < 3; ++x) {
        if (x == 1 && y == 1 && !fillCenter_) continue;
        const int i = base + y * 4 + x;
        mesh.AddQuad(i, i + 1, i + 5, i + 4);
      }
    return;
  }

  // A completely filled image needs no cutting, so it shares the plain quad.
  if (type_ != Type::Filled || fillAmount_ >= 1.f) {
    AppendQuad(mesh, r, uv, ctx.tint);
    return;
  }
  const float amount = fillAmount_;
  if (amount <= 0.f) return;
  switch (fillMethod_) {
    case FillMethod::Horizontal: {
      RectF part = r;
      // At 0.25 a width of 200 leaves 50, kept at the left or, for the right origin, moved to end
      // at xMax.
      part.width = r.width * amount;
      if (fillOrigin_ == OriginHorizontal::Right) part.x = r.xMax() - part.width;
      const PointF a = UvAt(r, uv, {part.x, part.y}), b = UvAt(r, uv, {part.xMax(), part.yMax()});
      AppendQuad(mesh, part, RectF{a.x, a.y, b.x - a.x, b.y - a.y}, ctx.tint);
      break;
    }
    case FillMethod::Vertical: {
      RectF part = r;
      part.height = r.height * amount;
      if (fillOrigin_ == OriginVertical::Top) part.y = r.yMax() - part.height;
      const PointF a = UvAt(r, uv, {part.x, part.y}), b = UvAt(r, uv, {part.xMax(), part.yMax()});
      AppendQuad(mesh, part, RectF{a.x, a.y, b.x - a.x, b.y - a.y}, ctx.tint);
      break;
    }
    case FillMethod::Radial90: {
      const PointF corners[4] = {{r.x, r.y}, {r.x, r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.y}};
      // Angles where a clockwise quarter begins, in the order of the corners above.
      // Counter-clockwise begins at the other side, 90 degrees lower: half a fill at the lower
      // left runs from 90 to 45, or from 0 to 45.
      const float cwStart[4] = {90.f, 0.f, -90.f, 180.f};
      const int o = std::clamp(fillOrigin_, 0, 3);
      const float sweep = 90.f * amount;
      const float start = fillClockwise_ ? cwStart[o] : cwStart[o] - 90.f;
      RadialFill(mesh, r, uv, corners[o], start, fillClockwise_ ? -sweep : sweep, c);
      break;
    }
    case FillMethod::Radial180: {
      const PointF edges[4] = {{r.x + r.width / 2, r.y}, {r.x, r.y + r.height / 2}, {r.x + r.width / 2, r.yMax()},
                               {r.xMax(), r.y + r.height / 2}};
      // The same scheme for half turns around the middle of a side: from the bottom, clockwise
      // runs from 180 towards 0 and counter-clockwise from 0 towards 180.
      const float cwStart[4] = {180.f, 90.f, 0.f, -90.f};
      const int o = std::clamp(fillOrigin_, 0, 3);
      const float sweep = 180.f * amount;
      const float start = fillClockwise_ ? cwStart[o] : cwStart[o] - 180.f;
      RadialFill(mesh, r, uv, edges[o], start, fillClockwise_ ? -sweep : sweep, c);
      break;
    }
    case FillMethod::Radial360: {
      // Both directions share a start here, since a full turn ends where it began. The order is
      // bottom, right, top, left.
      const float starts[4] = {-90.f, 0.f, 90.f, 180.f};
      const int o = std::clamp(fillOrigin_, 0, 3);
      const float sweep = 360.f * amount;
      RadialFill(mesh, r, uv, PointF{r.x + r.width / 2, r.y + r.height / 2}, starts[o], fillClockwise_ ? -sweep : sweep, c);
      break;
    }
  }
}

}  // namespace engine
