/*
 * Turns the text and its settings into a layout, then into a raster, then into mesh quads. The
 * layout, the preferred sizes and the raster are cached and built only when asked for. Each cache
 * remembers the revision it was built from, and the setters raise the revision through Changed, so
 * a new setting that skips Changed would leave old results on show. Const getters write to the
 * caches as well.
 */
#include "engine/ui/Text.h"

#include <cmath>

#include "engine/scene/GameObject.h"

namespace engine {

Text::Text() {
  settings_.color = Color::white;  // runs without a colour tag take the graphic's colour
  SetColor(Color::FromRgb(0x323232));
}

void Text::SetText(std::string t) {
  if (t == text_) return;
  text_ = std::move(t);
  Changed();
}

// The default font is looked up on each call and not stored, so settings_.font stays null until
// one is set. Code that passes the settings on fills the font into a copy first.
std::shared_ptr<FontAsset> Text::font() const { return settings_.font ? settings_.font : FontAsset::Default(); }

void Text::SetFont(std::shared_ptr<FontAsset> f) {
  settings_.font = std::move(f);
  Changed();
}
void Text::SetFontSize(float size) {
  if (size == settings_.fontSize) return;
  settings_.fontSize = size;
  Changed();
}
void Text::SetFontStyle(FontStyle s) {
  settings_.fontStyle = s;
  Changed();
}
void Text::SetAlignment(TextAnchor a) {
  settings_.alignment = a;
  Changed();
}
void Text::SetHorizontalOverflow(HorizontalWrapMode m) {
  settings_.horizontalOverflow = m;
  Changed();
}
void Text::SetVerticalOverflow(VerticalWrapMode m) {
  settings_.verticalOverflow = m;
  Changed();
}
void Text::SetLineSpacing(float s) {
  settings_.lineSpacing = s;
  Changed();
}
void Text::SetSupportRichText(bool v) {
  if (v == settings_.richText) return;
  settings_.richText = v;
  Changed();
}

const TextLayoutResult& Text::layout() const {
  const Rect r = transform().rect();
  // Moving a label keeps its layout; resizing it or raising the revision rebuilds it. The revision
  // starts at 1 and the cache at 0, so the first call always builds.
  if (layout_.revision != revision_ || layout_.width != r.width || layout_.height != r.height) {
    TextSettings s = settings_;
    s.font = font();
    layout_.result = LayoutText(text_, s, r.width, r.height);
    layout_.revision = revision_;
    layout_.width = r.width;
    layout_.height = r.height;
  }
  return layout_.result;
}

float Text::preferredWidth() const {
  // Depends on the text and settings but not on the rectangle, so the revision alone is the key.
  if (preferredWidthRevision_ != revision_) {
    TextSettings s = settings_;
    s.font = font();
    preferredWidth_ = PreferredTextWidth(text_, s);
    preferredWidthRevision_ = revision_;
  }
  return preferredWidth_;
}

float Text::preferredHeight() const {
  const float width = transform().rect().width;
  if (preferredHeightRevision_ != revision_ || preferredHeightWidth_ != width) {
    TextSettings s = settings_;
    s.font = font();
    // Only wrapped text depends on the box width; otherwise 0 is passed.
    preferredHeight_ = PreferredTextHeight(text_, s, settings_.horizontalOverflow == HorizontalWrapMode::Wrap ? width : 0.f);
    preferredHeightRevision_ = revision_;
    preferredHeightWidth_ = width;
  }
  return preferredHeight_;
}

std::optional<std::string> Text::FindLinkAt(Vector2 worldPoint) const {
  const Vector2 local = transform().InverseTransformPoint(worldPoint);
  // For a box from y -50 to 50, a local y of 30 becomes 20 down from the top.
  const Rect r = transform().rect();
  // Layout boxes run down from the top-left corner.
  const float x = local.x - r.x, yDown = r.yMax() - local.y;
  for (const TextLinkInfo& link : layout().links) {
    // A link can own several boxes, and a hit in one of them is enough.
    for (const RectF& box : link.boxes) {
      if (box.Contains(x, yDown)) return link.id;
    }
  }
  return std::nullopt;
}

void Text::SetNativeSize() {
  // Width goes first, because the height of wrapped text is measured at the width just set.
  transform().SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, preferredWidth());
  transform().SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, preferredHeight());
}

void Text::PopulateMesh(Mesh& mesh, std::shared_ptr<Texture>& texture, const GraphicContext& ctx) {
  const TextLayoutResult& l = layout();
  const Rect r = transform().rect();
  // Drawn at whole pixel sizes of the output; cached until the text, its box or the scale change.
  const float scale = ctx.pixelsPerUnit;
  // The scale is part of the key because glyphs are drawn at output pixel size; the tolerance
  // avoids redrawing the text for tiny scale differences.
  if (raster_.revision != revision_ || raster_.width != r.width || raster_.height != r.height ||
      std::abs(raster_.scale - scale) > 1e-4f) {
    raster_.raster = RasterizeText(l, scale);
    raster_.revision = revision_;
    raster_.width = r.width;
    raster_.height = r.height;
    raster_.scale = scale;
  }
  texture = raster_.raster.texture;
  // With no texture there is nothing to sample, so the mesh gets no quads.
  if (!texture) return;
  for (const TextQuad& q : raster_.raster.quads) {
    // Tagged text keeps its own colour and takes only the tint's alpha: it fades with the label
    // but is not recoloured.
    Color c = q.colorTagged ? q.color * Color(1, 1, 1, ctx.tint.a) : ctx.tint;
    const Color32 c32 = c.ToColor32();
    // Layout boxes run down from the top-left corner; the mesh is y up from the pivot.
    const float x0 = r.x + q.box.x, x1 = x0 + q.box.width;
    // For a rectangle topping out at 50, a box at y 10 with height 20 spans 20 to 40.
    const float y1 = r.yMax() - q.box.y, y0 = y1 - q.box.height;
    // Texture v runs down here (0 at the top row); the canvas flips v, so give it upwards.
    const float u0 = q.uv.x, u1 = q.uv.xMax();
    // A glyph from 0.25 to 0.75 down the texture gets 0.75 at its top and 0.25 at its bottom.
    const float vTop = 1.f - q.uv.y, vBottom = 1.f - q.uv.yMax();
    // Only the first index is kept; AddQuad counts on the next three vertices following directly,
    // counter-clockwise from the bottom left.
    const int a = mesh.AddVertex(x0, y0, c32, u0, vBottom);
    mesh.AddVertex(x1, y0, c32, u1, vBottom);
    mesh.AddVertex(x1, y1, c32, u1, vTop);
    mesh.AddVertex(x0, y1, c32, u0, vTop);
    mesh.AddQuad(a, a + 1, a + 2, a + 3);
  }
}

}  // namespace engine
