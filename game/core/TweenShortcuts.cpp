/*
 * Passes each request straight to the engine's tween functions and returns the tween they make,
 * keeping no state of its own. The overloads let callers use one name for different element types.
 */
#include "game/core/TweenShortcuts.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"

using engine::Tweens;

// For a Text argument this plain overload wins over the header's template, as C++ prefers a
// non-template on an equal match.
TweenShortcuts::TweenPtr TweenShortcuts::Fade(engine::Text& text, float endValue, float duration) {
    return Tweens::Fade(text, endValue, duration);
}

TweenShortcuts::TweenPtr TweenShortcuts::Fade(engine::Image& image, float endValue, float duration) {
    return Tweens::Fade(image, endValue, duration);
}

TweenShortcuts::TweenPtr TweenShortcuts::Fade(engine::RawImage& image, float endValue, float duration) {
    return Tweens::Fade(image, endValue, duration);
}

TweenShortcuts::TweenPtr TweenShortcuts::Fade(engine::CanvasGroup& group, float endValue, float duration) {
    return Tweens::Fade(group, endValue, duration);
}

TweenShortcuts::TweenPtr TweenShortcuts::Color(engine::Image& image, engine::Color endValue, float duration) {
    return Tweens::ColorTo(image, endValue, duration);
}

TweenShortcuts::TweenPtr TweenShortcuts::Color(engine::Text& text, engine::Color endValue, float duration) {
    return Tweens::ColorTo(text, endValue, duration);
}

// The end value is passed on unchanged; the limit to 0..1 is applied behind this call.
TweenShortcuts::TweenPtr TweenShortcuts::FillAmount(engine::Image& image, float endValue, float duration) {
    return Tweens::FillAmount(image, endValue, duration);
}
