/*
 * Assembles the leaderboard popup from the outside in: backdrop, panel, tabs, list, row template
 * and the player's own row. Row builds both the template and the own row, so the two share one
 * layout and differ in colours, scale and the own row's button. The components that drive the
 * popup come last, when the parts they point to exist: LeaderboardView gets the list parts, and
 * BrilliancePopupView gets the tabs, the marker and that list. The pointers only refer to objects
 * of this tree and own nothing.
 */
#include "game/scene/services/BrilliancePopupBuilder.h"

#include <cmath>
#include <string>

#include "engine/core/Resources.h"
#include "engine/fx/Animator.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Shape.h"
#include "engine/ui/Text.h"
#include "engine/ui/VerticalLayoutGroup.h"
#include "game/scene/SceneParts.h"
#include "game/scene/UserAvatarBuilder.h"
#include "game/scene/services/AccountPopupParts.h"
#include "game/services/BrilliancePopupView.h"
#include "game/services/LeaderboardView.h"
#include "game/services/PlayerScoreView.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;

namespace {

const Color kInk = Color::FromRgb(0x2E2A4F);
const Color kRow = Color::FromRgb(0xFFFDF9);
const Color kDeepBlue = Color::FromRgb(0x23285E);
const Color kViolet = Color::FromRgb(0x5B46C9);
// Row size in units, shared by the template and the own row; the holder of the own row is sized
// from the width as well.
constexpr float kRowWidth = 940;
constexpr float kRowHeight = 124;
constexpr float kHeaderBottom = 225;  // the chrome's header above the popup

engine::Text* RowLabel(GameObject* row, const std::string& name, Vector2 at, Vector2 size, float fontSize, Color color,
                       engine::TextAnchor alignment, bool bold) {
  GameObject* object = SceneParts::Centre(name, row, at, size);
  return SceneParts::Label(object, "", fontSize, color, alignment, bold);
}

// Keeps a filling child `top` units below its parent's top and `bottom` above its bottom.
void Inset(GameObject* object, float top, float bottom) {
  // Works for a child stretched over its parent with a centred pivot: the size shrinks by both
  // gaps, and the centre moves by half their difference. With top 160 and bottom 190 the child is
  // 350 shorter and sits 15 higher. The width stays that of the parent.
  object->transform().SetSizeDelta(Vector2{0, -(top + bottom)});
  object->transform().SetAnchoredPosition(Vector2{0, (bottom - top) / 2});
}

// One row: rank (over its medal), avatar, name and points with the sun.
PlayerScoreView* Row(GameObject* parent, const std::string& name, Color face, Color faceTop, Color ink) {
  GameObject* row = SceneParts::Centre(name, parent, Vector2{0, 0}, Vector2{kRowWidth, kRowHeight});
  SceneParts::Gradient(row, face, faceTop, 40);
  auto* layout = row->AddComponent<engine::LayoutElement>();
  // The list's layout group controls the height of its children, so the row states its height
  // here; minimum and preferred are equal to keep it from being squeezed. The width is not
  // controlled there and comes from the row's own rect.
  layout->SetPreferredHeight(kRowHeight);
  layout->SetMinHeight(kRowHeight);

  GameObject* badgeObject = SceneParts::Centre("Badge", row, Vector2{-400, 6}, Vector2{110, 110});
  auto* badge = badgeObject->AddComponent<engine::Image>();
  badge->SetPreserveAspect(true);
  badge->SetRaycastTarget(false);
  // Alpha zero keeps the badge unseen until its colour is changed; it has no sprite yet either.
  badge->SetColor(Color(1.f / 255, 1.f / 255, 1.f / 255, 0.f));
  engine::Text* order = RowLabel(row, "Order", Vector2{-400, 0}, Vector2{120, 80}, 40, ink, engine::TextAnchor::MiddleCenter, true);
  UserAvatar* avatar = UserAvatarBuilder::Build(*row, "Avatar", Vector2{-285, 0}, 96);
  engine::Text* player = RowLabel(row, "Name", Vector2{-30, 0}, Vector2{380, 80}, 42, ink, engine::TextAnchor::MiddleLeft, true);
  engine::Text* points = RowLabel(row, "Points", Vector2{300, 0}, Vector2{180, 80}, 44, ink, engine::TextAnchor::MiddleRight, true);
  GameObject* sun = SceneParts::Centre("Icon1V1", row, Vector2{418, 0}, Vector2{64, 64});
  auto* sunImage = sun->AddComponent<engine::Image>();
  sunImage->SetSprite(engine::Resources::LoadSprite("UI/Icons/Sun"));
  sunImage->SetPreserveAspect(true);
  sunImage->SetRaycastTarget(false);
  // Takes the same spot as the sun icon and starts switched off, so that the two do not cover each
  // other.
  GameObject* coop = SceneParts::Centre("IconCoop", row, Vector2{418, 0}, Vector2{64, 64});
  coop->SetActive(false);

  // The texts are still empty at this point; the view receives the parts that differ from player
  // to player.
  auto* view = row->AddComponent<PlayerScoreView>();
  view->myOrderText = order;
  view->myRatingText = points;
  view->myNameText = player;
  view->orderImage = badge;
  view->icon1V1 = sun;
  view->iconCoop = coop;
  view->avatar = avatar;
  return view;
}

// A ring that turns while a board loads.
GameObject* LoadingRing(GameObject* parent) {
  GameObject* holder = SceneParts::Centre("Loading", parent, Vector2{0, 80}, Vector2{140, 140});
  GameObject* ring = SceneParts::Fill("Ring", holder);
  for (int i = 0; i < 8; ++i) {
    // 0.785398 is an eighth of a full turn in radians, so eight dots close the circle: dot 0 lies
    // at (52, 0) and dot 2 at about (0, 52). Another number of dots needs another step.
    const float angle = static_cast<float>(i) * 0.785398f;
    GameObject* dot = SceneParts::Centre("Dot" + std::to_string(i), ring,
                                         Vector2{std::cos(angle) * 52, std::sin(angle) * 52}, Vector2{26, 26});
    auto* shape = dot->AddComponent<engine::Shape>();
    shape->SetKind(engine::Shape::Kind::Circle);
    // The dots grow more opaque around the ring, from 0.25 for the first to 0.88 for the last,
    // which makes the turning visible.
    shape->SetColor(Color::white.WithAlpha(0.25f + 0.09f * static_cast<float>(i)));
    shape->SetRaycastTarget(false);
  }
  engine::AnimationClip spin;
  spin.length = 1.2f;
  spin.loop = true;
  spin.sample = [](GameObject& object, float t) {
    // A full turn ends where it began, so the loop shows no jump. The animator sits on the holder
    // and turns its child, so the child must keep the name "Ring".
    if (GameObject* turning = object.Find("Ring")) turning->transform().SetLocalRotation(-360.f * t);
  };
  auto* animator = holder->AddComponent<engine::Animator>();
  animator->AddState("Spin", std::move(spin));
  // Starts hidden; LeaderboardView gets this holder as its loading object.
  holder->SetActive(false);
  return holder;
}

// What one tab hands back to Build: its button, its caption and the spot under it where the marker
// belongs.
struct Tab {
  engine::Button* button;
  engine::Text* label;
  engine::RectTransform* position;
};

Tab MakeTab(GameObject* bar, const std::string& name, float x, TextNames text) {
  GameObject* object = SceneParts::Centre(name, bar, Vector2{x, 6}, Vector2{300, 110});
  // Almost clear, so the bar shows through, yet it is a real shape that takes the taps over the
  // whole 300 by 110 area.
  auto* face = SceneParts::Rounded(object, Color(1, 1, 1, 0.01f), 30, true);
  auto* button = object->AddComponent<engine::Button>();
  button->SetTargetGraphic(face);
  button->SetTransition(engine::Selectable::Transition::None);
  engine::Text* label = AccountPopupParts::LocalisedLabel(SceneParts::Fill("Label", object), text, 44, Color::white, true);
  // An empty object that only marks a place. It hangs on the bar, as the marker does, so the
  // positions of the two can be compared directly.
  GameObject* position = SceneParts::Centre(name + "Pos", bar, Vector2{x, -42}, Vector2{10, 10});
  return {button, label, &position->transform()};
}

}  // namespace

BrilliancePopupView* BrilliancePopupBuilder::Build(GameObject& popupsRoot) {
  GameObject* root = SceneParts::Fill("BrilliancePopupView", &popupsRoot);
  // The popup starts hidden in two ways, switched off and with a group alpha of zero; it is seen
  // only when both have changed.
  root->SetActive(false);
  auto* background = root->AddComponent<engine::CanvasGroup>();
  background->SetAlpha(0.f);
  // The whole screen below the chrome's header, whose title and back button stay in view.
  GameObject* backdrop = SceneParts::Fill("Backdrop", root);
  // Starts 20 units higher than the panel, at 205 against 225, so the backdrop reaches a little
  // under the header's lower edge.
  Inset(backdrop, kHeaderBottom - 20, 0);
  SceneParts::Gradient(backdrop, kDeepBlue, kViolet, 48, true);

  GameObject* panel = SceneParts::Fill("Panel", root);
  Inset(panel, kHeaderBottom, 0);

  // The tabs.
  GameObject* bar = SceneParts::Top("Tabs", panel, 10, Vector2{980, 130});
  SceneParts::Rounded(bar, Color::black.WithAlpha(0.22f), 40);
  // The tabs are 300 wide and 320 apart, which leaves gaps of 20 and fits the row from -470 to 470
  // into the bar's 980.
  const Tab weekly = MakeTab(bar, "Weekly", -320, TextNames::leaderboardtext1);
  const Tab monthly = MakeTab(bar, "Monthly", 0, TextNames::leaderboardtext2);
  const Tab allTime = MakeTab(bar, "AllTime", 320, TextNames::leaderboardtext3);
  // The same place as the weekly tab's position object, so the marker starts under that tab.
  GameObject* marker = SceneParts::Centre("Tab", bar, Vector2{-320, -42}, Vector2{200, 12});
  auto* markerImage = marker->AddComponent<engine::Image>();
  markerImage->SetColor(Color::FromBytes(0, 199, 242, 255));
  markerImage->SetRaycastTarget(false);

  // The list, and the own row pinned under it.
  constexpr float kOwnRowSpace = 190;
  GameObject* listObject = SceneParts::Fill("Leaderboard", panel);
  // Leaves 160 above for the tabs and the space of the own row below, so the scrolling rows end
  // where that row's holder begins.
  Inset(listObject, 160, kOwnRowSpace);
  GameObject* scrollObject = SceneParts::Fill("Scroll", listObject);
  const SceneParts::VerticalScroll scroll = SceneParts::MakeVerticalScroll(scrollObject, "Rows");
  auto* rowsLayout = scroll.content->AddComponent<engine::VerticalLayoutGroup>();
  rowsLayout->SetSpacing(14);
  rowsLayout->SetPadding(engine::RectOffset{20, 20, 6, 20});
  rowsLayout->SetChildAlignment(engine::TextAnchor::UpperCenter);
  // Rows keep their own width and are centred, while their height is taken from the LayoutElement
  // that Row adds.
  rowsLayout->SetChildControlWidth(false);
  rowsLayout->SetChildControlHeight(true);
  rowsLayout->SetChildForceExpandWidth(false);
  rowsLayout->SetChildForceExpandHeight(false);
  GameObject* loading = LoadingRing(listObject);

  // Kept under the root and outside the scroll content, so the layout group does not count it as a
  // row.
  PlayerScoreView* rowTemplate = Row(root, "RowTemplate", kRow, kRow, kInk);
  rowTemplate->gameObject().SetActive(false);

  GameObject* ownHolder = SceneParts::Fill("MyScore", panel);
  ownHolder->transform().SetAnchors(Vector2{0.5f, 0}, Vector2{0.5f, 0});
  ownHolder->transform().SetPivot(Vector2{0.5f, 0});
  // The height of 160 and the gap of 30 below add up to the 190 kept free under the list. Change
  // these through kOwnRowSpace, or the holder and the list overlap.
  ownHolder->transform().SetSizeDelta(Vector2{kRowWidth + 40, kOwnRowSpace - 30});
  ownHolder->transform().SetAnchoredPosition(Vector2{0, 30});
  PlayerScoreView* own = Row(ownHolder, "MyScoreView", Color::FromRgb(0xFFB23F), Color::FromRgb(0xFFD96B),
                             Color::FromRgb(0x6A3A05));
  // Enlarged, the row measures about 978 by 129 and still fits its 980 by 160 holder.
  own->transform().SetLocalScale(Vector2{1.04f, 1.04f});
  auto* ownButton = own->gameObject().AddComponent<engine::Button>();
  // Relies on Row having put the gradient shape on the row object itself. That shape is then made
  // a raycast target, so that a tap on the row reaches the button.
  ownButton->SetTargetGraphic(own->gameObject().GetComponent<engine::Shape>());
  own->gameObject().GetComponent<engine::Shape>()->SetRaycastTarget(true);
  own->gameObject().SetActive(false);

  auto* list = listObject->AddComponent<LeaderboardView>();
  list->myScoreView = own;
  list->scrollRect = scroll.scroll;
  // Nothing in this function adds the fitter; it is the one found on the content that
  // MakeVerticalScroll returned.
  list->contentSizeFitter = scroll.content->GetComponent<engine::ContentSizeFitter>();
  list->contentTransform = &scroll.content->transform();
  list->rowTemplate = rowTemplate;
  list->loading = loading;
  list->userButton = ownButton;

  auto* popup = root->AddComponent<BrilliancePopupView>();
  popup->background = background;
  popup->weeklyButton = weekly.button;
  popup->monthlyButton = monthly.button;
  popup->allTimeButton = allTime.button;
  popup->weeklyText = weekly.label;
  popup->monthlyText = monthly.label;
  popup->allTimeText = allTime.label;
  popup->weeklyPos = weekly.position;
  popup->monthlyPos = monthly.position;
  popup->allTimePos = allTime.position;
  popup->tab = markerImage;
  popup->leaderBoardView = list;
  // Agrees with the marker's starting place under the weekly tab. The colour is a field of the
  // popup, so this has to wait until the popup exists.
  weekly.label->SetColor(popup->selectedColor);
  return popup;
}
