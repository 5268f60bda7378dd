/*
 * Plays the praise ribbon as one tween sequence, guarded by a busy flag. ShowMessage sets the
 * flag, resets colour, text, scale and place, then starts the sequence; a callback in it reaches
 * EndHidden, which clears the flag so that the next praise can start. HideMessageImmediate jumps
 * to the hidden state without the animation.
 */
#include "game/gameplay/ui/HypeMessageView.h"

#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/Tweens.h"
#include "game/content/GameplayColorMap.h"
#include "game/core/TweenShortcuts.h"
#include "game/gameplay/Bootstrap.h"
#include "game/gameplay/ui/TweenLink.h"
#include "game/localisation/TextLocalisation.h"

const std::array<TextNames, 16>& HypeMessageView::HypeWords() {
  static const std::array<TextNames, 16> words{
      TextNames::RibbonText1,  TextNames::RibbonText2,  TextNames::RibbonText3,  TextNames::RibbonText4,
      TextNames::RibbonText5,  TextNames::RibbonText6,  TextNames::RibbonText7,  TextNames::RibbonText8,
      TextNames::RibbonText9,  TextNames::RibbonText10, TextNames::RibbonText11, TextNames::RibbonText12,
      TextNames::RibbonText13, TextNames::RibbonText14, TextNames::RibbonText15, TextNames::RibbonText16};
  return words;
}

// The pointer is dropped even when Kill throws, so a failed kill can't keep the next praise from
// starting.
void HypeMessageView::KillAnimation() {
  try {
    if (currentAnim) currentAnim->Kill();
  } catch (...) {
  }
  currentAnim.reset();
}

void HypeMessageView::ShowMessage(TextNames id) {
  if (isActive) return;
  isActive = true;
  KillAnimation();
  auto& t = transform();
  // Taken once, at the first praise: a finished showing leaves the view at kDropY, so reading the
  // place again later would start the ribbon from where it had dropped.
  if (!originalCaptured) {
    originalPosition = t.localPosition();
    originalCaptured = true;
  }
  engine::Color ribbonColor = _ribbon ? _ribbon->color() : engine::Color{1, 1, 1, 1};
  try {
    ribbonColor = Bootstrap::ColorMap().WordPreviewColor();
  } catch (const std::exception& e) {
    engine::Log::Warning("HypeMessageView: no location colour ({})", e.what());
  }
  ribbonColor.a = 0.f;
  if (_ribbon) _ribbon->SetColor(ribbonColor);
  const TextNames shown = id == TextNames::NoText ? HypeWords()[static_cast<std::size_t>(_hypeWordIndex)] : id;
  if (_textMeshProUgui) {
    try {
      _textMeshProUgui->SetText(TextLocalisation::Text(shown));
    } catch (const std::exception& e) {
      engine::Log::Warning("HypeMessageView: no text for the praise ({})", e.what());
    }
    engine::Color c = _textMeshProUgui->color();
    c.a = 0.f;
    _textMeshProUgui->SetColor(c);
  }
  // The index moves on for a fixed text too, so such a praise uses up a turn of the cycle; after
  // 15 it wraps to 0.
  _hypeWordIndex = (_hypeWordIndex + 1) % static_cast<int>(HypeWords().size());

  if (_ribbon) _ribbon->gameObject().SetActive(true);
  t.SetLocalScale({1, 1});
  t.SetLocalPosition(originalPosition);

  auto sequence = engine::Tweens::NewSequence();
  if (_textMeshProUgui) sequence->Insert(0.f, TweenShortcuts::Fade(*_textMeshProUgui, 1.f, 0.2f));
  if (_ribbon) sequence->Insert(0.f, TweenShortcuts::Fade(*_ribbon, 1.f, 0.2f));
  sequence->Insert(1.0f, engine::Tweens::Scale(t, 1.2f, 0.2f));
  constexpr float out = 1.2f;
  if (_textMeshProUgui) sequence->Insert(out, TweenShortcuts::Fade(*_textMeshProUgui, 0.f, 0.3f));
  if (_ribbon) sequence->Insert(out, TweenShortcuts::Fade(*_ribbon, 0.f, 0.3f));
  // This scale runs from 1.2 s to 4.2 s, past the callback at 3.2 s that frees the view. A praise
  // shown in between relies on KillAnimation to stop it before the scale is set back to 1.
  sequence->Insert(out, engine::Tweens::Scale(t, 0.f, 3.f));
  sequence->Insert(out, engine::Tweens::LocalMoveY(t, kDropY, 2.f));
  engine::Ref<HypeMessageView> self(this);
  sequence->InsertCallback(out + 2.f, [self] {
    if (auto* view = self.Get()) view->EndHidden();
  });
  LinkTween(*sequence, *this);
  currentAnim = sequence;
}

void HypeMessageView::EndHidden() {
  isActive = false;
  if (_ribbon) _ribbon->gameObject().SetActive(false);
}

void HypeMessageView::HideMessageImmediate() {
  KillAnimation();
  auto& t = transform();
  t.SetLocalScale({0, 0});
  if (_textMeshProUgui) {
    engine::Color c = _textMeshProUgui->color();
    c.a = 0.f;
    _textMeshProUgui->SetColor(c);
  }
  if (_ribbon) {
    engine::Color c = _ribbon->color();
    c.a = 0.f;
    _ribbon->SetColor(c);
  }
  // Only y changes here; ShowMessage puts the whole captured place back.
  engine::Vector2 p = t.localPosition();
  p.y = kDropY;
  t.SetLocalPosition(p);
  EndHidden();
}
