/*
 * Turns label text into positioned, styled runs and a line table. ParseRichText splits the text
 * into styled runs, Tokenise cuts those into word, space and newline pieces, and LayoutText
 * measures the pieces and packs them greedily into lines. A second pass stacks the lines, cuts
 * those that don't fit, aligns them and merges neighbouring pieces into the final runs. Character
 * indices count code points of the parsed text and are carried from the pieces into the line
 * table. The two preferred-size functions run the same layout with changed settings, so their
 * answers agree with what is laid out.
 */
#include "engine/render/TextLayout.h"

#include <SDL_ttf.h>

#include <cmath>
#include <limits>

#include "engine/render/RichText.h"
#include "engine/render/Utf8.h"

namespace engine {
namespace {

// Words move to the next line as a whole, spaces wait for the word after them, and a newline ends
// the line without being stored in it.
enum class Kind { Word, Space, Newline };

// A stretch of one run, one font and one kind.
struct Piece {
  Kind kind = Kind::Word;
  // Index into the parsed runs, where size, style, colour and link are looked up.
  int run = 0;
  // Not owned: the primary font or one of its fallbacks.
  FontAsset* font = nullptr;
  std::string text;
  // Index in the whole text, newlines and spaces included.
  int firstChar = 0;
  int charCount = 0;
  float width = 0.f;
  // False on a piece that merely continues a word across a change of run or font; such pieces wrap
  // together with the one before.
  bool wordStart = false;  // first piece of a word
};

// Rounds to whole pixels and never goes below 1, so a size of 0.3 still asks for a 1-pixel font.
int PixelSize(float size) { return std::max(1, static_cast<int>(std::lround(size))); }

// Width of the text in one font and style; a font that is null or can't be opened at this size
// measures as 0.
float Measure(FontAsset* font, float size, int style, std::string_view text) {
  if (!font || text.empty()) return 0.f;
  TTF_Font* f = font->At(PixelSize(size), style);
  if (!f) return 0.f;
  int w = 0, h = 0;
  // SDL_ttf wants a null-terminated string, which a view into a larger text doesn't provide.
  const std::string s(text);
  if (TTF_SizeUTF8(f, s.c_str(), &w, &h) != 0) return 0.f;
  return static_cast<float>(w);
}

struct Metrics {
  float lineSkip = 0.f, ascent = 0.f, height = 0.f;
};

// Underline is masked out so that underlining a run doesn't shift its line. Without a usable font
// the values come from the size alone: size 40 gives a skip of 48 and an ascent of 36.
Metrics MetricsOf(FontAsset* font, float size, int style) {
  TTF_Font* f = font ? font->At(PixelSize(size), style & ~kStyleUnderline) : nullptr;
  if (!f) return Metrics{size * 1.2f, size * 0.9f, size * 1.2f};
  return Metrics{static_cast<float>(TTF_FontLineSkip(f)), static_cast<float>(TTF_FontAscent(f)),
                 static_cast<float>(TTF_FontHeight(f))};
}

// ASCII stays with the primary font without a lookup. Otherwise the first fallback holding the
// glyph wins, and if none has it the primary font is kept.
FontAsset* FontFor(FontAsset* primary, char32_t cp) {
  if (!primary || cp < 0x80 || primary->HasGlyph(cp)) return primary;
  for (const auto& fb : primary->fallbacks) {
    if (fb && fb->HasGlyph(cp)) return fb.get();
  }
  return primary;
}

int BaseStyle(FontStyle s) {
  switch (s) {
    case FontStyle::Bold: return kStyleBold;
    case FontStyle::Italic: return kStyleItalic;
    case FontStyle::BoldAndItalic: return kStyleBold | kStyleItalic;
    default: return kStyleNormal;
  }
}

// The word state is kept across runs, so a style change inside a word doesn't create a break.
// "ab<b>c</b> d" gives "ab" (word start), "c" (not a start), a space and "d" (start), with
// charCount 5.
std::vector<Piece> Tokenise(const RichTextParse& parsed, FontAsset* primary, int& charCount) {
  std::vector<Piece> pieces;
  int charIndex = 0;
  bool prevWasWord = false;
  for (int r = 0; r < static_cast<int>(parsed.runs.size()); ++r) {
    const std::string& t = parsed.runs[static_cast<std::size_t>(r)].text;
    for (std::size_t i = 0, len = 0; i < t.size(); i += len) {
      const char32_t cp = utf8::Decode(t, i, len);
      // U+3000 is the ideographic space. A no-break space isn't listed, so it stays part of its
      // word and no line breaks there.
      const Kind kind = cp == U'\n' ? Kind::Newline : (cp == U' ' || cp == U'\t' || cp == 0x3000) ? Kind::Space : Kind::Word;
      FontAsset* font = kind == Kind::Word ? FontFor(primary, cp) : primary;
      // CJK text breaks between any two characters.
      const bool breakable = cp >= 0x2E80 && kind == Kind::Word;
      // Newlines and breakable characters each open a new piece, so two newlines in a row stay two
      // line breaks.
      const bool extend = !pieces.empty() && pieces.back().run == r && pieces.back().kind == kind &&
                          pieces.back().font == font && kind != Kind::Newline && !breakable;
      if (!extend) {
        Piece p;
        p.kind = kind;
        p.run = r;
        p.font = font;
        p.firstChar = charIndex;
        p.wordStart = kind == Kind::Word && (!prevWasWord || breakable);
        pieces.push_back(std::move(p));
      }
      // A newline adds no text but is still counted, which keeps the character indices in step
      // with the parsed text.
      if (kind != Kind::Newline) pieces.back().text.append(t, i, len);
      pieces.back().charCount++;
      // A breakable character doesn't count as a word in progress, so a piece opened right after
      // it may start a new line.
      prevWasWord = kind == Kind::Word && !breakable;
      ++charIndex;
    }
  }
  charCount = charIndex;
  return pieces;
}

struct LineBuild {
  std::vector<Piece> pieces;
  float width = 0.f;
  int startChar = 0;
};

// Splits a word piece into pieces that each fit `maxWidth` (at least one character each).
std::vector<Piece> SplitByCharacters(const Piece& p, const RichTextRun& run, float available, float maxWidth) {
  std::vector<Piece> out;
  Piece cur = p;
  cur.text.clear();
  cur.charCount = 0;
  cur.width = 0.f;
  // The first part may use only what is left of the current line; later parts get a full line.
  float limit = available;
  for (std::size_t i = 0, len = 0; i < p.text.size(); i += len) {
    utf8::Decode(p.text, i, len);
    const std::string_view ch(p.text.data() + i, len);
    const float w = Measure(p.font, run.size, run.style, ch);
    // The count check lets a single character wider than the limit through, so no empty part is
    // made. With 30 left, a full width of 100 and characters 40 wide, the first part holds one
    // character and the next ones two.
    if (cur.charCount > 0 && cur.width + w > limit) {
      out.push_back(cur);
      cur.firstChar += cur.charCount;
      cur.text.clear();
      cur.charCount = 0;
      cur.width = 0.f;
      cur.wordStart = true;
      limit = maxWidth;
    }
    cur.text.append(ch);
    cur.charCount++;
    cur.width += w;
  }
  if (cur.charCount > 0) out.push_back(cur);
  return out;
}

}  // namespace

TextLayoutResult LayoutText(std::string_view text, const TextSettings& settings, float width, float height) {
  TextLayoutResult result;
  // Holds the font for the whole call, since the pieces keep plain pointers to it and its
  // fallbacks.
  std::shared_ptr<FontAsset> fontHolder = settings.font ? settings.font : FontAsset::Default();
  FontAsset* primary = fontHolder.get();
  const int baseStyle = BaseStyle(settings.fontStyle);
  const RichTextParse parsed = ParseRichText(text, settings.color, settings.fontSize, baseStyle, settings.richText);
  // The character count is taken here, before truncation, so it includes characters on lines that
  // are cut later.
  std::vector<Piece> pieces = Tokenise(parsed, primary, result.characterCount);
  for (Piece& p : pieces) {
    if (p.kind == Kind::Newline) continue;
    const RichTextRun& run = parsed.runs[static_cast<std::size_t>(p.run)];
    p.width = Measure(p.font, run.size, run.style, p.text);
  }

  // A width of zero or less also turns wrapping off.
  const bool wrap = settings.horizontalOverflow == HorizontalWrapMode::Wrap && width > 0.f;
  const float maxWidth = wrap ? width : std::numeric_limits<float>::infinity();
  // Absorbs rounding in the summed widths, so a line that fits exactly isn't wrapped.
  constexpr float kSlack = 0.01f;

  std::vector<LineBuild> lines(1);
  std::vector<Piece> spaces;  // spaces waiting for the next word on this line
  // Waiting spaces are dropped at a break, but their indices still fall in the range of the line
  // before.
  auto newLine = [&](int startChar) {
    lines.push_back(LineBuild{});
    lines.back().startChar = startChar;
    spaces.clear();
  };

  std::size_t i = 0;
  while (i < pieces.size()) {
    const Piece& p = pieces[i];
    if (p.kind == Kind::Newline) {
      // The newline itself belongs to the line it ends: "a\n\nb" gives lines starting at 0, 2 and
      // 3, the middle one without pieces.
      newLine(p.firstChar + 1);
      ++i;
      continue;
    }
    if (p.kind == Kind::Space) {
      spaces.push_back(p);
      ++i;
      continue;
    }
    // A word: this piece and the word pieces right after it.
    std::size_t end = i + 1;
    float wordWidth = p.width;
    while (end < pieces.size() && pieces[end].kind == Kind::Word && !pieces[end].wordStart) wordWidth += pieces[end++].width;
    float spaceWidth = 0.f;
    for (const Piece& s : spaces) spaceWidth += s.width;
    LineBuild* line = &lines.back();
    // A word on an empty line has nowhere better to go, so only a line with content is left. At
    // width 100, a line of 60 plus a space of 10 and a word of 35 makes 105, and the word moves
    // down.
    if (wrap && !line->pieces.empty() && line->width + spaceWidth + wordWidth > maxWidth + kSlack) {
      newLine(p.firstChar);
      // Adding a line may have moved the vector's storage, so the pointer is taken again.
      line = &lines.back();
      spaceWidth = 0.f;
    }
    for (const Piece& s : spaces) {
      line->pieces.push_back(s);
      line->width += s.width;
    }
    spaces.clear();
    if (wrap && line->width + wordWidth > maxWidth + kSlack) {
      // Wider than a whole line: break between characters.
      for (std::size_t k = i; k < end; ++k) {
        const RichTextRun& run = parsed.runs[static_cast<std::size_t>(pieces[k].run)];
        for (Piece& part : SplitByCharacters(pieces[k], run, maxWidth - lines.back().width, maxWidth)) {
          if (!lines.back().pieces.empty() && lines.back().width + part.width > maxWidth + kSlack) newLine(part.firstChar);
          lines.back().pieces.push_back(part);
          lines.back().width += part.width;
        }
      }
    } else {
      for (std::size_t k = i; k < end; ++k) {
        line->pieces.push_back(pieces[k]);
        line->width += pieces[k].width;
      }
    }
    i = end;
  }
  // Spaces at the very end of the text stay on the last line.
  for (const Piece& s : spaces) {
    lines.back().pieces.push_back(s);
    lines.back().width += s.width;
  }

  // Metrics, truncation and runs.
  const Metrics base = MetricsOf(primary, settings.fontSize, baseStyle);
  struct Placed {
    LineBuild* build;
    float height, ascent;
  };
  std::vector<Placed> placed;
  float total = 0.f;
  for (LineBuild& lb : lines) {
    float skip = 0.f, ascent = 0.f;
    for (const Piece& p : lb.pieces) {
      const RichTextRun& run = parsed.runs[static_cast<std::size_t>(p.run)];
      const Metrics m = MetricsOf(p.font, run.size, run.style);
      skip = std::max(skip, m.lineSkip);
      ascent = std::max(ascent, m.ascent);
    }
    if (lb.pieces.empty()) {
      skip = base.lineSkip;
      ascent = base.ascent;
    }
    const float lineHeight = skip * settings.lineSpacing;
    // Lines are kept or cut whole, and the first that doesn't fit ends the list. With lines of 48
    // in a height of 120, two fit (96) and the third (144) is cut.
    if (settings.verticalOverflow == VerticalWrapMode::Truncate && height > 0.f && total + lineHeight > height + 0.5f) {
      result.truncated = true;
      break;
    }
    placed.push_back(Placed{&lb, lineHeight, ascent});
    total += lineHeight;
  }

  // Relies on the order of TextAnchor, three columns to a row: MiddleRight is 5, so column 2 and
  // row 1, giving factors 1 and 0.5.
  const int col = static_cast<int>(settings.alignment) % 3;
  const int row = static_cast<int>(settings.alignment) / 3;
  const float hFactor = col * 0.5f;
  const float vFactor = row * 0.5f;
  const float boxWidth = std::isfinite(width) && width > 0.f ? width : 0.f;
  // Text taller than the rectangle gets a negative top unless it is upper-aligned: 144 in 100,
  // centred, starts at -22.
  float top = (height > 0.f && std::isfinite(height) ? height - total : -total) * vFactor;
  if (!(height > 0.f && std::isfinite(height))) top = 0.f;

  // Sized from the parsed links so that run link indices stay valid; a link whose text was cut
  // keeps an entry without boxes.
  result.links.resize(parsed.links.size());
  for (std::size_t l = 0; l < parsed.links.size(); ++l) result.links[l].id = parsed.links[l];

  for (std::size_t li = 0; li < placed.size(); ++li) {
    LineBuild& lb = *placed[li].build;
    // Trailing spaces of a wrapped line take no room.
    std::vector<Piece>& ps = lb.pieces;
    // Compared with all built lines, not the placed ones, so after truncation the last shown line
    // still loses its trailing spaces.
    const bool lastLine = li + 1 == lines.size();
    float shown = lb.width;
    if (!lastLine) {
      for (auto it = ps.rbegin(); it != ps.rend() && it->kind == Kind::Space; ++it) shown -= it->width;
    }
    // Merge neighbouring pieces of the same run and font into runs, measured as drawn.
    std::vector<TextRun> lineRuns;
    for (const Piece& p : ps) {
      const RichTextRun& run = parsed.runs[static_cast<std::size_t>(p.run)];
      if (!lineRuns.empty() && lineRuns.back().font == p.font && lineRuns.back().link == run.link &&
          lineRuns.back().style == run.style && lineRuns.back().size == run.size && lineRuns.back().color == run.color) {
        lineRuns.back().text += p.text;
        lineRuns.back().width += p.width;
      } else {
        TextRun tr;
        tr.text = p.text;
        tr.width = p.width;
        tr.font = p.font;
        tr.size = run.size;
        tr.style = run.style;
        tr.color = run.color;
        tr.colorTagged = run.colorTagged;
        tr.link = run.link;
        tr.line = static_cast<int>(li);
        lineRuns.push_back(std::move(tr));
      }
    }
    if (!lastLine) {
      // Drop the trailing spaces (they are the last pieces, whose widths were summed).
      for (auto it = ps.rbegin(); it != ps.rend() && it->kind == Kind::Space && !lineRuns.empty(); ++it) {
        TextRun& back = lineRuns.back();
        back.text.resize(back.text.size() - it->text.size());
        back.width -= it->width;
        if (back.text.empty()) lineRuns.pop_back();
      }
    }
    const float x0 = (boxWidth - shown) * hFactor;
    float x = x0;
    for (TextRun& tr : lineRuns) {
      const Metrics m = MetricsOf(tr.font, tr.size, tr.style);
      tr.x = x;
      // Runs of different sizes share one baseline: with a line ascent of 36, a run with ascent 18
      // is placed 18 lower.
      tr.top = top + placed[li].ascent - m.ascent;
      tr.height = m.height;
      tr.baseline = m.ascent;
      x += tr.width;
      // A link that wraps or changes style collects one box for each of its runs.
      if (tr.link >= 0) result.links[static_cast<std::size_t>(tr.link)].boxes.push_back(RectF{tr.x, tr.top, tr.width, tr.height});
      result.runs.push_back(std::move(tr));
    }
    TextLineInfo info;
    info.startCharIdx = lb.startChar;
    info.top = top;
    info.height = placed[li].height;
    info.width = shown;
    info.x = x0;
    result.lines.push_back(info);
    result.contentWidth = std::max(result.contentWidth, shown);
    top += placed[li].height;
  }
  for (std::size_t li = 0; li < result.lines.size(); ++li) {
    // Uses the next built line even if it was cut, so the last shown line ends where the hidden
    // text begins.
    result.lines[li].endCharIdx = li + 1 < lines.size() ? lines[li + 1].startChar : result.characterCount;
  }
  result.contentHeight = total;
  return result;
}

// The zero size turns off wrapping and truncation; trailing spaces on the text's last line count
// towards the width.
float PreferredTextWidth(std::string_view text, const TextSettings& settings) {
  TextSettings s = settings;
  s.horizontalOverflow = HorizontalWrapMode::Overflow;
  s.verticalOverflow = VerticalWrapMode::Overflow;
  return LayoutText(text, s, 0.f, 0.f).contentWidth;
}

// The caller's horizontal mode is kept, so with Overflow the width has no effect on the result.
float PreferredTextHeight(std::string_view text, const TextSettings& settings, float width) {
  TextSettings s = settings;
  s.verticalOverflow = VerticalWrapMode::Overflow;
  s.alignment = TextAnchor::UpperLeft;
  return LayoutText(text, s, width, 0.f).contentHeight;
}

}  // namespace engine
