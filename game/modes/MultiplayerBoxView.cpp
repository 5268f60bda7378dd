/*
 * Shows the names, scores and avatars of a versus game and keeps them readable around the player's
 * drags. OnEnable puts every part back to its start state, subscribes to drags and starts the
 * score routine; OnDisable undoes this and gives the board area its place back. UpdateScores only
 * sets targets, and the routine walks the shown numbers towards them. Drag changes dim the header
 * at once, and a second routine brings it back after the release.
 */
#include "game/modes/MultiplayerBoxView.h"

#include <string>

#include "engine/scene/GameObject.h"
#include "engine/scene/Waits.h"
#include "engine/tween/TweenEngine.h"
#include "engine/tween/Tweens.h"
#include "game/ui/UserAvatar.h"
#include "game/gameplay/Bootstrap.h"
#include "game/gameplay/managers/DragManager.h"
#include "game/gameplay/ui/HypeMessageView.h"
#include "game/gameplay/ui/SelectedWordView.h"
#include "game/localisation/TextLocalisation.h"
#include "game/storage/LS.h"
#include "game/storage/LSh.h"
#include "game/storage/SKe.h"

namespace {
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (object) object->SetActive(active);
}
void SetText(const engine::Ref<engine::Text>& text, const std::string& value) {
  if (text) text->SetText(value);
}
// Kills the running tween first; a fade still in progress would overwrite the new alpha on its
// next update.
template <class G>
void SetAlphaOf(G& graphic, float alpha) {
  engine::TweenEngine::Kill(&graphic);
  engine::Color c = graphic.color();
  c.a = alpha;
  graphic.SetColor(c);
}
void SetColorOf(const engine::Ref<engine::Text>& text, engine::Color color) {
  if (!text) return;
  engine::TweenEngine::Kill(text.Get());
  text->SetColor(color);
}
}  // namespace

void MultiplayerBoxView::UpdatePlayers(const std::string& myName, const std::string& otherName) {
  SetText(myPlayerText, myName);
  SetText(otherPlayerText, otherName);
  SetActive(otherPlayerBox, !otherName.empty());
}

// With 5 shown, a new score of 8 is left to ScoreRoutine, which shows 6, 7 and 8, while a new
// score of 3 replaces the 5 right here.
void MultiplayerBoxView::UpdateScores(int mine, int other) {
  myScoreNext = mine;
  otherScoreNext = other;
  // Scores only count up within a game: a lower one starts a new game (the header stays shown from
  // one game of a run to the next), so it shows at once instead of keeping the last game's.
  if (mine < myScore) {
    myScore = mine;
    SetText(myScoreText, std::to_string(mine));
  }
  if (other < otherScore) {
    otherScore = other;
    SetText(otherScoreText, std::to_string(other));
  }
}

// Takes 0 to 100 and scales it to the slider's 0 to 1, so 50 becomes 0.5. The value is set without
// notifying, so the slider's change listeners don't run.
void MultiplayerBoxView::OpponentProgress(float percentage) {
  SetActive(opponentProgress, true);
  if (slider) slider->SetValueWithoutNotify(percentage / 100.f);
}

float MultiplayerBoxView::ProgressValue() const { return slider ? slider->value() : 0.f; }

void MultiplayerBoxView::SetAlpha(float alpha) {
  for (const auto& image : images)
    if (image) SetAlphaOf(*image, alpha);
  for (const auto& text : texts)
    if (text) SetAlphaOf(*text, alpha);
}

void MultiplayerBoxView::FadeAll(float alpha, float duration) {
  for (const auto& image : images)
    if (image) engine::Tweens::Fade(*image, alpha, duration);
  for (const auto& text : texts)
    if (text) engine::Tweens::Fade(*text, alpha, duration);
}

void MultiplayerBoxView::FadeIn() { FadeAll(1.f, 0.4f); }
void MultiplayerBoxView::FadeOut() { FadeAll(kFadedAlpha, 0.4f); }

// A pending fade-in is stopped first, whichever way the drag changed. Otherwise the release of an
// earlier drag could brighten the header in the middle of a new one.
void MultiplayerBoxView::OnDragChange(bool dragging) {
  dragStatus = dragging;
  if (fadeRoutine) StopRoutine(fadeRoutine);
  fadeRoutine = {};
  if (dragging) {
    SetAlpha(kFadedAlpha);
    return;
  }
  fadeRoutine = StartRoutine(FadeInAfterRelease());
}

// Waits until nothing else claims the space: a quarter of a second after the release, then frame
// by frame while a hype message or the selected word is still up. The drag state is checked once
// more at the end, since time has passed since the release.
engine::Routine MultiplayerBoxView::FadeInAfterRelease() {
  co_await engine::WaitForSeconds(0.25f);
  while ((hypeMessageView && hypeMessageView->IsActive()) || (selectedWordView && selectedWordView->IsActive))
    co_await engine::NextFrame();
  co_await engine::WaitForSeconds(0.05f);
  if (!dragStatus) FadeIn();
}

void MultiplayerBoxView::MyLastMove() {
  if (myPlayerText) myPlayerText->gameObject().SetActive(false);
  if (myLastMoveAnimation) myLastMoveAnimation->gameObject().SetActive(true);
}

void MultiplayerBoxView::OtherLastMove() {
  if (otherPlayerText) otherPlayerText->gameObject().SetActive(false);
  if (otherLastMoveAnimation) otherLastMoveAnimation->gameObject().SetActive(true);
}

void MultiplayerBoxView::RevertLastMoves() {
  for (const auto* name : {&myPlayerText, &otherPlayerText})
    if (*name) (*name)->gameObject().SetActive(true);
  for (const auto* move : {&myLastMoveAnimation, &otherLastMoveAnimation})
    if (*move) (*move)->gameObject().SetActive(false);
}

// Slides the header to its avatar position and picks the winner from the target scores, not the
// shown ones, so the result is right even while the numbers are still counting. A tie marks
// neither side.
void MultiplayerBoxView::ShowAvatars() {
  engine::Tweens::AnchorPos(transform(), avatarPosition, 1.f);
  for (const auto* avatar : {&myAvatar, &otherAvatar}) {
    if (!*avatar) continue;
    (*avatar)->SetActive(true);
    if (auto* graphic = (*avatar)->GetComponent<engine::Graphic>()) engine::Tweens::Fade(*graphic, 1.f, 1.f);
  }
  const bool mineWins = myScoreNext > otherScoreNext;
  const bool otherWins = otherScoreNext > myScoreNext;
  if (mineWins) {
    for (const auto* mark : {&myWinTexture, &myWinTexture2})
      if (*mark) engine::Tweens::Fade(**mark, 1.f, 1.f);
    if (myScoreText) engine::Tweens::ColorTo(*myScoreText, winColor, 1.f);
  } else if (otherWins) {
    for (const auto* mark : {&otherWinTexture, &otherWinTexture2})
      if (*mark) engine::Tweens::Fade(**mark, 1.f, 1.f);
    if (otherScoreText) engine::Tweens::ColorTo(*otherScoreText, winColor, 1.f);
  }
}

// Also kills the tweens ShowAvatars started, so a late win colour can't bleed into the next game.
void MultiplayerBoxView::ResetMarks() {
  for (const auto* mark : {&myWinTexture, &myWinTexture2, &otherWinTexture, &otherWinTexture2})
    if (*mark) SetAlphaOf(**mark, 0.f);
  SetColorOf(myScoreText, normalColor);
  SetColorOf(otherScoreText, normalColor);
}

void MultiplayerBoxView::OnEnable() {
  BrindleSingleton::OnEnable();
  // The rest place is saved only when the area hasn't been moved yet. Saving it a second time
  // would record the moved place, and OnDisable could no longer restore the real one.
  if (engine::RectTransform* area = boardArea.Get(); area && !boardMoved) {
    boardRestPosition = area->anchoredPosition();
    boardRestSize = area->sizeDelta();
    area->SetAnchoredPosition(boardAreaPosition);
    area->SetSizeDelta(boardAreaSize);
    boardMoved = true;
  }
  const bool challenge = Bootstrap::IsChallenge();
  if (challenge) {
    if (auto* avatar = myAvatarChallenge.Get()) {
      avatar->gameObject().SetActive(true);
      avatar->Initialize(LS::Get(SKe::AvatarId));
    }
    SetActive(otherAvatarChallenge, true);
    const auto& active = LSh::ActiveChallenge;
    // Expedition takes precedence over evening, and with no active challenge both are false, which
    // leaves the day avatar. Exactly one of the three is switched on.
    const bool expedition = active && active->IsExpedition;
    const bool evening = active && active->IsEveningChallenge();
    SetActive(expeditionAvatar, expedition);
    SetActive(nightAvatar, !expedition && evening);
    SetActive(dayAvatar, !expedition && !evening);
  } else {
    if (myAvatarChallenge) myAvatarChallenge->gameObject().SetActive(false);
    SetActive(otherAvatarChallenge, false);
  }
  transform().SetAnchoredPosition(normalPosition);
  UpdatePlayers("", "");
  SetText(myScoreText, "0");
  SetText(otherScoreText, "0");
  SetActive(otherPlayerBox, false);
  for (const auto* avatar : {&myAvatar, &otherAvatar}) {
    if (!*avatar) continue;
    if (auto* graphic = (*avatar)->GetComponent<engine::Graphic>()) SetAlphaOf(*graphic, 0.f);
    (*avatar)->SetActive(false);
  }
  SetActive(opponentProgress, false);
  for (const auto* move : {&myLastMoveAnimation, &otherLastMoveAnimation}) {
    if (!*move) continue;
    (*move)->gameObject().SetActive(false);
    (*move)->SetText("<wave>" + TextLocalisation::Text(TextNames::ingame187) + "</wave>");
  }
  for (const auto* name : {&myPlayerText, &otherPlayerText})
    if (*name) (*name)->gameObject().SetActive(true);
  SetAlpha(1.f);
  // Shown and target scores are zeroed together and before the routine starts, so it has nothing
  // to count until UpdateScores is called.
  myScore = otherScore = myScoreNext = otherScoreNext = 0;
  ResetMarks();
  if (DragManager* drag = dragManager.Get(); drag && !subscribed) {
    // The handler holds a Ref and looks the view up on each call, so it does nothing once the view
    // is gone.
    engine::Ref<MultiplayerBoxView> self(this);
    dragHandle = drag->OnDragChange.Add([self](bool dragging) {
      if (auto* view = self.Get()) view->OnDragChange(dragging);
    });
    subscribed = true;
  }
  scoreRoutine = StartRoutine(ScoreRoutine());
}

void MultiplayerBoxView::OnDisable() {
  UpdatePlayers("", "");
  SetText(myScoreText, "0");
  SetText(otherScoreText, "0");
  // Removed only if it was added, and the flag is cleared so that the next OnEnable subscribes
  // again.
  if (DragManager* drag = dragManager.Get(); drag && subscribed) drag->OnDragChange.Remove(dragHandle);
  subscribed = false;
  if (scoreRoutine) StopRoutine(scoreRoutine);
  scoreRoutine = {};
  ResetMarks();
  for (const auto* avatar : {&myAvatar, &otherAvatar, &otherAvatarChallenge}) SetActive(*avatar, false);
  if (myAvatarChallenge) myAvatarChallenge->gameObject().SetActive(false);
  if (engine::RectTransform* area = boardArea.Get(); area && boardMoved) {
    area->SetAnchoredPosition(boardRestPosition);
    area->SetSizeDelta(boardRestSize);
  }
  boardMoved = false;
  BrindleSingleton::OnDisable();
}

// Runs until OnDisable stops it. The opponent's points are counted first, then the player's, at
// 0.1 s each, so 7 points take about 0.7 s. The loops read the targets again after each wait, so a
// score that changes midway is picked up.
engine::Routine MultiplayerBoxView::ScoreRoutine() {
  while (true) {
    while (otherScore < otherScoreNext) {
      ++otherScore;
      SetText(otherScoreText, std::to_string(otherScore));
      co_await engine::WaitForSeconds(kScoreStepSeconds);
    }
    while (myScore < myScoreNext) {
      ++myScore;
      SetText(myScoreText, std::to_string(myScore));
      co_await engine::WaitForSeconds(kScoreStepSeconds);
    }
    co_await engine::WaitForSeconds(0.3f);
    // A drag may have left the header dimmed when the level ended; this brings it back to full
    // alpha.
    if (Bootstrap::IsLevelFinished) SetAlpha(1.f);
  }
}
