/*
 * Reads the touches once a frame, turns them into a drag state and lets the drag point add or drop
 * wheel letters; when the drag ends, the word goes to the broker. ReadInput runs before HandleDrag
 * because it writes the broker's DragPosition, which FindSelected tests. A forced selection shares
 * this path: ForceSelect fills the list, and the next frame without a usable touch submits it. A
 * letter's SelectionIndex counts from 1 in selection order, and 0 means unselected.
 */
#include "game/gameplay/managers/DragManager.h"

#include <cmath>
#include <exception>
#include <stdexcept>

#include "engine/input/Input.h"
#include "engine/ui/Camera.h"
#include "game/content/LetterText.h"
#include "game/gameplay/Bootstrap.h"

namespace {
float PlaneDistance(engine::Vector2 a, engine::Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }
}  // namespace

void DragManager::Initialize(GameBroker* broker) {
  GameplayObject::Initialize(broker);
  forceSelect = false;
}

bool DragManager::IsDragLocked() { return Bootstrap::IsGameplayLocked; }

void DragManager::Update() {
  if (Bootstrap::IsLevelFinished) {
    selectedLetters = {};
    return;
  }
  ReadInput();
  if (forceSelect || dragging) HandleDrag();
}

void DragManager::ReadInput() {
  // Touches and the mouse arrive as one list (the mouse is touch 0). A touch that ended this frame
  // is no longer down: its release ends the drag at once, even when a new press follows next frame.
  const engine::Touch* down = nullptr;
  // Exactly one finger keeps a drag alive: a second one makes the count 2, so control falls
  // through to SetDragging(false), which submits the letters gathered so far.
  int downCount = 0;
  for (const engine::Touch& touch : engine::Input::touches()) {
    if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled) continue;
    down = &touch;
    ++downCount;
  }
  if (downCount == 1 && !IsDragLocked()) {
    const engine::Vector2 world = engine::Camera::main().ScreenToWorldPoint(down->position);
    // The radius matters just for starting: a running drag may leave the circle and keep its
    // letters.
    if (forceSelect || dragging || IsInDragRadius(world)) {
      if (GameBroker* broker = gameBroker.Get()) broker->DragPosition = world;
      SetDragging(true);
      return;
    }
  }
  SetDragging(false);
}

bool DragManager::IsInDragRadius(engine::Vector2 worldPoint) {
  if (!wheelCenter) return false;
  // Measured on first use and then kept, with 0 meaning not measured yet. Without wheelDragStart
  // it stays 0, and the strict comparison below accepts no point.
  if (dragRadius == 0.f && wheelDragStart) dragRadius = PlaneDistance(wheelCenter->position(), wheelDragStart->position());
  return PlaneDistance(worldPoint, wheelCenter->position()) < dragRadius;
}

void DragManager::SetDragging(bool value) {
  if (!value) {
    // Submit comes first: it needs the letters, and it lifts forceSelect, which would make
    // ClearSelection return early.
    Submit();
    ClearSelection();
    if (GameBroker* broker = gameBroker.Get()) broker->UpdateSelectedLetters(&selectedLetters);
  } else if (!dragging) {
    ClearSelection();
  }
  // The flag changes after the event, so listeners still find the old value in it; a repeated call
  // with the same value raises nothing.
  if (value != dragging && !IsDragLocked()) OnDragChange.Invoke(value);
  dragging = value;
}

void DragManager::Submit() {
  if (selectedLetters.empty()) return;
  const std::string word = GameBroker::WordOf(selectedLetters);
  // A forced selection is submitted once, like a released drag.
  forceSelect = false;
  if (GameBroker* broker = gameBroker.Get()) broker->SolveWord(word);
}

void DragManager::ClearSelection() {
  if (forceSelect) return;
  for (const auto& letter : wheelLetterViews) {
    try {
      if (letter) letter->ShowSelection(false, 0);
    } catch (const std::exception&) {
      // A letter whose display cannot be reset is left as it is.
    }
  }
  selectedLetters = {};
}

void DragManager::HandleDrag() {
  GameBroker* broker = gameBroker.Get();
  if (!broker) return;
  wheelLetterViews = broker->WheelLetters;
  if (wheelLetterViews.empty()) return;
  WheelLetterView* hit = FindSelected();
  if (!hit) return;
  // With C, A, T selected as 1, 2, 3, touching A gives 3 == 2 + 1 and drops T; touching C (3
  // against 2) or resting on T (3 against 4) changes nothing.
  if (hit->SelectionIndex == 0) {
    selectedLetters.emplace_back(hit);
    hit->ShowSelection(true, static_cast<int>(selectedLetters.size()));
  } else if (static_cast<int>(selectedLetters.size()) == hit->SelectionIndex + 1) {
    WheelLetterView* last = selectedLetters.back().Get();
    selectedLetters.pop_back();
    if (last) last->ShowSelection(false, last->SelectionIndex);
  } else {
    return;
  }
  broker->UpdateSelectedLetters(&selectedLetters);
}

WheelLetterView* DragManager::FindSelected() const {
  const GameBroker* broker = gameBroker.Get();
  for (const auto& letter : wheelLetterViews) {
    if (letter && letter->Covers(broker->DragPosition, broker->SelectableRadius)) return letter.Get();
  }
  return nullptr;
}

void DragManager::ForceSelect(const std::string& word) {
  GameBroker* broker = gameBroker.Get();
  if (!broker) throw std::logic_error("DragManager.ForceSelect: no broker");
  wheelLetterViews = broker->WheelLetters;
  forceSelect = true;
  selectedLetters = {};
  for (char32_t character : LetterText::ToCodePoints(word)) {
    WheelLetterView* found = nullptr;
    for (const auto& letter : wheelLetterViews) {
      // Letters already taken have a nonzero index and are passed over, so a doubled character
      // needs two wheel letters.
      if (letter && letter->Letter == character && letter->SelectionIndex == 0) {
        found = letter.Get();
        break;
      }
    }
    if (!found) throw std::out_of_range("DragManager.ForceSelect: no wheel letter left for " + LetterText::ToUtf8(character));
    selectedLetters.emplace_back(found);
    found->ShowSelection(true, static_cast<int>(selectedLetters.size()));
    broker->UpdateSelectedLetters(&selectedLetters);
  }
  UpdateForceSelect();
}

void DragManager::UpdateForceSelect() {
  GameBroker* broker = gameBroker.Get();
  if (!broker || selectedLetters.empty() || !selectedLetters.back()) return;
  broker->DragPosition = selectedLetters.back()->transform().position();
}
