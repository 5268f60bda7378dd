/*
 * Builds the versus header as one hidden object and wires its parts into the MultiplayerBoxView on
 * it, which is returned. Both sides mirror each other around the centre, the player at negative x
 * and the opponent at positive x. Creation order is also drawing order, so the panel comes first
 * and the win marks come before the avatars they sit behind. Parts that depend on the state of the
 * game start inactive or with zero alpha. The drag manager, word preview and hype view are passed
 * in and merely referenced.
 */
#include "game/scene/modes/MultiplayerBoxViewBuilder.h"

#include <string>

#include "engine/ui/Shape.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "game/modes/MultiplayerBoxView.h"
#include "game/scene/SceneShapes.h"
#include "game/scene/SceneWidgets.h"
#include "game/scene/UserAvatarBuilder.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {

// Used with both signs. A 120-wide avatar at 400 spans 340 to 460, which leaves 30 to the edge of
// the 980-wide panel.
constexpr float kAvatarX = 400.f;
constexpr float kAvatar = 120.f;
// A side's name above its score, between its avatar and the badge; each box is taller than its
// font's line, so the text is not cut away.
constexpr float kSideX = 215.f;
// Heights are measured from the panel's middle, upwards positive. The name box spans 14 to 70 and
// the score box -74 to 22, both inside the panel's 80 either way. The boxes overlap a little, but
// the centred text lines do not need that strip.
constexpr float kNameY = 42.f;
constexpr float kScoreY = -26.f;
constexpr float kNameFont = 38.f;
constexpr float kScoreFont = 68.f;
// Centred at kSideX, this box spans 90 to 340, so it ends exactly where the avatar begins. A wider
// box or a larger avatar needs kSideX or kAvatarX moved too.
const Vector2 kNameBox{250, 56};
const Vector2 kScoreBox{230, 96};
// Round ends, a little short of a full half circle: a pill drawn at exactly half the height shows a
// seam along its middle.
constexpr float kPanelCorner = 72.f;
const Color kGold = Color::FromRgb(0xFFD36E);

// Round shape used for badges, rings and faces. It never takes touches, so a tap goes on to
// whatever lies beneath it.
engine::Shape* Circle(GameObject* object, Color bottom, Color top) {
  auto* shape = object->AddComponent<engine::Shape>();
  shape->SetKind(engine::Shape::Kind::Circle);
  shape->SetGradient(bottom, top, 90.f);
  shape->SetRaycastTarget(false);
  return shape;
}

// Starts empty; the caller stores the returned label in the view, and the texts are set from
// there.
engine::Text* Text(const std::string& name, GameObject* parent, Vector2 at, Vector2 size, float fontSize, bool bold,
                   engine::TextAnchor alignment) {
  GameObject* object = SceneWidgets::Centered(name, parent, at, size);
  engine::Text* text = SceneWidgets::Label(object, "", fontSize, Color::white, bold);
  text->SetAlignment(alignment);
  return text;
}

// One of the opponent's faces: a round badge with its glyph.
GameObject* Face(const std::string& name, GameObject* parent, Color bottom, Color top, const std::string& glyph,
                 Color glyphColor) {
  GameObject* face = SceneWidgets::Stretched(name, parent);
  Circle(face, bottom, top);
  SceneWidgets::Label(SceneWidgets::Stretched("Glyph", face, 14), glyph, 70, glyphColor, true);
  // The faces fill the same parent and cover each other, so each starts hidden and one at a time
  // is meant to be shown.
  face->SetActive(false);
  return face;
}

// The glow ring behind an avatar and the crown above it, shown on the winning side.
std::pair<engine::Graphic*, engine::Graphic*> WinMarks(GameObject* parent, float x) {
  // The sign of x chooses the object names: negative is the player's side, anything else the
  // opponent's. At 156 the ring reaches 18 beyond the 120 avatar all round.
  GameObject* ring = SceneWidgets::Centered(x < 0 ? "MyWin" : "OtherWin", parent, Vector2{x, 0}, Vector2{156, 156});
  engine::Shape* glow = Circle(ring, kGold.WithAlpha(0.f), kGold.WithAlpha(0.f));
  glow->SetOutlineWidth(10);
  // Zero alpha in the colour keeps the ring unseen although its object is active; the crown below
  // is hidden the same way. Showing a mark therefore means raising its alpha, not activating it.
  glow->SetColor(Color::white.WithAlpha(0.f));
  GameObject* crownObject = SceneWidgets::Centered(x < 0 ? "MyCrown" : "OtherCrown", parent, Vector2{x, 80}, Vector2{90, 60});
  engine::Text* crown = SceneWidgets::Label(crownObject, "\u265B", 56, kGold, true);
  crown->SetColor(kGold.WithAlpha(0.f));
  // Replaces the transparent gradient given to Circle with the gold one.
  glow->SetGradient(kGold, Color::FromRgb(0xFFF1B8), 90.f);
  // The order matters to the caller: the glow goes to the view's first win texture of that side,
  // the crown to the second.
  return {glow, crown};
}

}  // namespace

MultiplayerBoxView* MultiplayerBoxViewBuilder::Build(GameObject* parent, float fromTop, DragManager* drag,
                                                     SelectedWordView* preview, HypeMessageView* hype) {
  // Positions grow upwards from the top anchor, so the distance is negated. With fromTop 300 the
  // header rests at -300, and avatarPosition, 40 lower, is -340.
  const Vector2 position{0, -fromTop};
  GameObject* root = SceneShapes::Box("MultiplayerBoxView", parent, Vector2{0.5f, 1.f}, position, Vector2{kWidth, kHeight});
  // Switched off before the view is added, so the view's fields are all set by the time anyone can
  // show the header.
  root->SetActive(false);
  auto* view = root->AddComponent<MultiplayerBoxView>();
  view->normalPosition = position;
  view->avatarPosition = Vector2{0, -fromTop - 40};
  view->dragManager = drag;
  view->selectedWordView = preview;
  view->hypeMessageView = hype;
  view->normalColor = Color::white;
  view->winColor = kGold;

  engine::Shape* panel = SceneWidgets::GradientPanel(root, Color::FromRgb(0x14284B).WithAlpha(0.92f),
                                                     Color::FromRgb(0x2A4A7F).WithAlpha(0.92f), kPanelCorner);
  view->images.emplace_back(panel);

  // Made before the avatars, so the ring lies behind them and shows as a rim.
  const auto [myGlow, myCrown] = WinMarks(root, -kAvatarX);
  const auto [otherGlow, otherCrown] = WinMarks(root, kAvatarX);
  view->myWinTexture = myGlow;
  view->myWinTexture2 = myCrown;
  view->otherWinTexture = otherGlow;
  view->otherWinTexture2 = otherCrown;

  // The player.
  UserAvatar* mine = UserAvatarBuilder::Build(*root, "MyAvatarChallenge", Vector2{-kAvatarX, 0}, kAvatar);
  mine->gameObject().SetActive(false);
  view->myAvatarChallenge = mine;
  view->myPlayerText =
      Text("MyPlayerText", root, Vector2{-kSideX, kNameY}, kNameBox, kNameFont, false, engine::TextAnchor::MiddleCenter);
  // Same place and box as the name above, so the two texts cover each other when both are visible.
  view->myLastMoveAnimation =
      Text("MyLastMove", root, Vector2{-kSideX, kNameY}, kNameBox, kNameFont, false, engine::TextAnchor::MiddleCenter);
  view->myScoreText =
      Text("MyScoreText", root, Vector2{-kSideX, kScoreY}, kScoreBox, kScoreFont, true, engine::TextAnchor::MiddleCenter);

  // The opponent.
  GameObject* otherBox = SceneWidgets::Centered("OtherPlayerBox", root, Vector2{kSideX, 0}, Vector2{260, kHeight});
  view->otherPlayerBox = otherBox;
  view->otherPlayerText =
      Text("OtherPlayerText", otherBox, Vector2{0, kNameY}, kNameBox, kNameFont, false, engine::TextAnchor::MiddleCenter);
  view->otherLastMoveAnimation =
      Text("OtherLastMove", otherBox, Vector2{0, kNameY}, kNameBox, kNameFont, false, engine::TextAnchor::MiddleCenter);
  view->otherScoreText =
      Text("OtherScoreText", root, Vector2{kSideX, kScoreY}, kScoreBox, kScoreFont, true, engine::TextAnchor::MiddleCenter);
  // The opponent has no UserAvatar here; this holder carries the three faces. A face is visible
  // only when both the holder and the face itself are active.
  GameObject* faces = SceneWidgets::Centered("OtherAvatarChallenge", root, Vector2{kAvatarX, 0}, Vector2{kAvatar, kAvatar});
  faces->SetActive(false);
  view->otherAvatarChallenge = faces;
  view->dayAvatar = Face("DayAvatar", faces, Color::FromRgb(0xFF8A3D), Color::FromRgb(0xFFD36E), "\u2600", Color::white);
  view->nightAvatar = Face("NightAvatar", faces, Color::FromRgb(0x1B2A5E), Color::FromRgb(0x4A5FA8), "\u263E",
                           Color::FromRgb(0xFFF1B8));
  view->expeditionAvatar =
      Face("ExpeditionAvatar", faces, Color::FromRgb(0x1E7A5A), Color::FromRgb(0x58C29A), "\u25B2", Color::white);

  // The plain avatars: where the end-of-game particles fly to.
  for (const float x : {-kAvatarX, kAvatarX}) {
    // Same centre and size as the visible avatars, so the targets match them. They are both
    // transparent and inactive.
    GameObject* plain = SceneWidgets::Centered(x < 0 ? "MyAvatar" : "OtherAvatar", root, Vector2{x, 0}, Vector2{kAvatar, kAvatar});
    Circle(plain, Color::white, Color::white)->SetColor(Color::white.WithAlpha(0.f));
    plain->SetActive(false);
    (x < 0 ? view->myAvatar : view->otherAvatar) = plain;
  }

  // The badge between the sides, with the opponent's progress bar below it.
  GameObject* badge = SceneWidgets::Centered("Versus", root, Vector2{0, 18}, Vector2{88, 88});
  view->images.emplace_back(Circle(badge, Color::FromRgb(0xFF7A3D), Color::FromRgb(0xFFB347)));
  engine::Text* versus = SceneWidgets::Label(badge, "VS", 40, Color::white, true);
  GameObject* progress = SceneWidgets::Centered("OpponentProgress", root, Vector2{0, -50}, Vector2{150, 20});
  engine::Shape* track = SceneWidgets::Panel(progress, Color::white.WithAlpha(0.25f), 10);
  GameObject* area = SceneWidgets::Stretched("FillArea", progress, 3);
  GameObject* fill = SceneWidgets::Stretched("Fill", area);
  engine::Shape* fillShape = SceneWidgets::GradientPanel(fill, Color::FromRgb(0xFF5A5A), Color::FromRgb(0xFF9A7A), 8);
  auto* slider = progress->AddComponent<engine::Slider>();
  // Display only: the player cannot drag it. The value is a fraction from 0 to 1.
  slider->SetInteractable(false);
  slider->SetMinValue(0);
  slider->SetMaxValue(1);
  slider->SetFillRect(&fill->transform());
  // Starts full. The range is set first so that 1 is a valid value, and listeners are not told of
  // this initial value.
  slider->SetValueWithoutNotify(1);
  progress->SetActive(false);
  view->opponentProgress = progress;
  view->slider = slider;
  view->images.emplace_back(track);
  view->images.emplace_back(fillShape);

  // These lists let the view treat its texts and images as groups. The last-move labels, the win
  // marks and the avatars are not in them, so a new part must be added here if it should follow
  // the group.
  for (engine::Text* text : {view->myPlayerText.Get(), view->myScoreText.Get(), view->otherPlayerText.Get(),
                             view->otherScoreText.Get(), versus})
    view->texts.emplace_back(text);
  return view;
}
