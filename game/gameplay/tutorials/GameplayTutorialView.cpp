/*
 * Teaches one word by moving a hand over its wheel letters until the board gains a solved cell.
 * Opening picks the word and subscribes to drags, then a routine waits for the wheel, shows the
 * box and starts the looping hand. A drag stops that routine and clears the guidance; its release
 * starts another, which either closes the view or brings the guidance back. currentRoutine holds
 * the latest routine, so a new one has to stop the old one first.
 */
#include "game/gameplay/tutorials/GameplayTutorialView.h"

#include <exception>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/scene/Waits.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "game/content/CrosswordPuzzle.h"
#include "game/content/LetterText.h"
#include "game/core/DescriptiveError.h"
#include "game/gameplay/Bootstrap.h"
#include "game/gameplay/GameBroker.h"
#include "game/gameplay/managers/DragManager.h"
#include "game/gameplay/powerups/Hint.h"
#include "game/gameplay/ui/TweenLink.h"
#include "game/localisation/TextLocalisation.h"
#include "game/storage/LS.h"

namespace {

std::vector<WheelLetterView*> WheelLetters() {
  std::vector<WheelLetterView*> letters;
  if (GameBroker* broker = Bootstrap::CurrentBroker.Get())
    for (const auto& ref : broker->WheelLetters)
      if (WheelLetterView* letter = ref.Get()) letters.push_back(letter);
  return letters;
}

// Where a wheel letter rests: the letters may still be flying to their places when the hand starts.
engine::Vector2 RestingPoint(const WheelLetterView& letter) { return letter.RestingPoint(); }

WheelLetterView* FirstShowing(const std::vector<WheelLetterView*>& letters, char32_t letter) {
  for (WheelLetterView* view : letters)
    if (view->Letter == letter) return view;
  return nullptr;
}

}  // namespace

// Tests each letter for presence on the wheel, not for how many the wheel has. BEAD on a wheel of
// ABD keeps B, A and D, three of four letters, and gives "BAD (BEAD)"; a word that cannot be
// decoded comes back as it is.
template <class T>
std::string FirstWordTutorialView<T>::ShownWord(const std::string& word, const std::u32string& wheel) {
  std::u32string letters;
  try {
    letters = LetterText::ToCodePoints(word);
  } catch (const std::invalid_argument&) {
    return word;
  }
  std::u32string onWheel;
  for (char32_t letter : letters)
    if (wheel.find(letter) != std::u32string::npos) onWheel.push_back(letter);
  if (onWheel.size() == letters.size()) return word;
  return LetterText::ToUtf8(onWheel) + " (" + word + ")";
}

template <class T>
std::string FirstWordTutorialView<T>::BoxText(const std::string& localised, const std::string& shown) {
  const std::size_t at = localised.find("XXX");
  if (at == std::string::npos) return shown.empty() ? localised : localised + "\n" + shown;
  std::string out = localised;
  out.replace(at, 3, shown);
  return out;
}

// Outside UltraLevel the next unsolved word is returned and no lock is added. In an UltraLevel the
// slot key comes first, then the word already locked there, and only failing that a new word from
// Hint::WordToLock.
template <class T>
std::string FirstWordTutorialView<T>::LockWord() {
  if (!puzzle) return {};
  if (!puzzle->UltraLevel) return puzzle->NextUnsolvedWord().value_or(std::string());
  const std::optional<std::string> key = puzzle->NextUnsolvedWordKeyUltra();
  if (!key) return {};
  // A slot that has its word keeps it: a second lock would leave the slot refusing the word taught.
  for (const auto& [locked, slot] : puzzle->LockedWordsUltra)
    if (slot == *key) return locked;
  const std::optional<std::string> chosen = Hint::WordToLock(*puzzle, *key);
  if (!chosen) return {};
  engine::Log::Error("Word locked " + *chosen);
  puzzle->AddWordLock(*key, *chosen);
  return *chosen;
}

template <class T>
void FirstWordTutorialView<T>::OnEnable() {
  PopupView<T>::OnEnable();
  hiding = false;
  // A previous animated Hide leaves the view at half size.
  this->transform().SetLocalScale({1.f, 1.f});
  puzzle = Bootstrap::Puzzle();
  // The count AfterRelease compares with to tell whether anything was solved since opening.
  solvedAtOpen = puzzle ? puzzle->SolvedPositions.size() : 0;
  try {
    toBeLocked = LockWord();
  } catch (...) {
    DescriptiveError::Log(std::current_exception(), std::string(T::ViewName) + ".LockWord");
    // An empty word makes TutorialRoutine close the view, so a failed lock ends the tutorial
    // without an exception leaving OnEnable.
    toBeLocked.clear();
  }
  if (boxTransform) boxTransform->SetLocalScale({0.f, 0.f});
  if (handTransform) handTransform->gameObject().SetActive(false);
  if (shade) shade->SetActive(false);
  if (DragManager* drag = DragManager::Exists() ? DragManager::Instance() : DragManager::FindInstance()) {
    // The listener holds a Ref and looks the view up on each event, so an event that comes after
    // the view is gone does nothing.
    engine::Ref<FirstWordTutorialView> self(this);
    dragSource = drag;
    dragListener = drag->OnDragChange.Add([self](bool started) {
      if (FirstWordTutorialView* view = self.Get()) view->OnDragChange(started);
    });
  }
  StartRoutineAfter(0.f);
  LS::Milestone(Milestone::GameplayTutorialCompleted);
}

template <class T>
void FirstWordTutorialView<T>::OnDisable() {
  PopupView<T>::OnDisable();
  StopHand();
  if (shade) shade->SetActive(false);
  for (DashedLineManager* line : {dashedLines1.Get(), dashedLines2.Get()})
    if (line) line->gameObject().SetActive(false);
  if (auto* drag = dynamic_cast<DragManager*>(dragSource.Get()); drag && dragListener) drag->OnDragChange.Remove(*dragListener);
  dragListener.reset();
  dragSource = nullptr;
}

template <class T>
void FirstWordTutorialView<T>::StartRoutineAfter(float wait) {
  if (currentRoutine) this->StopRoutine(currentRoutine);
  currentRoutine = this->StartRoutine(TutorialRoutine(wait));
}

template <class T>
engine::Routine FirstWordTutorialView<T>::TutorialRoutine(float wait) {
  if (wait > 0.f) co_await engine::WaitForSeconds(wait);
  word = toBeLocked;
  if (!puzzle) co_return;
  const TextNames textId = puzzle->HasSolvedLetters() ? TextNames::Intro2Text : TextNames::Intro1Text;
  const std::size_t wheelCount = puzzle->Letters.size();
  // The hand takes its targets from the wheel, so nothing is shown until there is one live letter
  // view for each letter of the puzzle.
  co_await engine::WaitUntil([wheelCount] { return WheelLetters().size() == wheelCount; });

  if (boxTransform) engine::Tweens::Scale(*boxTransform, 1.f, 0.5f);
  if (engine::Text* label = text.Get()) label->SetText(BoxText(TextLocalisation::Text(textId), ShownWord(word, puzzle->Letters)));
  if (word.empty()) {
    Hide(false);
    co_return;
  }
  if (shade) shade->SetActive(true);
  StartHand();
  const std::size_t solved = puzzle->SolvedPositions.size();
  const std::shared_ptr<CrosswordPuzzle> taught = puzzle;
  const auto solvedChanged = [&taught, solved] { return taught->SolvedPositions.size() != solved; };
  co_await engine::WaitUntil(solvedChanged);
  Hide(true);
}

template <class T>
void FirstWordTutorialView<T>::SetHandAlpha(float alpha) {
  if (!handTransform) return;
  if (auto* image = handTransform->gameObject().template GetComponent<engine::Graphic>())
    image->SetColor(image->color().WithAlpha(alpha));
}

template <class T>
void FirstWordTutorialView<T>::StopHand() {
  if (AnimationSequence) AnimationSequence->Kill();
  AnimationSequence.reset();
}

// Letters the wheel lacks are skipped. With three letters found, one loop takes 4 s: a fade-in of
// 0.5 s, two moves of 1 s, a fade-out of 0.5 s and a pause of 1 s; the jumps to the first letter
// take no time.
template <class T>
void FirstWordTutorialView<T>::StartHand() {
  engine::RectTransform* hand = handTransform.Get();
  if (!hand) return;
  SetHandAlpha(0.f);
  StopHand();
  hand->gameObject().SetActive(true);
  auto* image = hand->gameObject().template GetComponent<engine::Graphic>();

  const std::vector<WheelLetterView*> wheel = WheelLetters();
  std::u32string letters;
  try {
    letters = LetterText::ToCodePoints(word);
  } catch (const std::invalid_argument&) {
  }
  auto sequence = engine::Tweens::NewSequence();
  std::vector<WheelLetterView*> found;
  for (char32_t letter : letters) {
    WheelLetterView* view = FirstShowing(wheel, letter);
    if (!view) continue;
    const engine::Vector2 target = RestingPoint(*view);
    sequence->Append(engine::Tweens::Move(*hand, target, found.empty() ? 0.f : 1.f));
    found.push_back(view);
    if (found.size() == 1 && image) sequence->Append(engine::Tweens::Fade(*image, 1.f, 0.5f));
    if (found.size() == 3 && image) sequence->Append(engine::Tweens::Fade(*image, 0.f, 0.5f));
  }
  if (found.empty()) return;
  // The guide lines: first to second letter, second to third.
  const auto point = [&](std::size_t i, const DashedLineManager& line) {
    return line.CanvasPoint(RestingPoint(*found[std::min(i, found.size() - 1)]));
  };
  if (DashedLineManager* line = dashedLines1.Get()) {
    line->gameObject().SetActive(true);
    line->SetLines({point(0, *line), point(1, *line)});
  }
  if (DashedLineManager* line = dashedLines2.Get()) {
    line->gameObject().SetActive(found.size() > 2);
    if (found.size() > 2) line->SetLines({point(1, *line), point(2, *line)});
  }
  sequence->Append(engine::Tweens::Move(*hand, RestingPoint(*found.front()), 0.f));
  sequence->AppendInterval(1.f);
  sequence->SetLoops(-1);
  LinkTween(*sequence, *hand);
  AnimationSequence = sequence;
}

// A release restarts the guidance only while the view is active and not hiding: an animated Hide
// leaves it active for another 0.5 s, and a routine started then would bring the hand back over a
// closing view.
template <class T>
void FirstWordTutorialView<T>::OnDragChange(bool started) {
  if (started) {
    if (currentRoutine) this->StopRoutine(currentRoutine);
    currentRoutine = {};
    for (DashedLineManager* line : {dashedLines1.Get(), dashedLines2.Get()})
      if (line) line->SetLines({});
    if (shade) shade->SetActive(false);
    StopHand();
    SetHandAlpha(0.f);
    if (boxTransform) engine::Tweens::Scale(*boxTransform, 0.f, 0.3f);
  } else if (this->gameObject().activeInHierarchy() && !hiding) {
    if (currentRoutine) this->StopRoutine(currentRoutine);
    currentRoutine = this->StartRoutine(AfterRelease());
  }
}

template <class T>
engine::Routine FirstWordTutorialView<T>::AfterRelease() {
  // The released word is judged within the frame; once it has solved cells the lesson is over.
  co_await engine::NextFrame();
  // The drag stopped the routine that was watching the board, so the count from opening is used
  // here; cells solved by the drag would otherwise go unnoticed.
  if (puzzle && puzzle->SolvedPositions.size() != solvedAtOpen) {
    Hide(true);
    co_return;
  }
  co_await TutorialRoutine(kReturnSeconds);
}

template <class T>
void FirstWordTutorialView<T>::Hide(bool animated) {
  hiding = true;
  if (handTransform) handTransform->gameObject().SetActive(false);
  StopHand();
  engine::Ref<FirstWordTutorialView> self(this);
  auto close = [self] {
    FirstWordTutorialView* view = self.Get();
    // The tween's end may come after the view is gone or already disabled.
    if (!view || !view->gameObject().activeInHierarchy()) return;
    if (UINavigation* navigation = view->Navigation()) {
      // A plain ClosePopup is used only when this view is on top; otherwise the id names it, so
      // that the popup above is not the one closed.
      if (navigation->CurrentPopup() == view) navigation->ClosePopup();
      else navigation->ClosePopup(view->ViewId());
    } else {
      view->gameObject().SetActive(false);
    }
  };
  if (!animated) {
    close();
    return;
  }
  engine::Tweens::Scale(this->transform(), 0.5f, 0.5f)->OnComplete(close);
}

// The member definitions are in this source and the header declares both instantiations extern, so
// a further version needs a line in both places or it will not link.
template class FirstWordTutorialView<GameplayTutorialView>;
template class FirstWordTutorialView<GameplayTutorialView2>;
