/*
 * Runs LocalisedText and ShadowedText in a headless scene against small strings documents. Each
 * object is built inactive, given its component and fields, then activated, so that OnEnable
 * already sees the fields; app.Step() then lets Start run. SwitchTo changes the stored language
 * and notifies the registered labels.
 */
#include "game/localisation/LocalisedText.h"

#include "game/localisation/ShadowedText.h"
#include "game/localisation/TextComponentsFixture_test.h"

namespace {

class LocalisedTextTest : public TextComponentsFixture {};

TEST_F(LocalisedTextTest, ShowsItsTextWithReplacementsAndFollowsTheLanguage) {
  auto* o = LabelObject("Label");
  auto* label = o->AddComponent<LocalisedText>();
  label->textNames = TextNames::LevelText;
  label->xxxReplace = "7";
  o->SetActive(true);
  EXPECT_EQ(Shown(o), "Level 7 of 7");
  SwitchTo(Language::DE);
  EXPECT_EQ(Shown(o), "Level 7 von 7");
  // Changing a field alone does not redraw the label, hence the explicit SetText calls below.
  label->xxxReplace.clear();
  label->removeString = "X";
  label->SetText();
  EXPECT_EQ(Shown(o), "Level  von ");  // every occurrence
  label->removeString.clear();
  label->SetText();
  EXPECT_EQ(Shown(o), "Level XXX von XXX");  // kept as stored

  label->xxxReplace = "istanbul";
  label->capitalize = true;
  // "Seviye XXX" becomes "Seviye istanbul" first and is then upper-cased, so each i turns into a
  // dotted İ.
  SwitchTo(Language::TR);
  EXPECT_EQ(Shown(o), "SEVİYE İSTANBUL");  // the inserted text is upper-cased too, by the stored culture
}

TEST_F(LocalisedTextTest, ANamedTextReplacesTheIdAtStart) {
  auto* o = LabelObject("Label");
  auto* label = o->AddComponent<LocalisedText>();
  label->textName = "ingame197";
  o->SetActive(true);
  EXPECT_EQ(Shown(o), "Play");  // enabling comes first
  app.Step();
  EXPECT_EQ(Shown(o), "Come back in XXX hours");
  EXPECT_EQ(label->textNames, TextNames::ingame197);

  // A name that cannot be parsed leaves textNames at its default, so the label goes on showing
  // "Play" and the error is logged.
  auto* bad = LabelObject("Bad");
  bad->AddComponent<LocalisedText>()->textName = "NoSuchText";
  bad->SetActive(true);
  app.Step();
  EXPECT_EQ(Shown(bad), "Play");
  EXPECT_TRUE(app.log().Contains("\"NoSuchText\" is not a text name"));
}

TEST_F(LocalisedTextTest, DisabledOrDestroyedLabelsAreNotTold) {
  auto* o = LabelObject("Label");
  o->AddComponent<LocalisedText>();
  o->SetActive(true);
  // Taken while the label is enabled, so the count includes it and must be one lower after the
  // destruction.
  const auto registered = TextLocalisation::ListenerCount();
  o->SetActive(false);
  SwitchTo(Language::DE);
  EXPECT_EQ(Shown(o), "Play");
  // The switch to German was missed while inactive; enabling reads the text again and catches up.
  o->SetActive(true);
  EXPECT_EQ(Shown(o), "Spielen");
  engine::Destroy(o);
  app.Step();
  EXPECT_EQ(TextLocalisation::ListenerCount(), registered - 1);
  // One more notification after the destruction: a pointer left in the listener set would be
  // called here.
  SwitchTo(Language::EN);
}

TEST_F(LocalisedTextTest, AShadowedTextDrawsItsCopyInFront) {
  auto* parent = engine::GameObject::Create("Parent");
  auto* o = LabelObject("Title");
  o->SetParent(parent);
  o->transform().SetLocalPosition(engine::Vector2{100, 200});
  auto* shadowed = o->AddComponent<ShadowedText>();
  shadowed->textNames = TextNames::PlayText;
  o->SetActive(true);
  app.Step();

  ASSERT_EQ(parent->childCount(), 2u);
  auto* front = parent->GetChild(1);
  EXPECT_EQ(Shown(o), "Play");
  EXPECT_EQ(Shown(front), "Play");
  EXPECT_EQ(o->GetComponent<engine::Text>()->color(), shadowed->shadowColor);
  // The copy starts at the original's (100, 200) and moves 3 left and 3 up: (97, 203).
  EXPECT_EQ(front->transform().localPosition(), (engine::Vector2{97, 203}));
  auto* copy = front->GetComponent<ShadowedText>();
  ASSERT_TRUE(copy);
  EXPECT_TRUE(copy->IsSecondary);
  // The copy's own component stays disabled; the original's SetText writes the front text.
  EXPECT_FALSE(copy->enabled());

  SwitchTo(Language::RU);
  EXPECT_EQ(Shown(o), "Играть");
  EXPECT_EQ(Shown(front), "Играть");
  app.Step();
  EXPECT_EQ(parent->childCount(), 2u);  // built once
}

}  // namespace
