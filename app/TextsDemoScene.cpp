/*
 * Builds a canvas of localised labels, six language buttons and two status lines, and returns it.
 * The texts, the tour data and the default font are set up before the first label exists.
 * Localised labels are made inactive, given their ids and options, and switched on together at the
 * end. A tap on a button changes the running language, the stored one and then TextLocalisation,
 * whose listeners, the status lines among them, write their texts again.
 */
#include "app/TextsDemoScene.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/render/RenderContext.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"
#include "game/content/WorldTourData.h"
#include "game/localisation/FallbackText.h"
#include "game/localisation/GameFonts.h"
#include "game/localisation/LanguageUtil.h"
#include "game/localisation/LocalisedText.h"
#include "game/localisation/ShadowedText.h"
#include "game/localisation/TextLocalisation.h"
#include "game/core/AS.h"
#include "game/storage/LSh.h"

using namespace engine;

namespace lorvane {
namespace {

const Color kInk = Color::FromRgb(0x2C3E50);
const Color kMuted = Color::FromRgb(0x7F8C8D);

// Anchored at the top centre of the parent, `top` units below its top edge, `x` right of the centre.
GameObject* Box(const char* name, GameObject* parent, float x, float top, Vector2 size) {
  // The y axis points up, so `top` is negated, and the pivot on the top edge makes the box grow
  // downwards. A box at 90 with a height of 134.4 covers 90 to 224.4 below the parent's top.
  GameObject* o = GameObject::Create(name, parent);
  RectTransform& rt = o->transform();
  rt.SetAnchors(Vector2{0.5f, 1.f}, Vector2{0.5f, 1.f});
  rt.SetPivot(Vector2{0.5f, 1.f});
  rt.SetAnchoredPosition(Vector2{x, -top});
  rt.SetSizeDelta(size);
  return o;
}

Text* AddLabel(GameObject* o, float size, Color color, TextAnchor align) {
  auto* t = o->AddComponent<Text>();
  t->SetFontSize(size);
  t->SetColor(color);
  t->SetAlignment(align);
  // Labels take no taps, so a caption does not block the button it lies on.
  t->SetRaycastTarget(false);
  return t;
}

// A label built inactive, so its text component finds the label when it wakes.
template <class T>
T* Localised(const char* name, GameObject* parent, float top, TextNames id, float size, Color color,
             TextAnchor align = TextAnchor::MiddleCenter) {
  // The height follows the font size: 52 gives 83.2, which fits the 88 step between the rows of
  // the scene.
  GameObject* o = Box(name, parent, 0, top, Vector2{960, size * 1.6f});
  o->SetActive(false);
  AddLabel(o, size, color, align);
  auto* t = o->AddComponent<T>();
  // Set while the object is still inactive, so the id is there when the component wakes. The
  // caller must activate the object, or the label never shows.
  t->textNames = id;
  return t;
}

// The status lines: stored language, its culture's capitals and a country of the tour, or the description
// of a tour location.
class TextsDemoStatus : public Behaviour, public ILocalisationChangedListener {
 public:
  // Shows the location's description instead.
  bool showPlace = false;

  void LocalisationChanged() override { Show(); }

 protected:
  void OnEnable() override {
    // Fills the text on every enable, which also catches up with a language change made while the
    // line was disabled.
    Show();
    TextLocalisation::AddListener(this);
  }
  // The listener is registered as a plain pointer, so it is taken out again whenever the component
  // is disabled.
  void OnDisable() override { TextLocalisation::RemoveListener(this); }

 private:
  void Show() {
    auto* label = gameObject().GetComponent<Text>();
    // Without a Text on the same object there is nothing to write to, so the call does nothing.
    if (!label) return;
    const Language language = LSh::Language();
    const auto location = WorldTourData::GetLocationForLevel(16);
    if (showPlace) {
      label->SetText(WorldTourData::GetLocationName(*location));
      return;
    }
    // The first part is the enum's own name and stays untranslated. The month, the country and the
    // level word are looked up again on every call, so one line shows whether each of them
    // followed the language.
    label->SetText(std::string(EnumName(language)) + " · " + TextLocalisation::GetMonthText(12, true) + " · " +
                   WorldTourData::GetCountryName(location->Country) + " · " +
                   TextLocalisation::Text(TextNames::LevelText) + " 16");
  }
};

void LanguageButton(GameObject* parent, const char* name, float x, float top, Language language) {
  GameObject* o = Box(name, parent, x, top, Vector2{330, 120});
  auto* bg = o->AddComponent<Shape>();
  // Half of the button's height of 120, which makes its ends fully round.
  bg->SetCornerRadius(60);
  bg->SetGradient(Color::FromRgb(0x3FA7D6), Color::FromRgb(0x79C7E8), 90.f);
  auto* button = o->AddComponent<Button>();
  button->SetTargetGraphic(bg);
  GameObject* caption = GameObject::Create("Label", o);
  RectTransform& rt = caption->transform();
  // Anchors on opposite corners with a zero size delta make the caption fill the button, whatever
  // its size.
  rt.SetAnchors(Vector2{0, 0}, Vector2{1, 1});
  rt.SetSizeDelta(Vector2{});
  // The language's own name for itself, so the caption stays readable to its speakers whichever
  // language is running.
  AddLabel(caption, 40, Color::white, TextAnchor::MiddleCenter)->SetText(LanguageUtil::GetNativeLanguageName(language));
  // The language is captured by value, because the parameter is gone by the time the button is
  // tapped.
  button->onClick().Add([language] {
    // An exception from the switch is logged here and does not travel out of the click handler, so
    // the scene keeps running.
    try {
      // As the language picker switches: the running language, the stored one, then the texts again.
      AS::Language = language;
      LSh::SetLanguage(language);
      TextLocalisation::SetLanguage(language);
    } catch (const std::exception& e) {
      Log::Error("The language {} cannot be shown: {}", EnumName(language), e.what());
    }
  });
}

}  // namespace

GameObject* BuildTextsDemoScene() {
  // Comes first, since the labels and the status lines below read their texts from it.
  TextLocalisation::Install();
  WorldTourData::Configure();
  // AddLabel sets no font, so the labels depend on this default.
  FontAsset::SetDefault(GameFonts::Main());
  RenderContext::SetClearColor(Color::FromRgb(0xF6EFE6));

  GameObject* canvas = GameObject::Create("Canvas");
  canvas->AddComponent<Canvas>();
  canvas->AddComponent<CanvasScaler>();
  GameObject* background = GameObject::Create("Background", canvas);
  RectTransform& brt = background->transform();
  brt.SetAnchors(Vector2{0, 0}, Vector2{1, 1});
  brt.SetSizeDelta(Vector2{});
  auto* bg = background->AddComponent<Shape>();
  bg->SetGradient(Color::FromRgb(0xDCEBF7), Color::FromRgb(0xFBE3D3), 90.f);
  // The background covers the whole canvas and must not take the taps.
  bg->SetRaycastTarget(false);

  std::vector<GameObject*> labels;
  // Collects a label for the activation at the end and hands it back as its base type, so the rows
  // can still adjust it.
  auto add = [&](LocalisedText* t) {
    labels.push_back(&t->gameObject());
    return t;
  };
  add(Localised<LocalisedText>("Title", canvas, 90, TextNames::LanguageSelectionText, 84, kInk));

  // Two rows of three. At a width of 330 and a height of 120, steps of 360 across and 150 down
  // leave gaps of 30 both ways.
  const struct {
    const char* name;
    float x, top;
    Language language;
  } buttons[] = {{"ButtonEN", -360, 260, Language::EN}, {"ButtonRU", 0, 260, Language::RU},
                 {"ButtonGR", 360, 260, Language::GR},  {"ButtonJPH", -360, 410, Language::JPH},
                 {"ButtonTR", 0, 410, Language::TR},    {"ButtonCH", 360, 410, Language::CH}};
  for (const auto& b : buttons) LanguageButton(canvas, b.name, b.x, b.top, b.language);

  auto* play = Localised<FallbackText>("Play", canvas, 600, TextNames::PlayText, 96, Color::FromRgb(0xE67E22));
  // These options are set while the label is inactive, ahead of its first text. The three general
  // slots share one font, and the CJK font has a slot of its own.
  play->capitalize = true;
  play->asset = play->fallbackAsset = play->fallbackAsset2 = GameFonts::Main();
  play->cjkAsset = GameFonts::Cjk();
  add(play);
  add(Localised<ShadowedText>("Congratulations", canvas, 760, TextNames::CongratulationsText, 80, Color::white));

  const struct {
    const char* name;
    TextNames id;
  } rows[] = {{"Settings", TextNames::SettingsText}, {"Sound", TextNames::SoundText},
              {"Music", TextNames::MusicText},       {"Next", TextNames::NextText},
              {"Praise", TextNames::RibbonText5},    {"Country", TextNames::Greece},
              {"Month", TextNames::multitext65},     {"ExtraWords", TextNames::ExtraWordsDescriptionText}};
  // The seven single-line rows take 88 each, so the paragraph starts at 920 + 616 = 1536 and ends
  // at 1706, just above the status line at 1715. Another row would run into it.
  float top = 920;
  for (const auto& r : rows) {
    auto* t = add(Localised<LocalisedText>(r.name, canvas, top, r.id, 52, kInk));
    // The one long text gets a taller box and a smaller font, so that it can wrap over several
    // lines.
    const bool paragraph = r.id == TextNames::ExtraWordsDescriptionText;
    if (paragraph) t->gameObject().transform().SetSizeDelta(Vector2{960, 170});
    t->gameObject().GetComponent<Text>()->SetFontSize(paragraph ? 44 : 52);
    top += paragraph ? 170 : 88;
  }

  GameObject* status = Box("Status", canvas, 0, 1715, Vector2{1000, 70});
  AddLabel(status, 40, kMuted, TextAnchor::MiddleCenter);
  status->AddComponent<TextsDemoStatus>();
  // The description of the same location, as the tour shows it.
  GameObject* place = Box("Place", canvas, 0, 1790, Vector2{1000, 110});
  AddLabel(place, 36, kMuted, TextAnchor::MiddleCenter);
  place->AddComponent<TextsDemoStatus>()->showPlace = true;

  // Activation waits until every label has its id, fonts and size, so none wakes half configured.
  for (GameObject* o : labels) o->SetActive(true);
  return canvas;
}

}  // namespace lorvane
