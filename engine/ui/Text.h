#pragma once
// A label: text in a font asset at a size and colour, aligned, wrapped and cut to its rectangle,
// with rich-text tags (colour, size, bold, italic, underline, links). After layout the line table of
// what is shown and the preferred sizes are available; the font can be exchanged at any time.
#include <memory>
#include <optional>
#include <string>

#include "engine/render/FontAsset.h"
#include "engine/render/TextLayout.h"
#include "engine/render/TextRaster.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

class Text : public Graphic, public ILayoutElement {
 public:
  Text();

  const std::string& text() const { return text_; }
  void SetText(std::string t);
  // The font (the default font when none was set).
  std::shared_ptr<FontAsset> font() const;
  void SetFont(std::shared_ptr<FontAsset> f);
  float fontSize() const { return settings_.fontSize; }
  void SetFontSize(float size);
  FontStyle fontStyle() const { return settings_.fontStyle; }
  void SetFontStyle(FontStyle s);
  TextAnchor alignment() const { return settings_.alignment; }
  void SetAlignment(TextAnchor a);
  HorizontalWrapMode horizontalOverflow() const { return settings_.horizontalOverflow; }
  void SetHorizontalOverflow(HorizontalWrapMode m);
  VerticalWrapMode verticalOverflow() const { return settings_.verticalOverflow; }
  void SetVerticalOverflow(VerticalWrapMode m);
  float lineSpacing() const { return settings_.lineSpacing; }
  void SetLineSpacing(float s);
  bool supportRichText() const { return settings_.richText; }
  void SetSupportRichText(bool v);

  // The layout at the current rectangle: the line table, character count, link boxes.
  const TextLayoutResult& layout() const;
  const std::vector<TextLineInfo>& lines() const { return layout().lines; }
  int lineCount() const { return static_cast<int>(layout().lines.size()); }
  int characterCount() const { return layout().characterCount; }
  // The link under a point in world units, if any.
  std::optional<std::string> FindLinkAt(Vector2 worldPoint) const;

  float preferredWidth() const override;
  float preferredHeight() const override;
  float minWidth() const override { return 0.f; }
  float minHeight() const override { return 0.f; }

  void PopulateMesh(Mesh& mesh, std::shared_ptr<Texture>& texture, const GraphicContext& ctx) override;
  void SetNativeSize() override;

 private:
  void Changed() { ++revision_; }

  std::string text_;
  TextSettings settings_;
  std::uint64_t revision_ = 1;

  // Caches (copies of a label rebuild them).
  struct LayoutCache {
    std::uint64_t revision = 0;
    float width = -1.f, height = -1.f;
    TextLayoutResult result;
  };
  mutable LayoutCache layout_;
  mutable std::uint64_t preferredWidthRevision_ = 0;
  mutable float preferredWidth_ = 0.f;
  mutable std::uint64_t preferredHeightRevision_ = 0;
  mutable float preferredHeightWidth_ = -1.f;
  mutable float preferredHeight_ = 0.f;
  struct RasterCache {
    std::uint64_t revision = 0;
    float width = -1.f, height = -1.f, scale = 0.f;
    TextRaster raster;
  };
  RasterCache raster_;
};

}  // namespace engine
