/*
 * Shows the word being spelt in a pill that fits its width, then plays the outcome: a pop for a
 * found word, a shake or shrink for a wrong one. SetWord starts a preview, and each outcome clears
 * currentWord at once but leaves the label's text until its tween ends in RemoveTextAndBackground.
 * A found word may then hand over to the praise ribbon.
 */
#include "game/gameplay/ui/SelectedWordView.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "game/content/CrosswordPuzzle.h"
#include "game/content/GameplayColorMap.h"
#include "game/content/LetterText.h"
#include "game/gameplay/Bootstrap.h"
#include "game/gameplay/ui/HypeMessageView.h"
#include "game/gameplay/ui/TweenLink.h"

namespace {

// Counts letters rather than bytes, since the result is compared with the number of wheel letters;
// text that can't be decoded falls back to its byte count.
std::size_t LetterCount(const std::string& word) {
  try {
    return LetterText::ToCodePoints(word).size();
  } catch (const std::exception&) {
    return word.size();
  }
}

}  // namespace

void SelectedWordView::Awake() {
  GameplayObject::Awake();
  backgroundImage = GetComponent<engine::Shape>();
  text = GetComponentInChildren<engine::Text>(true);
}

void SelectedWordView::StopAnimation() {
  if (currentAnim) currentAnim->Kill();
  currentAnim.reset();
}

void SelectedWordView::Initialize(GameBroker* broker) {
  GameplayObject::Initialize(broker);
  StopAnimation();
  // ShowMessage ignores calls while this flag is set, so a praise left over from the previous
  // board would block the first one of the new board.
  if (auto* hype = hypeMessageView.Get()) hype->SetIsActive(false);
}

void SelectedWordView::SetWord(const std::string& word) {
  // The outcomes clear currentWord, so the same word can be spelt again right after one.
  if (word.empty() || word == currentWord) return;
  currentWord = word;
  StopAnimation();
  transform().SetLocalScale({1, 1});
  LetterPositions.clear();
  if (auto* background = backgroundImage.Get()) {
    try {
      background->SetColor(Bootstrap::ColorMap().WordPreviewColor());
    } catch (const std::exception& e) {
      engine::Log::Warning("SelectedWordView: no location colour ({})", e.what());
    }
    background->SetEnabled(true);
  }
  IsActive = true;
  if (auto* label = text.Get()) {
    label->SetText(word);
    // The pill follows the word's width.
    auto size = transform().sizeDelta();
    // A preferred width of 200 with a padding of 30 gives a pill 260 wide.
    size.x = label->preferredWidth() + 2.f * horizontalPadding;
    transform().SetSizeDelta(size);
  }
}

// Adds one entry per letter, all at the view's own position. It appends, and it needs currentWord,
// so it belongs after SetWord and before an outcome clears the word.
void SelectedWordView::CreateLetters() {
  const engine::Vector2 here = transform().position();
  for (std::size_t i = 0, n = LetterCount(currentWord); i < n; ++i) LetterPositions.push_back(here);
}

void SelectedWordView::PopAway(TextNames praise, bool always) {
  currentWord.clear();
  StopAnimation();
  auto& t = transform();
  auto sequence = engine::Tweens::NewSequence();
  sequence->Append(engine::Tweens::Scale(t, 1.1f, 0.2f));
  sequence->Append(engine::Tweens::Scale(t, 0.f, 0.3f));
  engine::Ref<SelectedWordView> self(this);
  sequence->AppendCallback([self, praise, always] {
    SelectedWordView* view = self.Get();
    if (!view) return;
    bool earnsPraise = always;
    // With four wheel letters, a four-letter word earns praise; a three-letter one does so only if
    // no unsolved word is left. The count comes from the label because currentWord is already
    // empty, and it must be read before RemoveTextAndBackground blanks the text.
    if (!earnsPraise) {
      const auto puzzle = view->puzzle;
      const std::size_t shown = view->text ? LetterCount(view->text->text()) : 0;
      earnsPraise = puzzle && (shown == puzzle->Letters.size() || !puzzle->NextUnsolvedWord());
    }
    view->RemoveTextAndBackground();
    if (!earnsPraise) return;
    engine::Ref<HypeMessageView> hype = view->hypeMessageView;
    // This call isn't kept in currentAnim, so StopAnimation for a new word doesn't cancel the
    // praise.
    auto call = engine::Tweens::DelayedCall(0.1f, [hype, praise] {
      if (auto* h = hype.Get()) h->ShowMessage(praise);
    });
    LinkTween(*call, *view);
  });
  LinkTween(*sequence, *this);
  currentAnim = sequence;
}

void SelectedWordView::WordFound() { PopAway(TextNames::NoText, false); }

// A secret word skips the wheel-letter test and brings its own text instead of the next one in the
// cycle.
void SelectedWordView::SecretWordFound() { PopAway(TextNames::ingametext57, true); }

void SelectedWordView::WordNotFound(bool anim) {
  currentWord.clear();
  StopAnimation();
  auto& t = transform();
  std::shared_ptr<engine::Tween> tween;
  if (anim) {
    tween = engine::Tweens::ShakePosition(t, 0.8f, engine::Vector2{25.f, 0.f}, 12, 0.f, true);
  } else {
    tween = engine::Tweens::Scale(t, 0.f, 0.5f);
  }
  engine::Ref<SelectedWordView> self(this);
  tween->OnComplete([self] {
    if (auto* view = self.Get()) view->RemoveTextAndBackground();
  });
  currentAnim = tween;
}

void SelectedWordView::RemoveTextAndBackground() {
  LetterPositions.clear();
  if (auto* label = text.Get()) label->SetText("");
  if (auto* background = backgroundImage.Get()) background->SetEnabled(false);
  IsActive = false;
  currentAnim.reset();
  // Undoes the shrink to 0 once nothing is left to see, so the next word starts at full size.
  transform().SetLocalScale({1, 1});
}

void SelectedWordView::ToReportPosition() {
  if (auto* anchor = reportPosition.Get()) transform().SetPosition(anchor->position());
}

void SelectedWordView::ToNormalPosition() {
  if (auto* anchor = normalPosition.Get()) transform().SetPosition(anchor->position());
}
