/*
 * Checks the layout's line table, truncation, alignment, word breaking and link boxes, and how
 * ParseRichText splits markup into runs. The layout tests measure with the default font and
 * compare sizes with each other or with bounds, because exact glyph widths depend on that font.
 * The parser tests call ParseRichText directly and need no font.
 */
#include "engine/render/TextLayout.h"

#include <gtest/gtest.h>

#include "engine/render/RichText.h"

namespace engine {
namespace {

// The font stays null, so LayoutText takes the default one; wrapping and truncation are on unless
// a test changes them.
TextSettings Settings(float size = 40.f) {
  TextSettings s;
  s.fontSize = size;
  return s;
}

TEST(TextLayoutTest, WrappedStringHasALineTableAndPreferredSizes) {
  const std::string text = "The quick brown fox jumps over the lazy dog";
  const TextSettings s = Settings();
  const float oneLine = PreferredTextWidth(text, s);
  ASSERT_GT(oneLine, 400.f);
  // Two lines of 45% hold at most about 90% of the text, so a third is needed.
  const float width = oneLine * 0.45f;  // room for a bit less than half the text per line

  const TextLayoutResult r = LayoutText(text, s, width, 1000.f);
  ASSERT_EQ(r.lines.size(), 3u);
  // Bytes and characters agree here because the text is plain ASCII without tags.
  EXPECT_EQ(r.characterCount, static_cast<int>(text.size()));
  EXPECT_EQ(r.lines.front().startCharIdx, 0);
  EXPECT_EQ(r.lines.back().endCharIdx, r.characterCount);
  for (std::size_t i = 0; i + 1 < r.lines.size(); ++i) {
    // The ranges must join without gaps, even though the space at a break isn't drawn.
    EXPECT_EQ(r.lines[i].endCharIdx, r.lines[i + 1].startCharIdx);
    // Every line starts at a word and every wrapped line fits.
    EXPECT_NE(text[static_cast<std::size_t>(r.lines[i + 1].startCharIdx)], ' ');
    // The space dropped at the break is counted in the line before it.
    EXPECT_EQ(text[static_cast<std::size_t>(r.lines[i + 1].startCharIdx) - 1], ' ');
    EXPECT_LE(r.lines[i].width, width + 0.5f);
    EXPECT_FLOAT_EQ(r.lines[i + 1].top, r.lines[i].top + r.lines[i].height);
  }
  // Every line uses one font and size, so the first line's height stands for all.
  EXPECT_FLOAT_EQ(PreferredTextHeight(text, s, width), r.lines.size() * r.lines[0].height);
  EXPECT_FLOAT_EQ(r.contentHeight, PreferredTextHeight(text, s, width));
  // Unwrapped it is one line as wide as the preferred width.
  const TextLayoutResult single = LayoutText(text, s, oneLine + 1.f, 1000.f);
  ASSERT_EQ(single.lines.size(), 1u);
  EXPECT_NEAR(single.lines[0].width, oneLine, 0.5f);
}

TEST(TextLayoutTest, TruncationAlignmentAndBrokenLongWords) {
  TextSettings s = Settings();
  // One short line gives the height that the following boxes are built from.
  const float lineHeight = PreferredTextHeight("A", s, 1000.f);
  // Two lines fit, the third is cut.
  const TextLayoutResult cut = LayoutText("one\ntwo\nthree", s, 500.f, lineHeight * 2.5f);
  // The third line would end at 3 line heights, past the 2.5 available.
  EXPECT_EQ(cut.lines.size(), 2u);
  EXPECT_TRUE(cut.truncated);
  s.verticalOverflow = VerticalWrapMode::Overflow;
  // The same box keeps all three lines once overflow is allowed.
  EXPECT_EQ(LayoutText("one\ntwo\nthree", s, 500.f, lineHeight * 2.5f).lines.size(), 3u);

  s.alignment = TextAnchor::MiddleRight;
  const TextLayoutResult right = LayoutText("ab", s, 500.f, 300.f);
  ASSERT_EQ(right.lines.size(), 1u);
  // Right alignment puts the line's right edge on the rectangle's edge, and middle alignment
  // splits the free height evenly above and below.
  EXPECT_NEAR(right.lines[0].x + right.lines[0].width, 500.f, 0.5f);
  EXPECT_NEAR(right.lines[0].top, (300.f - right.lines[0].height) / 2.f, 0.5f);

  // A word wider than the line is broken between characters.
  const TextLayoutResult broken = LayoutText("WWWWWWWWWWWW", Settings(), 100.f, 1000.f);
  // There is no space to wrap at, so more than two lines can only come from breaking inside the
  // word.
  EXPECT_GT(broken.lines.size(), 2u);
  for (const auto& line : broken.lines) EXPECT_LE(line.width, 100.5f);
}

TEST(RichTextTest, TagsBecomeRunsAndUnknownTagsStayAsWritten) {
  const Color base = Color::black;
  struct Case {
    const char* text;
    std::vector<std::string> runs;
  };
  // A tag that is unknown, unmatched or has a bad value stays in the text, and the text around it
  // isn't split into extra runs.
  const Case cases[] = {
      {"plain", {"plain"}},
      {"a<b>bold</b>c", {"a", "bold", "c"}},
      {"<color=#FF0000>red</color> and <size=20>small</size>", {"red", " and ", "small"}},
      {"<foo>x</foo>", {"<foo>x</foo>"}},
      {"stray </b> close", {"stray </b> close"}},
      {"<color=nocolour>x</color>", {"<color=nocolour>x</color>"}},
      {"open < sign", {"open < sign"}},
      {"<link=\"shop\">Shop</link>!", {"Shop", "!"}},
  };
  for (const Case& c : cases) {
    const RichTextParse p = ParseRichText(c.text, base, 40.f, 0, true);
    std::vector<std::string> texts;
    for (const auto& r : p.runs) texts.push_back(r.text);
    // The case's text is printed on failure, to tell which row broke.
    EXPECT_EQ(texts, c.runs) << c.text;
  }
  const RichTextParse p = ParseRichText("<color=#00FF0080><b>g</b></color><size=50%>s</size><link=id>l</link>", base, 40.f, 0, true);
  ASSERT_EQ(p.runs.size(), 3u);
  // The fourth pair of hex digits is the alpha: 80 is 128.
  EXPECT_EQ(p.runs[0].color, Color::FromBytes(0, 255, 0, 128));
  EXPECT_TRUE(p.runs[0].colorTagged);
  EXPECT_EQ(p.runs[0].style, kStyleBold);
  // A percentage is taken of the base size: 50% of 40 is 20.
  EXPECT_FLOAT_EQ(p.runs[1].size, 20.f);
  EXPECT_EQ(p.runs[1].color, base);
  // A run's link is an index into the parsed list of link ids.
  EXPECT_EQ(p.runs[2].link, 0);
  EXPECT_EQ(p.links, std::vector<std::string>{"id"});
  // Rich text off: tags are text.
  EXPECT_EQ(ParseRichText("<b>x</b>", base, 40.f, 0, false).runs.at(0).text, "<b>x</b>");
}

TEST(TextLayoutTest, LinksHaveBoxesOnTheirRuns) {
  const TextLayoutResult r = LayoutText("Read the <link=terms>terms</link> now", Settings(), 2000.f, 200.f);
  ASSERT_EQ(r.links.size(), 1u);
  EXPECT_EQ(r.links[0].id, "terms");
  // The line is wide enough not to wrap, so the link stays in one run and has one box.
  ASSERT_EQ(r.links[0].boxes.size(), 1u);
  EXPECT_GT(r.links[0].boxes[0].x, 50.f);
  EXPECT_GT(r.links[0].boxes[0].width, 20.f);
  // "Read the terms now" has 18 characters; the tags aren't counted.
  EXPECT_EQ(r.characterCount, 18);
}

}  // namespace
}  // namespace engine
