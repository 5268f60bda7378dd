/*
 * Builds the two challenge tutorials from one common frame. Popup makes the switched-off root, the
 * shade with its button and the card with its header; BuildHub and BuildRace then fill the card
 * and copy the frame's pieces into their own view component. The hub's card explains with two
 * marked lines, the race's with a small sample board and a progress bar. Both end with the same
 * button from GotIt.
 */
#include "game/scene/modes/ChallengeTutorialBuilder.h"

#include <string>

#include "engine/ui/Shape.h"
#include "game/modes/ChallengeTutorialView.h"
#include "game/modes/ChallengeTutorialView2.h"
#include "game/scene/SceneParts.h"
#include "game/scene/modes/ChallengeParts.h"

using engine::Color;
using engine::GameObject;
using engine::Vector2;
using namespace ChallengeParts;

namespace {

constexpr Vector2 kCardSize{880, 1000};

// Carries the parts made by Popup to the function that fills the view. The pointers own nothing,
// and background is the button on the shade object itself.
struct Frame {
  GameObject* root;
  GameObject* shade;
  GameObject* card;
  engine::Button* background;
};

// The popup's root with its backdrop (a button: a tap beside the card) and the card that pops in.
Frame Popup(GameObject& popupLayer, const std::string& name, TextNames title) {
  GameObject* root = SceneParts::Fill(name, &popupLayer);
  root->SetActive(false);
  GameObject* shade = Backdrop(root, 197.f / 255.f);
  auto* background = shade->AddComponent<engine::Button>();
  GameObject* card = SceneParts::Centre("Content", root, {0, 0}, kCardSize);
  // Half size is the starting point of the pop-in, and nothing here brings the card to full size.
  // Positions inside the card are still given in its full-size units.
  card->transform().SetLocalScale({0.5f, 0.5f});
  GameObject* shadow = SceneParts::Fill("Shadow", card);
  shadow->transform().SetAnchoredPosition({0, -16});
  SceneParts::Rounded(shadow, Color(0.f, 0.f, 0.f, 0.3f), 64);
  SceneParts::Rounded(SceneParts::Fill("Face", card), Color::FromRgb(0xFFFDF9), 64, true);
  GameObject* header = SceneParts::Top("Header", card, 0, {kCardSize.x, 180});
  // The header lies on the card's rounded upper edge, so two of its corners repeat the card's
  // radius of 64 and the other two stay square for a straight lower edge.
  SceneParts::Gradient(header, Color::FromRgb(0x5B3FD0), Color::FromRgb(0x8E74F5), 64)
      ->SetCornerRadii(engine::CornerRadii{0, 0, 64, 64});
  Localised(SceneParts::Fill("Title", header), title, 68, Color::white);
  return {root, shade, card, background};
}

engine::Button* GotIt(GameObject* card) {
  engine::Text* label = nullptr;
  // Measured from the card's lower edge: -500 + 120 = -380, which leaves 52 free under the
  // 136-high button.
  engine::Button* button = Pill(card, "GotItButton", {0, -kCardSize.y / 2 + 120}, {460, 136}, Color::FromRgb(0x1E9E55),
                                Color::FromRgb(0x5FDB8C), &label, 60);
  Localised(&label->gameObject(), TextNames::GotItText, 60, Color::white);
  return button;
}

// A round mark with a glyph and the line beside it.
void Point(GameObject* card, float y, Color bottom, Color top, const std::string& glyph, TextNames line) {
  // The badge covers x from -375 to -225 and the line from -190 to 370, so both stay inside the
  // card's half width of 440.
  GameObject* badge = SceneParts::Centre("Badge", card, {-300, y}, {150, 150});
  SceneParts::Gradient(badge, bottom, top, 75)->SetKind(engine::Shape::Kind::Circle);
  Caption(badge, glyph, 84, Color::white, false);
  Localised(SceneParts::Centre("Line", card, {90, y}, {560, 170}), line, 44, kInk);
}

}  // namespace

ChallengeTutorialView2* ChallengeTutorialBuilder::BuildHub(GameObject& popupLayer) {
  const Frame frame = Popup(popupLayer, "ChallengeTutorialView2", TextNames::challengepopup1);
  // The two points cover y from 305 to 135 and from 55 to -115, between the header's end at 320
  // and the button's start at -312.
  Point(frame.card, 220, Color::FromRgb(0xFF7B3A), Color::FromRgb(0xFFC24B), "\u2600", TextNames::ccChallengeDesc2);
  Point(frame.card, -30, Color::FromRgb(0x1E88C9), Color::FromRgb(0x6FD1F5), "\u2691", TextNames::ccChallengeDesc3);
  auto* view = frame.root->AddComponent<ChallengeTutorialView2>();
  view->shade = frame.shade;
  view->bgButton = frame.background;
  view->gotItButton = GotIt(frame.card);
  return view;
}

ChallengeTutorialView* ChallengeTutorialBuilder::BuildRace(GameObject& popupLayer) {
  const Frame frame = Popup(popupLayer, "ChallengeTutorialView", TextNames::ingame540);
  // A small board: the player's cells green, the opponent's red.
  GameObject* board = SceneParts::Centre("Board", frame.card, {0, 180}, {420, 260});
  const Color mine = Color::FromRgb(0x2BB673);
  const Color theirs = Color::FromRgb(0xE8505B);
  // 1 marks a cell of the player, 2 one of the opponent and 0 a free one. The sample shows the
  // player ahead with 6 cells to 5, and 4 still free.
  const int owners[3][5] = {{1, 1, 2, 0, 2}, {0, 1, 2, 2, 0}, {1, 1, 1, 2, 0}};
  for (int row = 0; row < 3; ++row)
    for (int col = 0; col < 5; ++col) {
      const int owner = owners[row][col];
      // A step of 84 is a 74 cell plus a gap of 10. Columns run from -168 to 168 and rows from 84
      // down to -84, which centres the 5 by 3 grid; other counts need other starting values.
      GameObject* cell = SceneParts::Centre("Cell", board, {-168.f + 84.f * col, 84.f - 84.f * row}, {74, 74});
      SceneParts::Rounded(cell, owner == 1 ? mine : owner == 2 ? theirs : Color(0.24f, 0.23f, 0.36f, 0.15f), 14);
    }
  auto* view = frame.root->AddComponent<ChallengeTutorialView>();
  // The view gets the board and reaches the cells as its children. They were added row by row, so
  // the cell at row 1, column 2 is child 7 counting from 0.
  view->bxes = &board->transform();
  view->progressAnimator = ProgressBar(frame.card, {0, -10}, {600, 44});
  Localised(SceneParts::Centre("Line", frame.card, {0, -130}, {760, 140}), TextNames::ccChallengeDesc1, 46, kInk);
  view->shade = frame.shade;
  view->bgButton = frame.background;
  view->gotItButton = GotIt(frame.card);
  return view;
}
