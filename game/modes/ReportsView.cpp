/*
 * Switches the report mode between its two tabs. Missing and Invalid both go through Switch, which
 * cross-fades the canvases and sets the label colours, the gameplay lock, the wheel and the shared
 * ReportBroker::ReportType together, so these always change as one. OnEnable starts on the
 * missing-word tab, and OnDisable removes the click handlers and stops the fades.
 */
#include "game/modes/ReportsView.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Graphic.h"
#include "game/core/TweenShortcuts.h"
#include "game/gameplay/Bootstrap.h"
#include "game/gameplay/GameBroker.h"
#include "game/modes/ReportBroker.h"

void ReportsView::OnEnable() {
  BrindleSingleton::OnEnable();
  // Zero is the field's default and counts as not set, so the fade then takes half a second.
  if (transitionTime == 0.f) transitionTime = 0.5f;
  isMissing = true;
  engine::Ref<ReportsView> self(this);
  auto listen = [&](const engine::Ref<engine::Button>& button, void (ReportsView::*handler)()) {
    if (engine::Button* b = button.Get())
      listeners.emplace_back(button, b->onClick().Add([self, handler] {
        if (ReportsView* view = self.Get()) (view->*handler)();
      }));
  };
  listen(missingButton, &ReportsView::Missing);
  listen(invalidButton, &ReportsView::Invalid);
  listen(otherSideButton, &ReportsView::Other);
  if (engine::CanvasGroup* group = missingCanvas.Get()) group->SetAlpha(1.f);
  if (engine::CanvasGroup* group = invalidCanvas.Get()) {
    group->SetAlpha(0.f);
    group->gameObject().SetActive(false);
  }
  if (engine::Button* other = otherSideButton.Get()) {
    other->gameObject().SetActive(true);
    if (auto* graphic = other->gameObject().GetComponent<engine::Graphic>()) {
      // The button starts fully clear and fades to an alpha of 0.1, so it stays nearly invisible
      // while it catches taps.
      graphic->SetColor(graphic->color().WithAlpha(0.f));
      engine::Tweens::Fade(*graphic, 0.1f, 0.5f);
    }
  }
  // The lines above set only the canvases; this call brings the labels, lock, wheel and report
  // type into the same starting state.
  Missing();
}

void ReportsView::OnDisable() {
  for (auto& [button, handle] : listeners)
    if (engine::Button* b = button.Get()) b->onClick().Remove(handle);
  listeners.clear();
  StopFades();
  if (engine::Button* other = otherSideButton.Get()) {
    if (auto* graphic = other->gameObject().GetComponent<engine::Graphic>())
      graphic->SetColor(graphic->color().WithAlpha(0.f));
    other->gameObject().SetActive(false);
  }
  BrindleSingleton::OnDisable();
}

// A fade-out ends by deactivating its canvas. Left running after a quick switch back, it would
// hide the tab just shown, so Switch calls this before starting new fades.
void ReportsView::StopFades() {
  if (fadeIn) fadeIn->Kill();
  if (fadeOut) fadeOut->Kill();
  fadeIn.reset();
  fadeOut.reset();
}

void ReportsView::Switch(bool toMissing) {
  StopFades();
  isMissing = toMissing;
  engine::CanvasGroup* shown = (toMissing ? missingCanvas : invalidCanvas).Get();
  engine::CanvasGroup* hidden = (toMissing ? invalidCanvas : missingCanvas).Get();
  if (shown) {
    // The canvas was deactivated by its last fade-out and must be active again for the fade-in to
    // be seen.
    shown->gameObject().SetActive(true);
    fadeIn = TweenShortcuts::Fade(*shown, 1.f, transitionTime);
  }
  if (hidden) {
    engine::Ref<engine::CanvasGroup> gone(hidden);
    fadeOut = TweenShortcuts::Fade(*hidden, 0.f, transitionTime);
    fadeOut->OnComplete([gone] {
      if (engine::CanvasGroup* group = gone.Get()) group->gameObject().SetActive(false);
    });
  }
  if (engine::Text* text = missingText.Get()) text->SetColor(toMissing ? engine::Color::white : deselectedColor);
  if (engine::Text* text = invalidText.Get()) text->SetColor(toMissing ? deselectedColor : engine::Color::white);
  // Words are spelt on the wheel in the missing-word tab only, so gameplay input is locked while
  // the player picks from the list.
  if (toMissing)
    Bootstrap::UnlockGameplay();
  else
    Bootstrap::LockGameplay();
  if (engine::GameObject* w = wheel.Get()) w->SetActive(toMissing);
  ReportBroker::ReportType = toMissing ? ReportType::WordMissing : ReportType::InvalidWord;
}

void ReportsView::Missing() { Switch(true); }
void ReportsView::Invalid() { Switch(false); }

void ReportsView::Other() {
  if (GameBroker* broker = Bootstrap::CurrentBroker.Get()) broker->ExitTheGame();
}
