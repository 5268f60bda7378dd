/*
 * Opening the view starts a routine that takes the next unsolved slot, locks a word into it and
 * moves the hand over that word's letters, then asks the puzzle again. It ends, and the view is
 * switched off, when there is no puzzle, no unsolved slot or no word to lock.
 */
#include "game/gameplay/ui/AutoSolveView.h"

#include <optional>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/scene/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "game/content/CrosswordPuzzle.h"
#include "game/content/LetterText.h"
#include "game/gameplay/Bootstrap.h"
#include "game/gameplay/GameBroker.h"
#include "game/gameplay/managers/DragManager.h"
#include "game/gameplay/powerups/Hint.h"
#include "game/gameplay/ui/WheelLetterView.h"

void AutoSolveView::Awake() {
  PopupView<AutoSolveView>::Awake();
  // Kept so that each opening starts the hand from here; a run leaves it on the last letter.
  if (handTransform) originalHandTransformPosition = handTransform->position();
}

void AutoSolveView::OnEnable() {
  PopupView<AutoSolveView>::OnEnable();
  puzzle = Bootstrap::Puzzle();
  if (handTransform) handTransform->SetPosition(originalHandTransformPosition);
  Solve();
}

void AutoSolveView::Solve() { StartRoutine(SolveRoutine()); }

engine::Routine AutoSolveView::SolveRoutine() {
  while (puzzle) {
    const std::optional<std::string> key = puzzle->NextUnsolvedWordKeyUltra();
    if (!key) break;
    const std::optional<std::string> word = Hint::WordToLock(*puzzle, *key);
    if (!word) break;
    toBeLocked = *word;
    engine::Log::Error("Word locked " + toBeLocked);
    puzzle->AddWordLock(*key, toBeLocked);
    co_await PlayWord(toBeLocked);
  }
  gameObject().SetActive(false);
}

engine::Routine AutoSolveView::PlayWord(std::string word) {
  engine::RectTransform* hand = handTransform.Get();
  DragManager* drag = DragManager::Exists() ? DragManager::Instance() : DragManager::FindInstance();
  GameBroker* broker = Bootstrap::CurrentBroker.Get();
  if (!hand || !drag || !broker) {
    // The wait matters even with nothing to play: without it SolveRoutine's loop could go round
    // again without ever yielding a frame.
    co_await engine::WaitForSeconds(wordToWordDuration);
    co_return;
  }
  if (auto* image = hand->gameObject().GetComponent<engine::Graphic>()) engine::Tweens::Fade(*image, 1.f, 0.5f);
  co_await engine::WaitForSeconds(1.f);
  drag->objectToFollow = hand;
  std::u32string letters;
  try {
    letters = LetterText::ToCodePoints(word);
  } catch (const std::invalid_argument&) {
  }
  for (char32_t letter : letters) {
    WheelLetterView* target = nullptr;
    for (const auto& ref : broker->WheelLetters)
      if (WheelLetterView* view = ref.Get(); view && view->Letter == letter && view->SelectionIndex == 0) {
        target = view;
        break;
      }
    if (!target) continue;
    drag->targetLetter = target;
    engine::Tweens::Move(*hand, target->transform().position(), letterToLetterDuration);
    // The wait covers the move and the stop after it, so the next move starts from rest. With the
    // default durations it is 0.25 + 0.05 = 0.3 s a letter, and a three-letter word takes 1 + 0.9
    // + 0.1 = 2 s in all.
    co_await engine::WaitForSeconds(letterToLetterDuration + letterStopDuration);
  }
  drag->StopFollowing();
  co_await engine::WaitForSeconds(wordToWordDuration);
}
