/*
 * Animates one board cell and carries out a targeted hint on it. Cells marked empty ignore
 * appearing, vanishing, rewards and the hint marker. The two level-end effects differ in the
 * template and flags they choose, then share RewardSequence. For a hint, LightUp leaves a marker
 * in `hintAnim`, and Shoot lets that marker play before solving the position through the broker.
 * Delayed callbacks hold a Ref and test it, because the cell may be gone when they run.
 */
#include "game/gameplay/ui/CrosswordBoxView.h"

#include <algorithm>
#include <exception>

#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "game/core/AudioService.h"
#include "game/core/TweenShortcuts.h"
#include "game/core/DescriptiveError.h"
#include "game/gameplay/Bootstrap.h"
#include "game/gameplay/GameBroker.h"
#include "game/gameplay/managers/UltraPuzzleHelper.h"
#include "game/gameplay/powerups/Hint.h"
#include "game/gameplay/ui/TargetedHintAnimation.h"
#include "game/tracking/GameplayStats.h"
#include "game/tracking/GameplayStatsKeys.h"
#include "game/gameplay/ui/CrosswordLetterView.h"
#include "game/gameplay/ui/TweenLink.h"

namespace {

void Play(AudioId id) {
  if (AudioService* audio = AudioService::FindInstance()) audio->PlaySound(id);
}

}  // namespace

void CrosswordBoxView::SetLetter(CrosswordLetterView* tile) {
  // Null just clears the reference; the former tile keeps its parent.
  letter = tile;
  if (tile) tile->gameObject().SetParent(&gameObject(), true);
}

void CrosswordBoxView::Enable() {
  if (backgroundImage) engine::Tweens::ColorTo(*backgroundImage, enabledColor, kColorSeconds);
}

void CrosswordBoxView::Disable() {
  if (backgroundImage) engine::Tweens::ColorTo(*backgroundImage, disabledColor, kColorSeconds);
}

void CrosswordBoxView::SetAlpha(float alpha) {
  if (canvas) canvas->SetAlpha(alpha);
}

// The cell keeps its object and its place in the row but is invisible. Found sets alpha back to 1,
// so an empty cell can still take a letter later.
void CrosswordBoxView::SetEmpty() {
  IsEmpty = true;
  SetAlpha(0.f);
}

void CrosswordBoxView::Found(engine::Color color) {
  SetAlpha(1.f);
  if (backgroundImage) engine::Tweens::ColorTo(*backgroundImage, color, kFoundSeconds);
  // Fired at once, while the background is still changing colour.
  OnPositionSolved.Invoke(this);
}

void CrosswordBoxView::HighlightAnimation(bool colorLight) {
  auto& t = transform();
  auto sequence = engine::Tweens::NewSequence();
  sequence->Append(engine::Tweens::Scale(t, 0.7f, 0.15f));
  sequence->Append(engine::Tweens::Scale(t, 1.f, 0.2f));
  LinkTween(*sequence, *this);
  // Only a cell without a placed letter gets the fade, to about 0.86 alpha, over the same 0.35 s
  // as the two scale steps.
  if (!IsPlaced && colorLight && backgroundImage) {
    TweenShortcuts::Fade(*backgroundImage, 220.f / 255.f, 0.35f);
  }
}

void CrosswordBoxView::Appear(float duration) {
  if (IsEmpty) return;
  auto& t = transform();
  t.SetLocalScale({0, 0});
  engine::Tweens::Scale(t, 1.f, duration);
  // The tile is a child of the cell, so the two scales multiply: with both at 0.5 the letter shows
  // at 0.25.
  if (auto* tile = letter.Get()) tile->Appear(duration);
}

void CrosswordBoxView::Disappear(float delay) {
  if (IsEmpty) return;
  engine::Tweens::Scale(transform(), 0.f, 0.3f)->SetDelay(delay);
  if (canvas) engine::Tweens::Fade(*canvas, 0.f, 0.3f)->SetDelay(delay);
}

void CrosswordBoxView::GiveReward(float /*delay*/) {
  if (IsEmpty) return;
  // A secondary tile is not a child of the cell, so shrinking the cell would leave it on screen.
  if (auto* second = SecondaryLetter.Get()) engine::Destroy(&second->gameObject());
  const bool single = Bootstrap::IsSinglePlayer();
  RewardSequence(single ? rewardTemplate3.Get() : rewardTemplate2.Get(), true, !single);
}

void CrosswordBoxView::ChallengeBrill(float /*delay*/) {
  if (IsEmpty) return;
  const auto& mine = Bootstrap::MyPositions;
  // Cells in MyPositions get the green effect and the others the red one; `noReward` is not
  // considered here.
  const bool isMine = std::find(mine.begin(), mine.end(), Position) != mine.end();
  RewardSequence(isMine ? challengeBrillGreen.Get() : challengeBrillRed.Get(), false, false);
}

void CrosswordBoxView::RewardSequence(engine::GameObject* effectTemplate, bool allowNoReward, bool coins) {
  auto& t = transform();
  engine::Tweens::Scale(t, 0.6f, 0.5f);
  // Limits the sounds to cells on every third diagonal: (1,2) sums to 3 and plays, (1,1) sums to 2
  // and stays silent.
  const bool third = (Position.x + Position.y) % 3 == 0;
  engine::Ref<CrosswordBoxView> self(this);
  engine::Ref<engine::GameObject> effect(effectTemplate);
  auto sequence = engine::Tweens::NewSequence();
  // A light tremble, a stronger one from 0.1 s that fades out over the long shake, and the effect at
  // 0.6 s: the shakes run behind the timeline instead of holding it up for their ten seconds.
  sequence->Insert(0.f, engine::Tweens::ShakePosition(t, 0.1f, 1.f, 10, 90.f, true));
  sequence->Insert(0.1f, engine::Tweens::ShakePosition(t, 10.f, 5.f, 10, 90.f, true));
  sequence->InsertCallback(kEffectAt, [self, effect, allowNoReward, third, coins] {
    CrosswordBoxView* box = self.Get();
    if (!box) return;
    auto& rect = box->transform();
    // Read when the callback runs, so a `noReward` set after the sequence started still counts.
    // Such a cell shrinks away without effect or sound.
    if (allowNoReward && box->noReward) {
      engine::Tweens::Scale(rect, 0.f, 1.f);
      if (auto* tile = box->Letter()) engine::Tweens::Scale(tile->transform(), 0.f, 1.f);
      return;
    }
    if (auto* source = effect.Get()) {
      // Placed under the cell's parent, so the effect does not shrink with the cell.
      engine::GameObject* copy = engine::Instantiate(*source, box->gameObject().parent(), false);
      copy->SetActive(true);
      copy->transform().SetPosition(rect.position());
    }
    if (third) Play(AudioId::Pops7);
    // Counted from the effect at 0.6 s: a 0.5 s pause and a 0.3 s shrink end at 1.4 s, and the
    // coin sound follows at 2.9 s.
    auto rest = engine::Tweens::NewSequence();
    rest->AppendInterval(0.5f);
    rest->Append(engine::Tweens::Scale(rect, 0.f, 0.3f));
    if (third && coins) {
      rest->AppendInterval(1.5f);
      rest->AppendCallback([] { Play(AudioId::Coins4); });
    }
    LinkTween(*rest, *box);
  });
  LinkTween(*sequence, *this);
}

void CrosswordBoxView::LightUp(engine::Color /*color*/) {
  if (IsEmpty || !button || !backgroundImage || !targetedHint) return;
  engine::GameObject* marker = engine::Instantiate(*targetedHint, &gameObject(), false);
  marker->SetActive(true);
  marker->SetSiblingIndex(1);
  hintAnim = marker;
}

void CrosswordBoxView::LightOff() {
  // A cell without a marker is left alone, so Shoot can call this on all the other cells.
  if (IsEmpty || !hintAnim || !button || !backgroundImage) return;
  // Removes all click handlers of this button, not just those added for the hint.
  button->onClick().RemoveAll();
  engine::Destroy(hintAnim.Get());
  hintAnim = nullptr;
}

void CrosswordBoxView::Shoot() {
  GameBroker* broker = Bootstrap::CurrentBroker.Get();
  if (broker) {
    // This cell keeps its marker, because the marker plays the shot below.
    for (const auto& ref : broker->CrosswordBoxViews)
      if (CrosswordBoxView* other = ref.Get(); other && other != this) other->LightOff();
  }
  engine::Ref<CrosswordBoxView> self(this);
  auto reveal = [self] {
    CrosswordBoxView* box = self.Get();
    // Fetched again, since the broker may have changed while the marker was playing.
    GameBroker* current = Bootstrap::CurrentBroker.Get();
    if (box && current) {
      try {
        // In single play the cell's slots take their words first, so the cell shows a letter.
        if (const std::shared_ptr<CrosswordPuzzle> puzzle = Bootstrap::Puzzle()) {
          Hint::LockSlotsAt(*puzzle, box->Position);
          UltraPuzzleHelper::Configure();
        }
        current->SolvePosition(box->Position, true, true);
      } catch (...) {
        DescriptiveError::Log(std::current_exception(), "CrosswordBoxView.Shoot");
      }
    }
    // Outside the test and the try block, so gameplay is unlocked even if the cell is gone or
    // solving it throws.
    Bootstrap::UnlockGameplay();
    GameplayStats::IncreaseStat(GameplayStatsKeys::Hint2);
    Play(AudioId::Special27);
  };
  TargetedHintAnimation* marker = hintAnim ? hintAnim->GetComponent<TargetedHintAnimation>() : nullptr;
  if (marker) {
    marker->Shoot(reveal);
  } else {
    // Without a marker to play, the cell is revealed immediately.
    reveal();
  }
}
