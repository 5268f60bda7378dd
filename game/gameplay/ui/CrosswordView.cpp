/*
 * Builds the board's cells for the puzzle, restores saved progress and places letter tiles. Create
 * works in a fixed order: clear, measure the height, derive the cell size, build the cells, hand
 * them to the broker. The broker holds copies of the cell and tile lists, so NotifyBroker must
 * follow a change to them. CreateCrosswordLetter gives a free cell its tile or flies a short-lived
 * one to a filled cell, and LastWord clears finished cells before moving the bottom row.
 */
#include "game/gameplay/ui/CrosswordView.h"

#include "game/gameplay/powerups/BonusWords.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Waits.h"
#include "engine/tween/TweenEngine.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/LayoutElement.h"
#include "game/content/CrosswordPuzzle.h"
#include "game/content/LetterText.h"
#include "game/content/SearchSecretWord.h"
#include "game/content/SinglePlayerProgress.h"
#include "game/core/DescriptiveError.h"
#include "game/gameplay/Bootstrap.h"
#include "game/gameplay/ui/CrosswordBoxView.h"
#include "game/gameplay/ui/CrosswordLetterView.h"

namespace {

// Kills every tween of an object and of everything under it, so nothing runs on a board that is
// being cleared.
void KillTweensBelow(engine::GameObject& object) {
  object.Walk(true, [](engine::GameObject& o) {
    // Scales and moves run on the transform, colours and fades on components such as the
    // background or the label, so both kinds of target are visited.
    engine::TweenEngine::Kill(&o.transform());
    for (auto* c : o.GetComponents<engine::Component>()) engine::TweenEngine::Kill(c);
    return false;
  });
}

}  // namespace

void CrosswordView::Initialize(GameBroker* broker) { GameplayObject::Initialize(broker); }

// The smallest of three limits. If 600 remains of the width for 6 columns and 720 of the height
// for 9 rows, the limits are 100 and 80, giving 80 unless kMaxLetterSize is lower. A count of zero
// sets no limit of its own, and a board smaller than the margin gives 0 instead of a negative
// size.
float CrosswordView::LetterSizeFor(float width, float boardHeight, int columns, int rows) {
  const float a = columns > 0 ? (width - kMargin) / static_cast<float>(columns) : kMaxLetterSize;
  const float b = rows > 0 ? (boardHeight - kMargin) / static_cast<float>(rows) : kMaxLetterSize;
  return std::max(0.f, std::min({a, b, kMaxLetterSize}));
}

float CrosswordView::LetterFontFor(float cell, float templateFont) {
  // Small cells shrink the font in proportion, large ones never raise it above the template's, and
  // a cell of size 0 still gives 1.
  return std::max(1.f, std::min(templateFont, cell * kLetterFontToCell));
}

void CrosswordView::UpdateViewHeight() {
  if (!topAnchor || !bottomAnchor) return;
  // Both positions are local, so the distance is meaningful only if the anchors share a parent
  // space.
  height = engine::Vector2::Distance(topAnchor->localPosition(), bottomAnchor->localPosition());
  auto& t = transform();
  t.SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, height);
}

void CrosswordView::ComputeLetterSize() {
  if (!puzzle) return;
  const float width = verticalLayout ? verticalLayout->transform().rect().width : transform().rect().width;
  // Uses the height stored by UpdateViewHeight, which therefore has to run first.
  letterSize = LetterSizeFor(width, height, puzzle->Dimensions.x, puzzle->Dimensions.y);
}

void CrosswordView::ClearBoard() {
  for (engine::GameObject* child : gameObject().GetChildren()) {
    // Caught per child, so one object that fails does not keep the rest of the old board in place.
    try {
      // The old cells' tweens and delayed calls go with them, before their objects are freed.
      KillTweensBelow(*child);
      engine::Destroy(child);
    } catch (const std::exception& e) {
      engine::Log::Warning("CrosswordView: a board object could not be removed ({})", e.what());
    }
  }
  // The broker's copies still refer to the old cells until Create reaches NotifyBroker.
  crosswordBoxViews.clear();
  crosswordLetterViews.clear();
  line = nullptr;
}

void CrosswordView::Create() {
  ClearBoard();
  UpdateViewHeight();
  ComputeLetterSize();
  CreateCrossWordBoxes();
  NotifyBroker();
  // The secret-word search reads the board on screen.
  engine::Ref<CrosswordView> self(this);
  // Replaced by each Create. The function can outlive the view, so it holds a Ref and reports no
  // board once the view or its puzzle is gone.
  SearchSecretWord::RunningBoard = [self]() -> std::optional<SearchSecretWord::Board> {
    CrosswordView* view = self.Get();
    if (!view || !view->puzzle) return std::nullopt;
    SearchSecretWord::Board board;
    board.Puzzle = view->puzzle.get();
    for (const auto& box : view->crosswordBoxViews) {
      if (box) board.Boxes.push_back({box->Position, box->IsEmpty, false});
    }
    return board;
  };
}

void CrosswordView::NotifyBroker() {
  if (GameBroker* broker = Broker()) {
    broker->CrosswordBoxViews = crosswordBoxViews;
    broker->CrosswordLetterViews = crosswordLetterViews;
  }
}

void CrosswordView::CreateCrossWordBoxes() {
  if (!puzzle || !crosswordLineTemplate || !crosswordBoxTemplate) return;
  const auto used = puzzle->GetAllPositionsAsSet();
  const int columns = puzzle->Dimensions.x;
  const int rows = puzzle->Dimensions.y;
  const LevelStructure* structure =
      puzzle->UltraLevel && puzzle->UltraLevel->Structure ? &*puzzle->UltraLevel->Structure : nullptr;
  for (int y = 0; y < rows; ++y) {
    engine::GameObject* row = engine::Instantiate(crosswordLineTemplate->gameObject(), &gameObject(), false);
    row->SetName("Line" + std::to_string(y));
    row->SetActive(true);
    row->transform().SetSizeDelta({row->transform().sizeDelta().x, letterSize});
    // Overwritten for each row, so after the loop it holds the bottom row, the one LastWord moves.
    line = row->GetComponent<engine::HorizontalLayoutGroup>();
    bool singleWordRow = false;
    if (structure && y < static_cast<int>(structure->Lines.size())) {
      const auto& lengths = structure->Lines[static_cast<std::size_t>(y)].WordLengths;
      singleWordRow = lengths && lengths->size() == 1;
    }
    for (int x = 0; x < columns; ++x) {
      const engine::Vector2Int cell{x, y};
      const bool isUsed = used.Contains(cell);
      // In a row with a single word the unused cells are not built at all: 7 columns with 4 used
      // give 4 boxes. Other rows keep invisible boxes as spacers. The list can thus be shorter
      // than columns times rows, so find a cell by its Position and not by an index computed from
      // x and y.
      if (structure && !isUsed && singleWordRow) continue;
      CrosswordBoxView* box = engine::Instantiate(*crosswordBoxTemplate, row, false);
      box->gameObject().SetName("Box" + std::to_string(x) + "_" + std::to_string(y));
      box->gameObject().SetActive(true);
      box->transform().SetSizeDelta({letterSize, letterSize});
      if (auto* element = box->GetComponent<engine::LayoutElement>()) {
        element->SetPreferredWidth(letterSize);
        element->SetPreferredHeight(letterSize);
      }
      box->Position = cell;
      // Made invisible: the board animation grows each cell in its turn of the entry wave.
      box->transform().SetLocalScale({0, 0});
      if (!isUsed) box->SetEmpty();
      box->IsLastLine = y == rows - 1;
      crosswordBoxViews.emplace_back(box);
    }
  }
}

void CrosswordView::ApplyProgress() {
  if (!Bootstrap::IsSinglePlayer() || !puzzle) {
    restoredBonusWordCount = 0;
    if (BonusWords* button = BonusWords::Find()) button->SetNumberOfBonusWords(0);
    return;
  }
  const auto bonusWords = SinglePlayerProgress::FoundBonusWords();
  const auto positions = SinglePlayerProgress::FoundPositions();
  const auto locks = SinglePlayerProgress::LockedWords();
  // Empty saved lists are not applied, so the puzzle keeps the values it already has.
  if (locks && !locks->empty()) puzzle->SetLockedWords(*locks);
  if (!bonusWords.empty()) puzzle->SolvedBonusWords = bonusWords;
  restoredBonusWordCount = static_cast<int>(bonusWords.size());
  if (BonusWords* button = BonusWords::Find()) button->SetNumberOfBonusWords(restoredBonusWordCount);
  if (GameBroker* broker = Broker()) {
    for (const auto& cell : positions) {
      try {
        // Both flags are false, unlike the true pair a targeted hint passes for a newly solved
        // cell. The try block is inside the loop, so one bad position does not stop the others.
        broker->SolvePosition(cell, false, false);
      } catch (const std::exception&) {
        DescriptiveError::Log(std::current_exception(), "CrosswordView.ApplyProgress");
      }
    }
  }
  // The wheel, built afterwards, shows the root word of the next slot; a restored level that is
  // already complete has no next slot and keeps its letters.
  std::optional<std::string> next;
  try {
    next = puzzle->NextUnsolvedWordKeyUltra();
  } catch (const std::exception&) {
    DescriptiveError::Log(std::current_exception(), "CrosswordView.ApplyProgress");
  }
  // Also taken when the lookup above threw, since `next` is then still unset.
  if (!next || !puzzle->UltraLevel) return;
  const std::size_t length = next->size();
  if (length == puzzle->Letters.size()) return;
  // The first root of the right length wins: with a length of 5 and roots of 6, 5 and 5 letters,
  // the second is taken. If none fits, the letters stay.
  for (const auto& root : puzzle->UltraLevel->RootWords) {
    std::u32string letters;
    try {
      letters = LetterText::ToCodePoints(root);
    } catch (const std::exception&) {
      continue;
    }
    if (letters.size() != length) continue;
    puzzle->Letters = letters;
    // The level holds letters of its own, which have to match the puzzle's.
    if (puzzle->Level) puzzle->Level->letters = letters;
    break;
  }
}

CrosswordBoxView* CrosswordView::CreateCrosswordLetter(char32_t letter, engine::Vector2Int position,
                                                       engine::Color color, engine::Vector2 startPoint,
                                                       bool shouldDraw, bool isSecret) {
  GameBroker* broker = Broker();
  CrosswordBoxView* box = broker ? broker->GetBoxAtPosition(position) : nullptr;
  // Thrown both without a broker and when the broker has no cell at the position.
  if (!box) throw std::out_of_range("CrosswordView: no broker for the board");
  // A start point at the origin, within about 0.00001, means that there is none and the tile does
  // not fly.
  const bool hasStart = startPoint.sqrMagnitude() >= 1e-10f;
  // A filled cell needs no second tile unless one is to be seen flying in; the caller gets null.
  if (!hasStart && box->IsPlaced) return nullptr;
  if (!crosswordLetterTemplate) return nullptr;

  CrosswordLetterView* tile = engine::Instantiate(*crosswordLetterTemplate, &gameObject(), false);
  tile->gameObject().SetActive(true);
  if (auto* element = tile->GetComponent<engine::LayoutElement>()) element->SetIgnoreLayout(true);
  auto& t = tile->transform();
  t.SetSizeDelta({letterSize, letterSize});
  if (engine::Text* label = tile->text.Get()) {
    const float templateFont = crosswordLetterTemplate->text ? crosswordLetterTemplate->text->fontSize() : label->fontSize();
    label->SetFontSize(LetterFontFor(letterSize, templateFont));
  }
  if (hasStart && letterSize > 0.f) {
    t.SetPosition(startPoint);
    // Makes the tile start at the size of a preview letter: a preview width of 60 on a cell of 80
    // gives 0.75. The check above prevents a division by zero.
    t.SetLocalScale({kPreviewLetterWidth / letterSize, kPreviewLetterHeight / letterSize});
  }
  tile->GridPosition = box->Position;
  // Saved before IsPlaced is set further down, because the choice is needed again after the
  // animation starts.
  const bool alreadyPlaced = box->IsPlaced;
  if (alreadyPlaced) {
    box->SecondaryLetter = tile;
  } else {
    // The link must exist before StyleAccordingToTheme, which reaches the cell through it. A
    // secondary tile has no link, so the cell does not report itself solved again.
    tile->CrosswordBoxView = box;
    box->SetLetter(tile);
  }
  tile->SetLetter(letter);
  box->IsEmpty = false;
  tile->StyleAccordingToTheme(color);
  // Cells are built at scale 0 and Appear skips empty ones, so a cell that was empty until now has
  // to be grown here.
  if (hasStart && isSecret) engine::Tweens::Scale(box->transform(), 1.f, 0.2f);

  const engine::Vector2 cellCentre = box->transform().position();
  if (!hasStart) {
    t.SetPosition(cellCentre);
    t.SetLocalScale({0, 0});
    // Otherwise the tile stays at scale 0 until something else shows it, as the cell's own Appear
    // does.
    if (shouldDraw) tile->Appear(kFlySeconds);
  } else {
    tile->SetPosition(cellCentre, kFlySeconds);
  }

  if (alreadyPlaced) {
    tile->DestroyAfter();
    return box;
  }
  box->IsPlaced = true;
  crosswordLetterViews.emplace_back(tile);
  NotifyBroker();
  return box;
}

void CrosswordView::LastWord() {
  if (line) StartRoutine(LastWordRoutine());
}

engine::Routine CrosswordView::LastWordRoutine() {
  co_await engine::WaitForSeconds(0.3f);
  // A copy, since the member list may change during the waits below.
  const auto boxes = crosswordBoxViews;
  for (const auto& ref : boxes) {
    CrosswordBoxView* box = ref.Get();
    if (!box) continue;
    const bool emptyOrPlaced = box->IsEmpty || box->IsPlaced;
    // Finished cells in the bottom row stay, without a pause, as that row is moved afterwards.
    if (emptyOrPlaced && box->IsLastLine) continue;
    if (emptyOrPlaced) {
      // Makes a later GiveReward skip the effect and the sounds for a cell that has already
      // vanished.
      box->noReward = true;
      box->Disappear(0.f);
    }
    // Also spent on cells that are left as they are: 20 cells outside the bottom row take 1 s.
    co_await engine::WaitForSeconds(0.05f);
  }
  co_await engine::WaitForSeconds(0.3f);
  if (auto* last = line.Get()) {
    auto& t = last->transform();
    const engine::Vector2 world = t.position();
    // Out of the layout, so the vertical layout no longer holds it in place.
    auto* element = last->GetComponent<engine::LayoutElement>();
    if (!element) element = last->gameObject().AddComponent<engine::LayoutElement>();
    element->SetIgnoreLayout(true);
    // Restores the position read before leaving the layout, so the move starts from where the row
    // was.
    t.SetPosition(world);
    if (target) engine::Tweens::MoveY(t, target->position().y, 0.5f);
  }
  // A later LastWord then does nothing until a new board sets the row again.
  line = nullptr;
}
