/*
 * Animates a level's board, letter wheel and side buttons in and out. Draw starts the boxes and,
 * unless incense is due, the wheel and buttons; the wheel's letters follow once it has grown.
 * Remove runs the way back as one coroutine: buttons and wheel leave while the boxes go, then
 * comes a pause and the caller's callback. Both take the broker whose boxes are used. Since views
 * can be destroyed between frames, whatever is used after a wait is held by Ref and checked again.
 */
#include "game/gameplay/managers/CrosswordDrawer.h"

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Waits.h"
#include "engine/tween/Tweens.h"
#include "game/core/DescriptiveError.h"
#include "game/core/TweenShortcuts.h"
#include "game/gameplay/GameBroker.h"
#include "game/gameplay/IncenseManager.h"
#include "game/gameplay/ui/CrosswordBoxView.h"
#include "game/gameplay/ui/TweenLink.h"
#include "game/gameplay/ui/WheelLetterView.h"
#include "game/modes/ChallengePromoButton.h"

namespace {

// Skips boxes already destroyed. The raw pointers hold only until the next wait, so coroutines
// that suspend between boxes copy them into Refs first.
std::vector<CrosswordBoxView*> LiveBoxes(const GameBroker* broker) {
  std::vector<CrosswordBoxView*> boxes;
  if (!broker) return boxes;
  for (const auto& ref : broker->CrosswordBoxViews) {
    if (auto* box = ref.Get()) boxes.push_back(box);
  }
  return boxes;
}

// By x + y; ties keep the board's order (row by row from the top, left to right).
void SortByDiagonal(std::vector<CrosswordBoxView*>& boxes) {
  std::stable_sort(boxes.begin(), boxes.end(), [](const CrosswordBoxView* a, const CrosswordBoxView* b) {
    return a->Position.x + a->Position.y < b->Position.x + b->Position.y;
  });
}

}  // namespace

// A zero duration puts the buttons outside at once, so that the first ShowButtons has somewhere to
// slide them in from. Each keeps its side, which ShowButton reads from the sign of x.
void CrosswordDrawer::Awake() {
  BrindleSingleton::Awake();
  for (auto* button : {bonusButton.Get(), hintButton.Get(), targetedHintButton.Get(), noAdsButton.Get(),
                       luckyWheelButton.Get(), challengePromoButton.Get(), wandButton.Get()}) {
    HideButton(button, 0.f);
  }
}

void CrosswordDrawer::Draw(GameBroker* value) {
  broker = value;
  StartRoutine(ShowBoxes());
  // With incense due the wheel and the buttons come in after it; the start decides on it here.
  if (!IncenseManager::ShouldUseIncense()) {
    ShowWheel();
    ShowButtons(kButtonsBase);
  }
  // Has to follow the question above: once the decision is made ShouldUseIncense answers false,
  // and the wheel would come in during the run. It is also called when nothing is due, to clear
  // IncenseActive.
  IncenseManager::UseIncense();
}

engine::Routine CrosswordDrawer::ShowBoxes() {
  auto boxes = LiveBoxes(broker.Get());
  SortByDiagonal(boxes);
  std::vector<engine::Ref<CrosswordBoxView>> refs(boxes.begin(), boxes.end());
  for (const auto& ref : refs) {
    // One box a frame makes the board appear as a diagonal wave; with instant set they all start
    // in the same frame.
    if (!instant) co_await engine::NextFrame();
    if (auto* box = ref.Get()) box->Appear(0.3f);
  }
}

// The plate behind the letters, when it is drawn apart from them (the selection line lies between
// the two): it scales with the letters' holder.
engine::RectTransform* CrosswordDrawer::SeparatePlate() const {
  engine::Graphic* image = wheelImage.Get();
  engine::RectTransform* holder = wheelTransform.Get();
  if (!image || !holder) return nullptr;
  // Climbs from the image itself to the root. If the holder is met, the image already scales with
  // it, and scaling it again would multiply the two: 0.1 times 0.1 starts it at 0.01.
  for (engine::RectTransform* t = &image->transform(); t; t = t->parent())
    if (t == holder) return nullptr;
  return &image->transform();
}

void CrosswordDrawer::ShowWheel() {
  if (auto* wheel = wheelTransform.Get()) {
    wheel->SetLocalScale({0.1f, 0.1f});
    // The tween may outlast the drawer, so the callback holds a Ref, and it also gives up if the
    // object has been switched off meanwhile.
    engine::Ref<CrosswordDrawer> self(this);
    engine::Tweens::Scale(*wheel, 1.f, 0.3f)->OnComplete([self] {
      CrosswordDrawer* drawer = self.Get();
      if (!drawer || !drawer->gameObject().activeInHierarchy()) return;
      drawer->StartRoutine(drawer->ShowLetters());
      if (auto* shuffle = drawer->shuffleButton.Get()) engine::Tweens::Scale(*shuffle, 1.f, 0.3f);
    });
    if (auto* plate = SeparatePlate()) {
      plate->SetLocalScale({0.1f, 0.1f});
      engine::Tweens::Scale(*plate, 1.f, 0.3f);
    }
  } else {
    // Without a holder there is no growth to wait for, so the letters start right away.
    StartRoutine(ShowLetters());
  }
  if (auto* image = wheelImage.Get()) TweenShortcuts::Fade(*image, 125.f / 255.f, 0.1f);
}

engine::Routine CrosswordDrawer::ShowLetters() {
  std::vector<engine::Ref<WheelLetterView>> letters;
  // Works on a copy, because the broker's list may change during the waits between letters.
  if (GameBroker* b = broker.Get()) letters = b->WheelLetters;
  for (const auto& ref : letters) {
    if (auto* letter = ref.Get()) letter->SetAlpha();
    if (!instant) co_await engine::WaitForSeconds(0.05f);
  }
}

// The factors stagger the arrival: with d at 0.2 the hints take 0.3 seconds, the wand 0.45 and the
// last two 0.65. The lucky wheel and the promotion wait 5 seconds first, and their sequences are
// kept so that HideButtons can stop them.
void CrosswordDrawer::ShowButtons(float d) {
  ShowButton(hintButton.Get(), 1.5f * d);
  ShowButton(targetedHintButton.Get(), 1.5f * d);
  ShowButton(wandButton.Get(), 2.25f * d);
  seq = ShowLater(luckyWheelButton.Get(), 2.25f * d, 5.f);
  seq2 = ShowLater2(challengePromoButton.Get(), 2.25f * d, 5.f);
  ShowButton(noAdsButton.Get(), 3.25f * d);
  ShowButton(bonusButton.Get(), 3.25f * d);
}

void CrosswordDrawer::HideButtons(float d) {
  HideButton(hintButton.Get(), 1.5f * d);
  HideButton(targetedHintButton.Get(), 1.5f * d);
  HideButton(wandButton.Get(), 2.25f * d);
  HideButton(noAdsButton.Get(), 2.25f * d);
  HideButton(luckyWheelButton.Get(), 3.25f * d);
  HideButton(challengePromoButton.Get(), 3.25f * d);
  HideButton(bonusButton.Get(), 3.25f * d);
  // A slide-in still waiting out its delay would bring its button back after the others have left,
  // so both are killed. The catch lets the second be handled and both pointers be dropped even if
  // a kill throws.
  for (auto* pending : {&seq, &seq2}) {
    try {
      if (*pending) (*pending)->Kill();
    } catch (...) {
    }
    pending->reset();
  }
}

void CrosswordDrawer::ShowButton(engine::RectTransform* button, float duration) {
  if (!button) return;
  const float tx = targetPosition ? targetPosition->localPosition().x : 0.f;
  // The target's x is meant for the left side and mirrored for the right: with -300, a button at
  // 700 goes to 300 and one at -700 to -300. An x of exactly 0 counts as left.
  engine::Tweens::LocalMoveX(*button, button->localPosition().x > 0.f ? -tx : tx, duration);
}

std::shared_ptr<engine::Sequence> CrosswordDrawer::ShowLater(engine::RectTransform* button, float duration,
                                                             float delay) {
  if (!button) return nullptr;
  const float tx = targetPosition ? targetPosition->localPosition().x : 0.f;
  auto sequence = engine::Tweens::NewSequence();
  sequence->AppendInterval(delay);
  // The side is chosen now, from where the button stands at the call, not when the delay is over.
  sequence->Append(engine::Tweens::LocalMoveX(*button, button->localPosition().x > 0.f ? -tx : tx, duration));
  LinkTween(*sequence, *button);
  return sequence;
}

std::shared_ptr<engine::Sequence> CrosswordDrawer::ShowLater2(engine::RectTransform* button, float duration,
                                                              float delay) {
  std::shared_ptr<engine::Sequence> sequence = ShowLater(button, duration, delay);
  if (!sequence) return nullptr;
  // Once in place the promotion starts drawing the eye; a slide-in killed by the level's end never
  // gets here.
  engine::Ref<engine::RectTransform> ref(button);
  sequence->AppendCallback([ref] {
    engine::RectTransform* placed = ref.Get();
    if (!placed) return;
    if (auto* promo = placed->gameObject().GetComponent<ChallengePromoButton>()) promo->StartShaking();
  });
  return sequence;
}

void CrosswordDrawer::HideButton(engine::RectTransform* button, float duration) {
  if (!button) return;
  const float scale = canvas ? canvas->scaleFactor() : 1.f;
  // The screen width is in pixels and positions are in canvas units, hence the division. At 1080
  // pixels and a scale of 2 the shift is 270, taking a button from -200 to -470 or from 200 to
  // 470. A scale of zero or less counts as 1.
  const float half = static_cast<float>(engine::Screen::width()) * 0.5f / (scale > 0.f ? scale : 1.f);
  const float x = button->localPosition().x;
  // The move is relative, so hiding twice pushes the button further out; ShowButton still brings
  // it back, as its target is absolute.
  engine::Tweens::LocalMoveX(*button, x < 0.f ? x - half : x + half, duration);
}

void CrosswordDrawer::HideWheel() {
  if (auto* wheel = wheelTransform.Get()) engine::Tweens::Scale(*wheel, 0.f, 0.4f);
  if (auto* plate = SeparatePlate()) engine::Tweens::Scale(*plate, 0.f, 0.4f);
  if (auto* image = wheelImage.Get()) TweenShortcuts::Fade(*image, 0.f, 0.4f);
  if (auto* shuffle = shuffleButton.Get()) engine::Tweens::Scale(*shuffle, 0.f, 0.3f);
}

// Returns at once; afterRemove is moved into the coroutine, which keeps it alive until the board
// is gone. If both flags are set, giveReward wins.
void CrosswordDrawer::Remove(GameBroker* value, std::function<void()> afterRemove, bool giveReward,
                             bool challengeBrill) {
  broker = value;
  StartRoutine(RemoveRoutine(std::move(afterRemove), giveReward, challengeBrill));
}

engine::Routine CrosswordDrawer::RemoveRoutine(std::function<void()> afterRemove, bool giveReward,
                                               bool challengeBrill) {
  HideButtons(kButtonsBase);
  HideWheel();
  // Only the boxes are waited for; the button and wheel tweens run alongside.
  co_await HideBoxes(giveReward, challengeBrill);
  co_await engine::WaitForSeconds(kAfterRemoveSeconds);
  if (afterRemove) afterRemove();
}

engine::Routine CrosswordDrawer::HideBoxes(bool giveReward, bool challengeBrill) {
  auto boxes = LiveBoxes(broker.Get());
  int m = 0;
  // The furthest diagonal in use sets the length of the wait at the end. An empty board leaves it
  // at 0, and the callback still gets its turn.
  for (const auto* box : boxes) m = std::max(m, box->Position.x + box->Position.y);
  if (giveReward) {
    std::vector<std::pair<double, CrosswordBoxView*>> keyed;
    // Sorting by a random key shuffles the boxes, so rewards come in no visible order, one box a
    // frame.
    for (auto* box : boxes) keyed.emplace_back(random().NextDouble(), box);
    std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<engine::Ref<CrosswordBoxView>> order;
    for (auto& [key, box] : keyed) order.emplace_back(box);
    for (const auto& ref : order) {
      co_await engine::NextFrame();
      if (auto* box = ref.Get()) box->GiveReward(0.f);
    }
  } else if (challengeBrill) {
    SortByDiagonal(boxes);
    for (auto* box : boxes) box->ChallengeBrill(0.f);
  } else {
    SortByDiagonal(boxes);
    // The step count grows with the diagonal: a box at x 2, y 3 is given 5 steps, so the wave runs
    // from the corner where x and y are smallest.
    for (auto* box : boxes) box->Disappear(kWaveStepSeconds * static_cast<float>(box->Position.x + box->Position.y));
  }
  // Lasts as many steps as the furthest box was given. The reward way waits this long too, on top
  // of its frame for each box.
  co_await engine::WaitForSeconds(kWaveStepSeconds * static_cast<float>(m));
}
