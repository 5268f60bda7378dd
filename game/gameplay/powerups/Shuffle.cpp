/*
 * Moves the wheel's letters among their own places and holds input back until the lock time has
 * passed. Act records the places, locks gameplay, deals the places out by Derangement and starts
 * UnlockRoutine. Presses share unlockTime and executing: each press moves the time on, while a
 * single routine waits for it and unlocks once.
 */
#include "game/gameplay/powerups/Shuffle.h"

#include <utility>

#include "engine/core/Time.h"
#include "engine/scene/Waits.h"
#include "engine/tween/Tweens.h"
#include "game/core/AudioService.h"
#include "game/core/Common.h"
#include "game/gameplay/Bootstrap.h"
#include "game/gameplay/managers/DragManager.h"
#include "game/gameplay/ui/WheelLetterView.h"
#include "game/gameplay/ui/WheelView.h"

// For count 3, index 0 may draw 1 and index 1 draw 0, which leaves index 2 only its own place. It
// then trades, say with index 0: result[2] becomes 1 and result[0] becomes 2, giving {2, 0, 1}.
std::vector<int> Shuffle::Derangement(int count) {
  if (count < 2) return {};
  RandomGenerator& random = Common::Random();
  // Each index draws among the free places but its own; when only its own is left (the last one),
  // it trades with an earlier index, whose place it may take and which may take the last place.
  std::vector<int> free(static_cast<std::size_t>(count));
  for (int i = 0; i < count; ++i) free[static_cast<std::size_t>(i)] = i;
  std::vector<int> result(static_cast<std::size_t>(count), -1);
  for (int i = 0; i < count; ++i) {
    std::vector<std::size_t> choices;
    for (std::size_t k = 0; k < free.size(); ++k)
      if (free[k] != i) choices.push_back(k);
    if (choices.empty()) {
      // Only the last index can get here, so i is at least 1 and there is an earlier index to
      // draw.
      const int other = random.Next(i);
      result[static_cast<std::size_t>(i)] = result[static_cast<std::size_t>(other)];
      result[static_cast<std::size_t>(other)] = i;
      free.clear();
      break;
    }
    const std::size_t pick = choices[static_cast<std::size_t>(random.Next(static_cast<int>(choices.size())))];
    result[static_cast<std::size_t>(i)] = free[pick];
    free.erase(free.begin() + static_cast<std::ptrdiff_t>(pick));
  }
  return result;
}

void Shuffle::SetEnabled(bool on) {
  // Hooks the drag event once, however often the button is switched on or off. The handler holds a
  // Ref, so it does nothing once the button is gone.
  if (!hookedDrag) {
    hookedDrag = true;
    if (!image) image = GetComponent<engine::Graphic>();
    if (DragManager* drag = DragManager::FindInstance()) {
      engine::Ref<Shuffle> self(this);
      drag->OnDragChange.Add([self](bool isDrag) {
        if (Shuffle* shuffle = self.Get()) shuffle->ListenDrag(isDrag);
      });
    }
  }
  GameplayActionButton<Shuffle>::SetEnabled(on);
}

void Shuffle::ListenDrag(bool isDrag) {
  if (engine::Graphic* picture = image.Get()) engine::Tweens::Fade(*picture, isDrag ? kDragAlpha : kIdleAlpha, kFadeSeconds);
}

void Shuffle::SetImageAlpha(float alpha) {
  if (engine::Graphic* picture = image.Get()) {
    engine::Color c = picture->color();
    c.a = alpha;
    picture->SetColor(c);
  }
}

void Shuffle::Act() {
  WheelView* wheel = WheelView::FindInstance();
  std::vector<WheelLetterView*> letters;
  if (wheel)
    for (const auto& ref : wheel->letterViews)
      if (WheelLetterView* letter = ref.Get()) letters.push_back(letter);
  // One letter (or none) has nowhere else to go.
  if (letters.size() < 2) return;

  // Moved on by every press: presses at 0, 0.2 and 0.4 s put the unlock at 1.05 s, not 0.65 s.
  unlockTime = engine::Time::time() + kLockSeconds;
  if (AudioService* audio = AudioService::FindInstance()) audio->PlaySound(AudioId::CardsShuffle103);
  // All places are copied before the first move, because moving a letter changes the
  // TargetPosition that a later one would need.
  std::vector<engine::Vector2> places;
  places.reserve(letters.size());
  for (WheelLetterView* letter : letters) places.push_back(letter->TargetPosition);
  Bootstrap::LockGameplay();
  SetImageAlpha(kIdleAlpha);
  const std::vector<int> order = Derangement(static_cast<int>(letters.size()));
  for (std::size_t i = 0; i < letters.size(); ++i) {
    SetImageAlpha(kIdleAlpha);
    letters[i]->SetPosition(places[static_cast<std::size_t>(order[i])]);
  }
  StartRoutine(UnlockRoutine());
}

engine::Routine Shuffle::UnlockRoutine() {
  // The waiting routine serves every later press: it reads the moved unlock time.
  if (executing) co_return;
  executing = true;
  while (engine::Time::time() <= unlockTime) co_await engine::NextFrame();
  SetImageAlpha(kIdleAlpha);
  Bootstrap::UnlockGameplay();
  // Cleared so that the next press can start a new wait.
  executing = false;
}
