/*
 * Builds the wheel's letters and keeps their slots, hit radius and the broker's data in step.
 * Create and Transition end alike: they settle letterViews, compute the radii from its size,
 * notify the broker and start the routine that sends the views to their slots. That order matters,
 * since slots are derived from wheelRadius and the broker learns of a new list or hit radius only
 * through NotifyBroker. A view's index in letterViews is its slot number.
 */
#include "game/gameplay/ui/WheelView.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <numbers>
#include <utility>

#include "engine/core/Log.h"
#include "engine/scene/Waits.h"
#include "engine/tween/Tweens.h"
#include "game/content/LetterText.h"
#include "game/core/TweenShortcuts.h"

// Fewer letters show larger: 5 give 1.15. Counts outside 3 to 6 take the caller's fallback, which
// is the template's own scale when a letter is built and 1.0 when Transition rescales the wheel.
float WheelView::ScaleFor(int count, float templateScale) {
  switch (count) {
    case 3: return 1.35f;
    case 4: return 1.25f;
    case 5: return 1.15f;
    case 6: return 1.0f;
    default: return templateScale;
  }
}

float WheelView::TemplateScale() const {
  return wheelLetterTemplate ? wheelLetterTemplate->transform().localScale().x : 1.f;
}

void WheelView::Create() {
  gameObject().SetActive(true);
  DestroyLetterObjects();
  CreateWheelLetters();
  CalculateWheelRadius(static_cast<int>(letterViews.size()));
  NotifyBroker();
  StartRoutine(UpdatePositions());
}

void WheelView::Destroy() {
  DestroyLetterObjects();
  StopAllRoutines();
  gameObject().SetActive(false);
}

void WheelView::DestroyLetterObjects() {
  for (const auto& view : letterViews) {
    // Caught per letter, so one failure does not keep the remaining views from being destroyed or
    // the list from being emptied.
    try {
      if (view) view->Destroy();
    } catch (const std::exception& e) {
      engine::Log::Warning(std::string("WheelView: a letter could not be destroyed: ") + e.what());
    }
  }
  letterViews = {};
}

void WheelView::CreateWheelLetters() {
  if (!puzzle) return;
  // Shuffles by giving each letter a random key and sorting on it: C, A, T with keys 7, 2, 5
  // become A, T, C. Equal keys keep the puzzle's order.
  std::vector<std::pair<int, char32_t>> keyed;
  keyed.reserve(puzzle->Letters.size());
  for (char32_t letter : puzzle->Letters) keyed.emplace_back(random().Next(), letter);
  std::stable_sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  const int count = static_cast<int>(keyed.size());
  for (const auto& [key, letter] : keyed) {
    WheelLetterView* view = CreateWheelLetter(count);
    if (!view) continue;
    view->SetLetter(letter);
    letterViews.emplace_back(view);
  }
}

WheelLetterView* WheelView::CreateWheelLetter(int count) {
  if (!wheelLetterTemplate || !wheelCenterTransform) return nullptr;
  engine::GameObject* object = engine::Instantiate(*wheelLetterTemplate, &wheelCenterTransform->gameObject());
  object->SetTag("GameplayUi");
  const float scale = ScaleFor(count, TemplateScale());
  object->transform().SetLocalScale(engine::Vector2{scale, scale});
  object->transform().SetAnchoredPosition(engine::Vector2{});
  object->SetActive(true);
  auto* view = object->GetComponent<WheelLetterView>();
  if (view && view->text) {
    // The label starts transparent at the wheel's centre. Transition fades it in itself; Create
    // starts no fade.
    engine::Color clear = engine::Color::white;
    clear.a = 0.f;
    view->text->SetColor(clear);
  }
  return view;
}

// The distance from the centre to the radius point, measured where the holder's own scale (and
// that of the wheel around it) cannot shrink it: a wheel built while the holder is scaled away at
// the end of the last level must still lay out at full size.
float WheelView::RadiusAnchorDistance() const {
  const engine::RectTransform& centre = *wheelCenterTransform;
  const engine::RectTransform& edge = *wheelRadiusTransform;
  engine::Vector2 offset;
  // Siblings share a space, so their local positions subtract directly. Otherwise the edge is
  // first brought into the space of the centre's parent, which the centre's own scale does not
  // affect.
  if (edge.parent() == centre.parent()) {
    offset = edge.localPosition() - centre.localPosition();
  } else {
    const engine::RectTransform* space = centre.parent();
    offset = (space ? space->InverseTransformPoint(edge.position()) : edge.position()) - centre.localPosition();
  }
  return std::hypot(offset.x, offset.y);
}

void WheelView::CalculateWheelRadius(int count) {
  if (!wheelCenterTransform || !wheelRadiusTransform) return;
  wheelRadius = RadiusAnchorDistance() * (count < 6 ? 0.85f : 1.f);
  // Neighbouring letters stand 2 * R * sin(pi / count) apart, so 0.8 of half that distance keeps
  // their hit circles from overlapping. With an anchor distance of 200 and 4 letters, R is 170,
  // neighbours are about 240 apart and the hit radius is about 96.
  selectableRadius = count > 0 ? 0.8f * wheelRadius * std::sin(std::numbers::pi_v<float> / static_cast<float>(count)) : 0.f;
}

engine::Vector2 WheelView::CalculateLetterPosition(int count, int index) const {
  if (count <= 0) return engine::Vector2{};
  // Starts a quarter turn up and subtracts, which runs clockwise: of 4 letters, index 1 has angle
  // 0 and lies at (wheelRadius, 0), on the right.
  const float angle = std::numbers::pi_v<float> / 2.f - 2.f * std::numbers::pi_v<float> * static_cast<float>(index) /
                                                             static_cast<float>(count);
  return engine::Vector2{wheelRadius * std::cos(angle), wheelRadius * std::sin(angle)};
}

void WheelView::UpdateLetterPositions(bool force) {
  const int count = static_cast<int>(letterViews.size());
  for (int i = 0; i < count; ++i) {
    WheelLetterView* view = letterViews[i].Get();
    if (!view) continue;
    const engine::Vector2 slot = CalculateLetterPosition(count, i);
    const float dx = view->TargetPosition.x - slot.x, dy = view->TargetPosition.y - slot.y;
    // Compares the slot with the view's target, not with where it is now, so a letter still on its
    // way is not sent again and its tween does not restart. The tolerance is squared: 1e-10 means
    // 1e-5 units.
    if (force || dx * dx + dy * dy >= 1e-10f) view->SetPosition(slot);
  }
}

engine::Routine WheelView::UpdatePositions() {
  // The list and radius are read afresh each frame, so a change during these frames is followed;
  // unchanged slots cost only the comparison.
  for (int i = 0; i < kPlacingFrames; ++i) {
    co_await engine::NextFrame();
    UpdateLetterPositions(false);
  }
}

void WheelView::NotifyBroker() {
  if (GameBroker* broker = gameBroker.Get()) {
    broker->WheelLetters = letterViews;
    broker->SelectableRadius = selectableRadius;
  }
}

// Matches old and new letters by how often each occurs, so shared letters keep their views. From
// AABC to ABD, one D is added, and one A and the C leave.
void WheelView::Transition(const std::string& nextText) {
  if (!puzzle) return;
  const std::u32string next = LetterText::ToCodePoints(nextText);
  const std::u32string current = puzzle->Letters;
  const int oldCount = static_cast<int>(current.size());
  const auto countOf = [](const std::u32string& letters, char32_t letter) {
    return static_cast<int>(std::count(letters.begin(), letters.end(), letter));
  };
  const auto distinct = [](const std::u32string& letters) {
    std::u32string seen;
    for (char32_t letter : letters)
      if (seen.find(letter) == std::u32string::npos) seen.push_back(letter);
    return seen;
  };

  // New views for the letters the next word has more of; they start at the centre.
  for (char32_t letter : distinct(next)) {
    for (int extra = countOf(next, letter) - countOf(current, letter); extra > 0; --extra) {
      // Built at the old count's scale so that new and kept letters rescale together below, from
      // 1.35 to 1.25 when 3 letters become 4.
      WheelLetterView* view = CreateWheelLetter(oldCount);
      if (!view) continue;
      view->SetLetter(letter);
      view->TargetPosition = engine::Vector2{};
      letterViews.emplace_back(view);
    }
  }
  // Views of letters the next word has fewer of shrink away, the first in wheel order first.
  for (char32_t letter : distinct(current)) {
    const int keep = countOf(next, letter);
    for (;;) {
      int held = 0;
      for (const auto& view : letterViews) held += view && view->Letter == letter;
      if (held <= keep) break;
      auto it = std::find_if(letterViews.begin(), letterViews.end(),
                             [letter](const engine::Ref<WheelLetterView>& view) { return view && view->Letter == letter; });
      // The Ref is copied before the erase invalidates the iterator. Leaving the list at once
      // frees the slot and keeps the view out of the broker's new list while it is still shrinking
      // on screen.
      engine::Ref<WheelLetterView> leaving = *it;
      letterViews.erase(it);
      auto shrink = engine::Tweens::Scale(leaving->transform(), 0.f, kShrinkSeconds);
      shrink->OnComplete([leaving] {
        if (leaving) leaving->Destroy();
      });
    }
  }
  // Dead entries must go before the count is taken, or they would hold empty slots, and the
  // rescaling loop below uses each view without a check.
  std::erase_if(letterViews, [](const engine::Ref<WheelLetterView>& view) { return !view; });

  // The next Transition takes its starting letters from here, so they must match the views now on
  // the wheel.
  puzzle->Letters = next;
  if (puzzle->Level) puzzle->Level->letters = next;

  const int newCount = static_cast<int>(letterViews.size());
  CalculateWheelRadius(newCount);
  NotifyBroker();
  const float scale = ScaleFor(newCount, 1.0f);
  for (const auto& view : letterViews) {
    engine::Tweens::Scale(view->transform(), scale, kRescaleSeconds);
    if (view->text) TweenShortcuts::Fade(*view->text, 1.f, WheelLetterView::kFadeSeconds);
  }
  StartRoutine(UpdatePositions());
}
