/*
 * Runs the bonus-words popup from enabling to disabling. Enabling fills the list from the current
 * puzzle, locks gameplay, hooks the buttons and starts the opening animation. A click releases the
 * lock and plays the closing animation, whose last step closes or deactivates the popup; disabling
 * then drops the handlers, the list entries and the button copy. `closing`, `newButton` and
 * `listeners` carry the state between these steps.
 */
#include "game/gameplay/ui/BonusWordsPopupView.h"

#include <string>

#include "engine/scene/Scene.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "game/ads/AdsService.h"
#include "game/core/AudioService.h"
#include "game/economy/PiggyBankService.h"
#include "game/gameplay/Bootstrap.h"
#include "game/gameplay/GameBroker.h"
#include "game/gameplay/GameplayNavigation.h"
#include "game/gameplay/powerups/BonusWords.h"
#include "game/modes/ReportBroker.h"

namespace {

// Instance() is called only once Exists() holds; otherwise the result is whatever the lookup
// finds, which may be null.
AudioService* Audio() { return AudioService::Exists() ? AudioService::Instance() : AudioService::FindInstance(); }

void Play(AudioId id) {
  if (AudioService* audio = Audio()) audio->PlaySound(id);
}

// Null when there is no broker or it has no level information, so the list and the badge test the
// result before reading it.
std::shared_ptr<CrosswordPuzzle> CurrentPuzzle() {
  GameBroker* broker = Bootstrap::CurrentBroker.Get();
  if (!broker || !broker->LevelInformation) return nullptr;
  return broker->LevelInformation->Puzzle;
}

}  // namespace

void BonusWordsPopupView::Open() {
  if (UINavigation* navigation = engine::FindObjectOfType<UINavigation>()) {
    // The navigator is used only if it knows this popup; otherwise the popup found in the scene is
    // activated directly. ButtonClick makes the same test to choose how to close.
    if (navigation->GetPopup<BonusWordsPopupView>()) {
      navigation->OpenPopup<BonusWordsPopupView>();
      return;
    }
  }
  if (auto* popup = engine::FindObjectOfType<BonusWordsPopupView>(true)) popup->gameObject().SetActive(true);
}

void BonusWordsPopupView::Listen(const engine::Ref<engine::Button>& button, void (BonusWordsPopupView::*handler)()) {
  engine::Button* b = button.Get();
  if (!b) return;
  engine::Ref<BonusWordsPopupView> self(this);
  // The handle is kept beside its button so that OnDisable can remove this handler; otherwise
  // reopening would add a second one and a click would run it twice.
  listeners.emplace_back(button, b->onClick().Add([self, handler] {
    if (BonusWordsPopupView* view = self.Get()) (view->*handler)();
  }));
}

void BonusWordsPopupView::OnEnable() {
  PopupView::OnEnable();
  // Still true from the previous closing; without the reset ButtonClick would return at once and
  // the popup could not be closed.
  closing = false;
  if (PiggyBankService* bank = PiggyBankService::FindInstance()) bank->Draw(true);
  if (engine::GameObject* copy = newButton.Get()) engine::Destroy(copy);
  newButton = nullptr;
  const std::shared_ptr<CrosswordPuzzle> puzzle = CurrentPuzzle();
  if (puzzle && bonusWordTemplate && bonusWordsLayout) {
    for (const std::string& word : puzzle->SolvedBonusWords) {
      BonusWord* entry = engine::Instantiate(*bonusWordTemplate, bonusWordsLayout.Get());
      entry->gameObject().SetActive(true);
      entry->SetWord(word);
      entry->SetSecret(puzzle->SolvedSecretWords.Contains(word));
    }
  }
  Bootstrap::LockGameplay();
  Listen(closeButton, &BonusWordsPopupView::ButtonClick);
  AdsService::LoadRewardedAd();
  if (engine::Animator* animator = buttonAnimator.Get()) animator->SetEnabled(false);
  Play(AudioId::NewPopupClose);
  Listen(report, &BonusWordsPopupView::ReportMissingWord);
  if (engine::Button* b = report.Get()) b->gameObject().SetActive(Bootstrap::IsSinglePlayer());
  Draw();
}

void BonusWordsPopupView::Draw() {
  // An exception ends just the drawing. By then OnEnable has hooked the close button, so the popup
  // can still be closed.
  try {
    if (engine::RectTransform* box = boxTransform.Get()) {
      box->SetLocalScale({1.f, 0.f});
      engine::Tweens::ScaleY(*box, 1.f, 0.2f);
    }
    if (engine::Graphic* backdrop = shade.Get()) {
      backdrop->SetColor(backdrop->color().WithAlpha(0.f));
      engine::Tweens::Fade(*backdrop, kShadeAlpha, 0.4f);
    }
    // With a full bank no copy is made and `newButton` stays null; the close button and back
    // remain.
    if (PiggyBankService::IsFull()) return;
    engine::GameObject* original = bonusWordButton.Get();
    if (!original) return;
    engine::GameObject* copy = engine::Instantiate(*original, &gameObject(), true);
    copy->SetActive(true);
    // The copy is a child of the popup but takes the original's position, so it shows in the same
    // place.
    copy->transform().SetPosition(original->transform().position());
    newButton = copy;
    // The copy closes the popup; it does not open it again.
    if (auto* button = copy->GetComponent<BonusWords>()) static_cast<engine::Behaviour*>(button)->SetEnabled(false);
    if (auto* click = copy->GetComponent<engine::Button>()) {
      // Whatever handlers the copy has are dropped, which leaves closing as its one click action.
      click->onClick().RemoveAll();
      engine::Ref<BonusWordsPopupView> self(this);
      click->onClick().Add([self] {
        if (BonusWordsPopupView* view = self.Get()) view->ButtonClick();
      });
    }
    if (auto* group = copy->GetComponent<engine::CanvasGroup>()) {
      group->SetAlpha(0.f);
      engine::Tweens::Fade(*group, 1.f, 0.5f);
    }
    if (auto* badge = copy->GetComponentInChildren<AmountIndicatorView>())
      if (const auto puzzle = CurrentPuzzle()) badge->SetAmount(puzzle->NumberOfSolvedBonusWords());
  } catch (...) {
  }
}

void BonusWordsPopupView::ButtonClick() {
  // A second click or a back press during the closing animation stops here, so gameplay is
  // unlocked once per opening.
  if (closing || !gameObject().activeInHierarchy()) return;
  closing = true;
  Bootstrap::UnlockGameplay();
  if (engine::RectTransform* box = boxTransform.Get()) engine::Tweens::ScaleY(*box, 0.f, 0.05f);
  if (engine::GameObject* copy = newButton.Get()) engine::Destroy(copy);
  newButton = nullptr;
  if (PiggyBankService* bank = PiggyBankService::FindInstance()) bank->DestroyAnims();
  engine::Ref<BonusWordsPopupView> self(this);
  auto close = [self] {
    BonusWordsPopupView* view = self.Get();
    // The popup may have been destroyed or hidden during the fade, in which case nothing is left
    // to close.
    if (!view || !view->gameObject().activeInHierarchy()) return;
    if (UINavigation* navigation = view->Navigation(); navigation && navigation->GetPopup<BonusWordsPopupView>())
      navigation->ClosePopup(view->ViewId());
    else
      view->gameObject().SetActive(false);
  };
  // Closing waits for the 0.1 s fade, and the box has collapsed by 0.05 s; without a shade there
  // is nothing to wait for.
  if (engine::Graphic* backdrop = shade.Get())
    engine::Tweens::Fade(*backdrop, 0.f, 0.1f)->OnComplete(close);
  else
    close();
  Play(AudioId::NewPopupClose2);
}

void BonusWordsPopupView::OnDisable() {
  for (auto& [button, handle] : listeners)
    if (engine::Button* b = button.Get()) b->onClick().Remove(handle);
  listeners.clear();
  if (engine::GameObject* layout = bonusWordsLayout.Get()) {
    // The template may itself sit in the layout and is spared, since the next opening instantiates
    // from it.
    for (engine::GameObject* child : layout->GetChildren())
      if (!bonusWordTemplate || child != &bonusWordTemplate->gameObject()) engine::Destroy(child);
  }
  if (engine::GameObject* copy = newButton.Get()) engine::Destroy(copy);
  newButton = nullptr;
  if (engine::Animator* animator = buttonAnimator.Get()) animator->SetEnabled(true);
  // The bank may have changed while the popup was open, so the button's state is chosen afresh.
  if (BonusWords* button = BonusWords::Find()) {
    if (PiggyBankService::IsFull())
      button->ToFull();
    else
      button->ToNotFull();
  }
  PopupView::OnDisable();
}

void BonusWordsPopupView::ReportMissingWord() {
  const std::shared_ptr<CrosswordPuzzle> puzzle = CurrentPuzzle();
  ReportBroker::Enter(ReportBroker::FoundWords(puzzle.get()), false);
  Play(AudioId::NewClick);
}
