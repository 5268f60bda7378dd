/*
 * Puts together the object tree of the menu's chrome and fills two components on its root as it
 * goes: the display part gets the groups, transforms and texts it moves or fades, and the action
 * part gets the buttons it answers to. Build makes the root, then the header and the body below
 * it, and hands the same two components to the helper functions, which store what they create. A
 * part that starts hidden is scaled to zero, made transparent, placed outside its box or switched
 * off, and whoever shows it has to undo that same thing. The root stays inactive until the wiring
 * is done.
 */
#include "game/scene/ui/MenuChromeBuilder.h"

#include <string>
#include <vector>

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Shape.h"
#include "game/core/AlphaController.h"
#include "game/localisation/TextLocalisation.h"
#include "game/scene/SceneShapes.h"
#include "game/scene/ui/ProgressPathBuilder.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {

// Shared by the settings and report discs, the gold counter and, at 0.55 alpha, the progress
// path's frame, so a change here recolours them together.
const Color kPanel = Color::FromRgb(0x10294A);
const Color kGold = Color::FromRgb(0xFFC83D);
const Color kGem = Color::FromRgb(0x49D6FF);
const Color kGreen = Color::FromRgb(0x46C46E);

// A text that can't be looked up leaves its caption blank instead of stopping the build halfway,
// with the root still switched off. Exceptions not derived from std::exception still get through.
std::string TextOr(TextNames name, bool capitalize = false) {
  try {
    return TextLocalisation::Text(name, capitalize);
  } catch (const std::exception&) {
    return {};
  }
}

// The radius is ignored for a circle, which is why the callers with a circle pass 0. The shape is
// returned so that the caller can add a gradient, turn off its taps or use it as a button's face.
engine::Shape* Fill(GameObject* object, Color color, float radius, bool circle = false) {
  auto* shape = object->AddComponent<engine::Shape>();
  shape->SetColor(color);
  if (circle) shape->SetKind(engine::Shape::Kind::Circle);
  else shape->SetCornerRadius(radius);
  return shape;
}

engine::CanvasGroup* Group(GameObject* object) { return object->AddComponent<engine::CanvasGroup>(); }

// The face is passed separately because it need not sit on the button's own object: in the menu
// row the button is on the outer box and the face is the disc inside it.
engine::Button* MakeButton(GameObject* object, engine::Graphic* face) {
  auto* button = object->AddComponent<engine::Button>();
  button->SetTargetGraphic(face);
  return button;
}

// A round header button with a glyph.
engine::Button* RoundButton(const std::string& name, GameObject* parent, Vector2 at, float size, Color color,
                            const std::string& glyph, float glyphSize) {
  // The position counts from the parent's middle, not from an edge, so the header's buttons keep
  // their places relative to its centre.
  GameObject* object = SceneShapes::Box(name, parent, {0.5f, 0.5f}, at, {size, size});
  engine::Shape* face = Fill(object, color, 0, true);
  SceneShapes::Label("Glyph", object, glyph, glyphSize, Color::white, true);
  return MakeButton(object, face);
}

// A title in the header's middle, hidden until a popup mode shows it.
engine::Text* Title(const std::string& name, GameObject* header, const std::string& text) {
  // The zero scale goes on the holder, while the label handed back is inside it, so the title
  // appears once the holder is scaled up. Scaling the returned label alone would show nothing.
  GameObject* object = SceneShapes::Box(name, header, {0.5f, 0.5f}, {0, 0}, {520, 90});
  engine::Text* label = SceneShapes::Label("Label", object, text, 52, Color::white, true);
  object->transform().SetLocalScale({0, 0});
  return label;
}

// One button of the menu row: a coloured disc with a glyph and a caption under it.
struct RowButton {
  // The outer box with the disc, the caption and the button component in it, so fading, scaling or
  // switching it takes the whole button along.
  GameObject* object;
  engine::Button* button;
};
RowButton MenuRowButton(const std::string& name, GameObject* parent, float x, Color color, const std::string& glyph,
                        const std::string& caption) {
  GameObject* object = SceneShapes::Box(name, parent, {0.5f, 0.5f}, {x, 0}, {170, 170});
  // The disc sits 14 above the box's middle and the caption hangs from the box's lower edge, which
  // keeps the two apart inside one button.
  GameObject* disc = SceneShapes::Box("Face", object, {0.5f, 0.5f}, {0, 14}, {150, 150});
  engine::Shape* face = Fill(disc, color, 0, true);
  auto* rim = SceneShapes::Box("Rim", disc, {0.5f, 0.5f}, {0, 0}, {150, 150})->AddComponent<engine::Shape>();
  rim->SetKind(engine::Shape::Kind::Circle);
  rim->SetOutlineWidth(6.f);
  rim->SetColor(Color::white.WithAlpha(0.8f));
  // The rim lies over the disc at the same size, so it gives up taps and leaves them to the face
  // below.
  rim->SetRaycastTarget(false);
  SceneShapes::Label("Glyph", disc, glyph, 72, Color::white, true);
  GameObject* label = SceneShapes::Box("Caption", object, {0.5f, 0.f}, {0, -26}, {220, 50});
  SceneShapes::Label("Label", label, caption, 34, Color::white, true);
  return {object, MakeButton(object, face)};
}

// Most buttons go to both components: the display part shows and hides them, the action part
// handles their presses. Both must get the same object, or a visible button would have no handler.
void BuildHeader(GameObject* all, MenuDisplayUtility* chrome, MenuActionUtility* actions, MenuChromeBuilder::Built& built) {
  GameObject* header = SceneShapes::Box("Header", all, {0.5f, 1.f}, {0, -110}, {1080, 200});
  chrome->header = Group(header);
  // The two markers hold the x places for the left-hand button, -450 when visible and -700 when
  // away. The header is 1080 wide and its left edge is at -540, so -700 is outside it. Settings
  // starts at the first place and back at the second; keep these numbers in step with the buttons
  // below.
  chrome->leftXPosition = &SceneShapes::Box("LeftXPosition", header, {0.5f, 0.5f}, {-450, 0}, {10, 10})->transform();
  chrome->leftXHiddenPosition =
      &SceneShapes::Box("LeftXHiddenPosition", header, {0.5f, 0.5f}, {-700, 0}, {10, 10})->transform();

  chrome->settingsButton = RoundButton("SettingsButton", header, {-450, 0}, 120, kPanel, "\u2699", 66);
  // Built by hand rather than with RoundButton because its face is a picture and not a drawn
  // circle.
  GameObject* back = SceneShapes::Box("BackButton", header, {0.5f, 0.5f}, {-700, 0}, {120, 120});
  engine::Graphic* backFace = SceneShapes::Picture(back, "UI/Sprites/ButtonRound", Color::white, true);
  SceneShapes::Label("Label", back, "<", 76, Color::FromRgb(0x0E2A47), true);
  chrome->backButton = MakeButton(back, backFace);
  // Starts out of the header: the box is 200 high, so its top edge is 100 above the middle, and
  // 300 is well beyond that.
  chrome->signInButton = RoundButton("SignInButton", header, {-300, 300}, 110, Color::FromRgb(0x3B7DDD), "\u263A", 60);
  actions->settingsButton = chrome->settingsButton;
  actions->backButton = chrome->backButton;
  actions->signInButton = chrome->signInButton;

  // The level names of the gameplay header, and the challenge's progress.
  GameObject* level = SceneShapes::Box("LevelNameText", header, {0.5f, 0.5f}, {0, 0}, {520, 90});
  chrome->levelNameText = SceneShapes::Label("Label", level, "", 56, Color::white, true);
  // The gameplay mode scales the text itself in.
  chrome->levelNameText->transform().SetLocalScale({0, 0});
  GameObject* level2 = SceneShapes::Box("LevelNameText2", header, {0.5f, 0.5f}, {0, -80}, {520, 60});
  chrome->levelNameText2 = SceneShapes::Label("Label", level2, "", 38, Color::white);
  // Unlike its neighbours this line waits at full size with zero alpha, so it is shown by raising
  // the colour's alpha and not the scale.
  chrome->levelNameText2->SetColor(Color::white.WithAlpha(0.f));
  GameObject* challenge = SceneShapes::Box("ChallengeLevelName", header, {0.5f, 0.5f}, {0, 0}, {360, 90});
  // Both the holder and its text are kept: the holder carries the zero scale, the text takes the
  // name.
  chrome->challengeLevelName = challenge;
  chrome->challengeLevelNameText = SceneShapes::Label("Label", challenge, "", 56, Color::white, true);
  challenge->transform().SetLocalScale({0, 0});
  // These four titles share the header's exact middle with the level name and the challenge name,
  // so two of them shown together would overlap.
  chrome->winText = Title("WinText", header, "");
  chrome->multiplayerText = Title("MultiplayerText", header, "");
  chrome->brillianceText = Title("BrillianceText", header, "");
  chrome->shopText = Title("ShopText", header, TextOr(TextNames::ShopText));
  // Between the back button and the brilliance sun, which stays in the header's middle over the
  // progress popup that shows this logo.
  GameObject* small = SceneShapes::Box("SmallLogo", header, {0.5f, 0.5f}, {-252, 0}, {260, 90});
  chrome->logoText3 = SceneShapes::Label("Label", small, "", 44, Color::white, true);
  small->transform().SetLocalScale({0, 0});
  chrome->smallLogo = &small->transform();

  // The gold counter: the gem the flying gems land on and the amount, with the shop's plus.
  GameObject* gold = SceneShapes::Box("GoldCounter", header, {0.5f, 0.5f}, {310, 0}, {260, 96});
  Fill(gold, kPanel, 44)->SetRaycastTarget(false);
  GameObject* gem = SceneShapes::Box("GoldCounterGem", gold, {0.f, 0.5f}, {46, 0}, {56, 56});
  // Turned by 45 degrees, the 56 square becomes a diamond about 79 across (56 times 1.41), which
  // still fits the counter's height of 96.
  gem->transform().SetLocalRotation(45.f);
  Fill(gem, kGem, 10)->SetRaycastTarget(false);
  built.coinIcon = &gem->transform();
  GameObject* amount = SceneShapes::Box("GoldAmount", gold, {0.5f, 0.5f}, {30, 0}, {170, 80});
  // Reads 0 until a balance is written to it through the returned struct.
  built.coinAmountText = SceneShapes::Label("Label", amount, "0", 46, Color::white, true);
  engine::Button* shop = RoundButton("ShopIcon", header, {470, 0}, 76, kGreen, "+", 60);
  // The display part gets the object, to show or hide it, and the action part gets the button
  // component on it.
  chrome->shopIcon = &shop->gameObject();
  actions->shopButton = shop;

  // The gift marker of the butterfly booster's gift mode.
  GameObject* gift = SceneShapes::Box("Gift", header, {0.5f, 0.5f}, {0, -120}, {80, 80});
  Fill(gift, Color::FromRgb(0xE8505B), 14)->SetRaycastTarget(false);
  gift->transform().SetLocalScale({0, 0});
  chrome->gift = &gift->transform();

  // The word-report button belongs to a finished level's bar.
  engine::Button* report = RoundButton("ReportButton", header, {450, -150}, 90, kPanel, "!", 50);
  // Switched off rather than scaled away, so it takes a SetActive(true) on the object kept below
  // to bring it back.
  report->gameObject().SetActive(false);
  chrome->reportButton = &report->gameObject();
  actions->reportButton = report;
}

void BuildChallengeCard(GameObject* body, MenuDisplayUtility* chrome, MenuActionUtility* actions) {
  // The card and the expeditions' menu share one group, so the chrome hides whichever of the two the
  // expeditions' test shows in every mode but the menu's, and showing the group brings back only that one.
  GameObject* slot = SceneShapes::Box("ChallengeSlot", body, {0.5f, 1.f}, {0, -630}, {820, 170});
  chrome->challengeButton = Group(slot);
  GameObject* card = SceneShapes::Stretched("ChallengeButton", slot);
  engine::Shape* face = Fill(card, Color::FromRgb(0xFF7A45), 40);
  face->SetGradient(Color::FromRgb(0xFF9A3C), Color::FromRgb(0xE8505B), 0.f);
  actions->challengeButton = MakeButton(card, face);
  GameObject* badge = SceneShapes::Box("Badge", card, {0.f, 0.5f}, {100, 0}, {120, 120});
  Fill(badge, Color::white.WithAlpha(0.25f), 0, true)->SetRaycastTarget(false);
  GameObject* day = SceneShapes::Box("DayChallengeIcon", badge, {0.5f, 0.5f}, {0, 0}, {120, 120});
  SceneShapes::Label("Glyph", day, "\u2600", 80, Color::FromRgb(0xFFF1A8), true);
  // The day and night icons lie on the same spot in the badge. Day starts on and night off, and
  // whoever changes one has to change the other, or both glyphs are drawn at once.
  chrome->dayChallengeIcon = day;
  GameObject* night = SceneShapes::Box("NightChallengeIcon", badge, {0.5f, 0.5f}, {0, 0}, {120, 120});
  SceneShapes::Label("Glyph", night, "\u263E", 80, Color::FromRgb(0xFFF1A8), true);
  night->SetActive(false);
  chrome->nightChallengeIcon = night;
  GameObject* name = SceneShapes::Box("ChallengeNameText", card, {0.5f, 0.5f}, {60, 30}, {600, 70});
  chrome->challengeNameText = SceneShapes::Label("Label", name, "", 46, Color::white, true);
  GameObject* timer = SceneShapes::Box("TimerText", card, {0.5f, 0.5f}, {60, -36}, {600, 60});
  chrome->timerText = SceneShapes::Label("Label", timer, "00:00:00", 42, Color::FromRgb(0xFFF1A8), true);
  // Added last so that it covers the badge and both texts. Its shade takes no taps, so switching
  // it on changes the card's look and not the state of its button.
  GameObject* disabled = SceneShapes::Stretched("ChallengeDisabled", card);
  Fill(disabled, Color::black.WithAlpha(0.45f), 40)->SetRaycastTarget(false);
  SceneShapes::Label("Glyph", disabled, "\u2713", 90, Color::white, true);
  disabled->SetActive(false);
  chrome->challengeDisabled = disabled;

  // The expeditions' menu takes the card's place when their test is on.
  // It wears the card's look: the badge, and the hub's two halves named where the card names the day's.
  GameObject* menu = SceneShapes::Stretched("ChallengeMenuButton", slot);
  engine::Shape* menuFace = Fill(menu, Color::FromRgb(0xFF7A45), 40);
  menuFace->SetGradient(Color::FromRgb(0xFF9A3C), Color::FromRgb(0xE8505B), 0.f);
  GameObject* menuBadge = SceneShapes::Box("Badge", menu, {0.f, 0.5f}, {100, 0}, {120, 120});
  Fill(menuBadge, Color::white.WithAlpha(0.25f), 0, true)->SetRaycastTarget(false);
  SceneShapes::Label("Glyph", menuBadge, "\u2691", 72, Color::FromRgb(0xFFF1A8), true);
  GameObject* title = SceneShapes::Box("Title", menu, {0.5f, 0.5f}, {60, 30}, {600, 70});
  SceneShapes::Label("Label", title, TextOr(TextNames::challengepopup1, true), 46, Color::white, true);
  GameObject* subtitle = SceneShapes::Box("Subtitle", menu, {0.5f, 0.5f}, {60, -36}, {600, 60});
  SceneShapes::Label("Label", subtitle, TextOr(TextNames::challengepopup2), 42, Color::FromRgb(0xFFF1A8), true);
  actions->challengeMenuButton = MakeButton(menu, menuFace);
  // The slot starts with the card on and this menu off. They fill the same area, so one has to be
  // switched off when the other is switched on.
  menu->SetActive(false);
}

// The wheel's button is also passed back through the reference, because the caller returns it in
// its result. The four places are 250 apart (-375, -125, 125, 375), which leaves 80 between boxes
// 170 wide and 30 between captions 220 wide.
void BuildMenuRow(GameObject* body, MenuDisplayUtility* chrome, MenuActionUtility* actions,
                  engine::Button*& luckyWheel) {
  GameObject* row = SceneShapes::Box("MenuButtons", body, {0.5f, 1.f}, {0, -860}, {1000, 220});
  RowButton wheel = MenuRowButton("LuckyWheelIcon", row, -375, Color::FromRgb(0xE8505B), "\u2738",
                                  TextOr(TextNames::SpinnerButtonText));
  chrome->luckyWheelIcon = Group(wheel.object);
  actions->luckyWheelButton = wheel.button;
  luckyWheel = wheel.button;

  // The quest button's two faces: the plain one in every mode but the quest's own.
  GameObject* questHolder = SceneShapes::Box("QuestButton", row, {0.5f, 0.5f}, {-125, 0}, {170, 170});
  // Both quest faces stand at 0 inside the holder, which itself has the row's place at -125. They
  // are exchanged by scale: this one starts at full size and the other at zero.
  RowButton questAnti =
      MenuRowButton("QuestAnti", questHolder, 0, Color::FromRgb(0x3BAF7A), "\u2605", TextOr(TextNames::dailyquest));
  chrome->questAnti = &questAnti.object->transform();
  actions->questButton2 = questAnti.button;
  RowButton quest = MenuRowButton("Quest", questHolder, 0, Color::FromRgb(0x2E8F63), "\u2605", "");
  quest.object->transform().SetLocalScale({0, 0});
  chrome->quest = &quest.object->transform();
  actions->questButton = quest.button;
  GameObject* questIcon = SceneShapes::Box("QuestIcon", questHolder, {0.5f, 0.5f}, {56, 70}, {44, 44});
  Fill(questIcon, Color::FromRgb(0xE8505B), 0, true)->SetRaycastTarget(false);
  // The marker has a group and is also switched off, so raising the group's alpha alone doesn't
  // show it; the object must be active too.
  chrome->questIcon = Group(questIcon);
  questIcon->SetActive(false);

  RowButton progress =
      MenuRowButton("ProgressButton", row, 125, Color::FromRgb(0x3B7DDD), "\u2691", TextOr(TextNames::LevelText));
  chrome->progressButton = progress.button;
  actions->progressButton = progress.button;

  RowButton multiplayer =
      MenuRowButton("MultiplayerButton", row, 375, Color::FromRgb(0x9B6BFF), "\u2694", TextOr(TextNames::ingame33));
  chrome->multiplayerButton = Group(multiplayer.object);
}

}  // namespace

// The header and body need the All object, and the path builder needs the path's frame and the
// gift layer, so the order of creation matters. The pointers in the result refer to objects of
// this tree and are of use only as long as it exists.
MenuChromeBuilder::Built MenuChromeBuilder::Build(GameObject& canvas, int index) {
  Built built;
  GameObject* root = SceneShapes::Stretched("MenuDisplayUtility", &canvas);
  root->SetSiblingIndex(index);
  // Switched off before the two components are added, so that nothing in them that waits for an
  // active object runs while their fields are still empty. The last step turns it on.
  root->SetActive(false);
  auto* chrome = root->AddComponent<MenuDisplayUtility>();
  auto* actions = root->AddComponent<MenuActionUtility>();
  built.display = chrome;
  built.actions = actions;

  GameObject* all = SceneShapes::Stretched("All", root);
  chrome->all = Group(all);
  // Hidden under the loading screen until the game has loaded and a mode shows it.
  chrome->all->SetAlpha(0.f);
  BuildHeader(all, chrome, actions, built);

  GameObject* body = SceneShapes::Stretched("Body", all);
  // The groups are nested: All over the whole chrome, the header and body inside it, then single
  // parts such as the logo. A part can be seen only while the groups above it are visible as well.
  chrome->body = Group(body);

  // The upper parts of the body are anchored to its top and the lower ones to its bottom, so a
  // taller canvas opens a gap in the middle. The menu row is 860 below the top and the path 790
  // above the bottom: at a height of 1920 they are 270 apart, at 2340 they are 690 apart.
  GameObject* logo = SceneShapes::Box("Logo", body, {0.5f, 1.f}, {0, -370}, {940, 250});
  chrome->logo = Group(logo);
  GameObject* plate = SceneShapes::Box("Plate", logo, {0.5f, 0.5f}, {0, -6}, {820, 200});
  engine::Shape* plateFace = Fill(plate, Color::white, 90);
  plateFace->SetGradient(Color::FromRgb(0x1D4E89), Color::FromRgb(0x2C6FB7), 90.f);
  plateFace->SetRaycastTarget(false);
  // Created before the title so that it is drawn behind it, 6 to the right and 12 down. It is a
  // text of its own, so both have to be given the same word.
  GameObject* shadow = SceneShapes::Box("Shadow", logo, {0.5f, 0.5f}, {6, -12}, {900, 200});
  chrome->logoText2 = SceneShapes::Label("Label", shadow, "", 150, Color::FromRgb(0x0B1E33).WithAlpha(0.6f), true);
  GameObject* title = SceneShapes::Box("Title", logo, {0.5f, 0.5f}, {0, 0}, {900, 200});
  chrome->logoText = SceneShapes::Label("Label", title, "", 150, Color::white, true);
  // Hidden tap targets of the admin sequence, at the ends of the logo.
  for (const char* name : {"Alpha", "Beta"}) {
    // The first letter picks the side: Alpha goes to -420 and Beta to 420.
    const float x = name[0] == 'A' ? -420.f : 420.f;
    GameObject* target = SceneShapes::Box(name, logo, {0.5f, 0.5f}, {x, 0}, {90, 200});
    // Clear but still open to taps, unlike the decorative fills, whose taps are turned off.
    engine::Shape* hit = Fill(target, Color::clear, 0);
    // Both lists are filled in the same pass, so an index means the same target in each.
    actions->adminButtons.emplace_back(MakeButton(target, hit));
    chrome->adminbuttons.emplace_back(target);
  }

  BuildChallengeCard(body, chrome, actions);
  engine::Button* luckyWheel = nullptr;
  BuildMenuRow(body, chrome, actions, luckyWheel);
  built.luckyWheelButton = luckyWheel;

  // The carousel's frame (its cards come with the carousel) in the free band under the play
  // button, the bars of the upper buttons and of a finished level.
  chrome->inGameNotif = &SceneShapes::Box("InGameNotif", body, {0.5f, 0.f}, {0, 170}, {1000, 220})->transform();
  chrome->upperButtons = SceneShapes::Box("UpperButtons", body, {0.5f, 1.f}, {0, -240}, {1000, 100});
  chrome->endGameButtons = SceneShapes::Box("EndGameButtons", body, {0.5f, 0.f}, {0, 250}, {1000, 100});

  // The level progress path's frame.
  GameObject* path = SceneShapes::Box("GameProgress", body, {0.5f, 0.f}, {0, 790}, {1020, 250});
  chrome->gameProgress = Group(path);
  engine::Shape* pathFace = Fill(path, kPanel.WithAlpha(0.55f), 60);
  pathFace->SetRaycastTarget(false);

  GameObject* caption = SceneShapes::Box("LevelNameText3", body, {0.5f, 0.f}, {0, 610}, {900, 90});
  chrome->levelNameText3 = SceneShapes::Label("Label", caption, "", 60, Color::white, true);
  // The path's caption fades with the path's widgets.
  chrome->progressAlpha = caption->AddComponent<AlphaController>();

  GameObject* play = SceneShapes::Box("PlayButton", body, {0.5f, 0.f}, {0, 420}, {620, 190});
  chrome->playButton = Group(play);
  engine::Graphic* face = SceneShapes::Picture(play, "UI/Sprites/ButtonGreen", Color::white, false);
  SceneShapes::Label("Label", play, TextOr(TextNames::PlayText, true), 84, Color::white, true);
  auto* playButton = MakeButton(play, face);
  // The button goes to the handlers and to the caller, while the display part keeps the group on
  // the same object for fading.
  actions->playButton = playButton;
  built.playButton = playButton;

  // Lies beside All and after it, so it is drawn above the chrome and isn't hidden by All's alpha.
  GameObject* giftLayer = SceneShapes::Stretched("GiftLayer", root);
  built.path = ProgressPathBuilder::Build(*path, *giftLayer);
  root->SetActive(true);
  return built;
}
