/*
 * Drives the bonus-words button from gameplay events. A found word switches the button on, may
 * open the popup, and sends a copy of the previewed word flying into it; the badge number is then
 * read from the puzzle, not counted here. ToFull and ToNotFull swap the button's look through a
 * shrink and regrow, guarded by isFull. Tween callbacks hold Refs, because the button or the copy
 * can be destroyed before they run.
 */
#include "game/gameplay/powerups/BonusWords.h"

#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/gameplay/Bootstrap.h"
#include "game/gameplay/GameBroker.h"
#include "game/gameplay/ui/BonusWordsPopupView.h"
#include "game/gameplay/ui/SelectedWordView.h"
#include "game/storage/LS.h"

namespace {

int SolvedBonusWordCount() {
  GameBroker* broker = Bootstrap::CurrentBroker.Get();
  if (!broker || !broker->LevelInformation || !broker->LevelInformation->Puzzle) return 0;
  return broker->LevelInformation->Puzzle->NumberOfSolvedBonusWords();
}

}  // namespace

BonusWords* BonusWords::Find() {
  if (Exists()) return Instance();
  return engine::FindObjectOfType<BonusWords>(true);
}

void BonusWords::Act() { BonusWordsPopupView::Open(); }

void BonusWords::SetBadge(int count) {
  if (AmountIndicatorView* badge = amountIndicatior.Get()) badge->SetAmount(count);
}

void BonusWords::SetBadgeShown(bool shown) {
  if (AmountIndicatorView* badge = amountIndicatior.Get()) badge->gameObject().SetActive(shown);
}

void BonusWords::BonusWordFound(const std::string& /*word*/) {
  SetEnabled(true);
  if (!LS::HasMilestoneReached(Milestone::FirstBonusWordFound)) {
    // The milestone is stored before the popup opens, so later words skip this branch.
    LS::Milestone(Milestone::FirstBonusWordFound);
    BonusWordsPopupView::Open();
  }
  SelectedWordView* preview = selectedWordView ? selectedWordView.Get() : engine::FindObjectOfType<SelectedWordView>();
  engine::Text* shown = preview ? preview->Text() : nullptr;
  if (!shown || shown->text().empty()) {
    SetBadge(SolvedBonusWordCount());
    return;
  }
  // The word the preview shows right now flies into the button.
  engine::GameObject* copy = engine::Instantiate(shown->gameObject(), &gameObject(), true);
  // The copy is a child of the button, so it has to be placed at the preview explicitly to start
  // its flight there.
  copy->transform().SetPosition(shown->transform().position());
  engine::Ref<engine::GameObject> flying(copy);
  engine::Ref<BonusWords> self(this);
  engine::Tweens::Scale(copy->transform(), 0.f, kFlyScaleSeconds);
  engine::Tweens::Move(copy->transform(), transform().position(), kFlyMoveSeconds)->OnComplete([flying, self] {
    if (engine::GameObject* object = flying.Get()) engine::Destroy(object);
    // The count is read on landing, not at launch, so a second word solved during the half-second
    // flight is already included.
    if (BonusWords* button = self.Get()) button->SetBadge(SolvedBonusWordCount());
  });
}

void BonusWords::Duplicate() {
  engine::Tweens::ShakePosition(transform(), 0.8f, engine::Vector2{25.f, 0.f}, 12, 0.f, true);
}

void BonusWords::SetNumberOfBonusWords(int count) {
  bonusCount = count;
  if (count > 0) SetEnabled(true);
  SetBadge(count);
}

void BonusWords::ToFull() {
  if (isFull) return;
  // Set before the tween starts, so a repeated call during the 0.3 s shrink returns at once and
  // does not queue a second one.
  isFull = true;
  engine::Ref<BonusWords> self(this);
  engine::Tweens::Scale(transform(), 0.f, 0.3f)->OnComplete([self] {
    BonusWords* button = self.Get();
    if (!button) return;
    // The swap waits until the scale is 0, where the change of picture cannot be seen; the button
    // then grows back over 0.7 s.
    if (engine::Graphic* picture = button->image.Get()) picture->SetColor(picture->color().WithAlpha(0.f));
    if (engine::GameObject* full = button->anim.Get()) full->SetActive(true);
    engine::Tweens::Scale(button->transform(), 1.f, 0.7f);
    button->SetBadgeShown(false);
  });
}

void BonusWords::ToNotFull() {
  if (!isFull) return;
  isFull = false;
  engine::Ref<BonusWords> self(this);
  engine::Tweens::Scale(transform(), 0.f, 0.3f)->OnComplete([self] {
    BonusWords* button = self.Get();
    if (!button) return;
    if (engine::Graphic* picture = button->image.Get()) picture->SetColor(engine::Color::white);
    if (engine::GameObject* full = button->anim.Get()) full->SetActive(false);
    engine::Tweens::Scale(button->transform(), 1.f, 0.7f);
    // Both counts are checked because BonusWordFound does not update bonusCount: a level set up
    // with 0 words and one found since has bonusCount 0 but a solved count of 1, and its badge
    // must return.
    button->SetBadgeShown(button->bonusCount > 0 || SolvedBonusWordCount() > 0);
  });
}
