/*
 * Checks the font switch, the outside text and the small last word on real label objects. Each
 * test builds an object through the fixture, sets up the component and then activates the object
 * where a shown result is needed, because the font and text are set on activation. SwitchTo then
 * plays the language change, and the checks read the label, not the component's inner state, for
 * what is shown.
 */
#include "game/localisation/FallbackText.h"

#include "game/localisation/JosephinSansText.h"
#include "game/localisation/TextComponentsFixture_test.h"

namespace {

std::shared_ptr<engine::FontAsset> Font() {
  return engine::FontAsset::LoadFile("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
}

class FallbackTextTest : public TextComponentsFixture {
 protected:
  // Sets the fonts before the caller activates the object, so the first font choice already finds
  // them.
  FallbackText* Make(engine::GameObject* o) {
    auto* text = o->AddComponent<FallbackText>();
    text->asset = main;
    text->fallbackAsset = greek;
    text->fallbackAsset2 = cyrillic;
    text->cjkAsset = cjk;
    return text;
  }
  // All four slots use the same file, so the tests tell them apart by pointer, not by the letters
  // they draw.
  std::shared_ptr<engine::FontAsset> main = Font(), greek = Font(), cyrillic = Font(), cjk = Font();
};

TEST_F(FallbackTextTest, FontAndOffsetFollowTheStoredLanguage) {
  auto* o = LabelObject("Label");
  o->transform().SetLocalPosition(engine::Vector2{0, 100});
  Make(o);
  o->SetActive(true);
  auto* label = o->GetComponent<engine::Text>();
  // The label starts at 100 and sits at 95 with the main or CJK font (buffer 5). EN followed by DE
  // shows that a second main-font language does not drop it to 90, and each Cyrillic or Greek step
  // shows that it returns to exactly 100.
  const struct {
    Language language;
    std::shared_ptr<engine::FontAsset> font;
    float y;
  } steps[] = {{Language::EN, main, 95},     {Language::RU, cyrillic, 100}, {Language::GR, greek, 100},
               {Language::BU, cyrillic, 100}, {Language::EN, main, 95},     {Language::DE, main, 95},
               {Language::JPH, cjk, 95},      {Language::UK, cyrillic, 100}};
  for (const auto& s : steps) {
    SwitchTo(s.language);
    EXPECT_EQ(label->font(), s.font) << EnumName(s.language);
    EXPECT_EQ(o->transform().localPosition().y, s.y) << EnumName(s.language);
  }
}

TEST_F(FallbackTextTest, WithoutAFallbackFontTheMainFontServesEveryLanguage) {
  LSh::SetLanguage(Language::RU);
  auto* o = LabelObject("Label");
  auto* text = Make(o);
  // Only the Greek font is taken away. Russian would use fallbackAsset2, which is still set, yet
  // it gets the main font too, since FontChoice tests fallbackAsset for all the listed languages.
  text->fallbackAsset = nullptr;
  o->SetActive(true);
  EXPECT_EQ(o->GetComponent<engine::Text>()->font(), main);
  EXPECT_TRUE(text->toUpwards);
}

TEST_F(FallbackTextTest, AnOutsideTextStaysWhenTheLanguageChanges) {
  auto* o = LabelObject("LevelName");
  auto* text = Make(o);
  o->SetActive(true);
  EXPECT_EQ(Shown(o), "Play");
  text->SetText(std::string("Tuscany"));
  SwitchTo(Language::RU);
  // The font follows the language to Russian while the text stays, so both halves of the refresh
  // are checked separately.
  EXPECT_EQ(Shown(o), "Tuscany");
  EXPECT_EQ(o->GetComponent<engine::Text>()->font(), cyrillic);
}

TEST_F(FallbackTextTest, TheLastWordGoesSmallerOnALineOfItsOwn) {
  auto* o = LabelObject("Label");
  auto* text = Make(o);
  // Size 40 times the default ratio 0.65 gives the 26 in the expected tags.
  o->GetComponent<engine::Text>()->SetFontSize(40);
  // Trailing blanks are dropped when a word is split off, but a text that cannot be split comes
  // back with its blanks.
  const struct {
    const char* input;
    const char* wrapped;
  } cases[] = {{"the quick brown fox jumps", "the quick brown fox\n<size=26>jumps</size>"},
               {"the quick brown fox jumps  ", "the quick brown fox\n<size=26>jumps</size>"},
               {"", ""},
               {"   ", "   "},
               {"word", "word"}};
  for (const auto& c : cases) EXPECT_EQ(text->WrapWord(c.input), c.wrapped) << c.input;

  text->textNames = TextNames::ConfirmText;
  text->overrideSizeLowLines = true;
  o->SetActive(true);
  EXPECT_EQ(Shown(o), "the quick brown fox\n<size=26>jumps</size>");
  text->LocalisationChanged();
  EXPECT_EQ(Shown(o), "the quick brown fox\n<size=26>jumps</size>");  // once, not twice
}

// The label's text is set directly, with no text name, and must survive the re-render that follows
// a language change.
TEST_F(FallbackTextTest, JosephinSansTextKeepsItsLabelsText) {
  auto* o = LabelObject("Label");
  o->GetComponent<engine::Text>()->SetText("Lorvane");
  auto* text = o->AddComponent<JosephinSansText>();
  text->asset = main;
  text->fallbackAsset = greek;
  text->fallbackAsset2 = cyrillic;
  o->SetActive(true);
  SwitchTo(Language::GR);
  EXPECT_EQ(Shown(o), "Lorvane");
  EXPECT_EQ(o->GetComponent<engine::Text>()->font(), greek);
  EXPECT_FALSE(text->toUpwards);
}

}  // namespace
