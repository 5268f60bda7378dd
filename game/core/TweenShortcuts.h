// The tweens the game makes for its UI elements: alpha fades of texts, images, raw images, scene
// sprites and canvas groups, colour tweens of images and texts, and fill tweens of images. Each tween
// runs from the element's value when it starts to the end value with the engine's default ease, is
// tied to the element (its target; it dies with it) and is returned for further settings.
#pragma once

#include <memory>

#include "engine/render/Color.h"
#include "engine/tween/Tweens.h"

namespace engine {
class CanvasGroup;
class Image;
class RawImage;
class Text;
}  // namespace engine

class TweenShortcuts {
public:
    using TweenPtr = std::shared_ptr<engine::Tween>;

    // Alpha of the colour only.
    static TweenPtr Fade(engine::Text& text, float endValue, float duration);
    static TweenPtr Fade(engine::Image& image, float endValue, float duration);
    static TweenPtr Fade(engine::RawImage& image, float endValue, float duration);
    // Any other coloured element, such as a sprite drawn in the scene outside the UI.
    template <engine::ColorTarget G>
    static TweenPtr Fade(G& element, float endValue, float duration) {
        return engine::Tweens::Fade(element, endValue, duration);
    }
    // The group's alpha.
    static TweenPtr Fade(engine::CanvasGroup& group, float endValue, float duration);

    static TweenPtr Color(engine::Image& image, engine::Color endValue, float duration);
    static TweenPtr Color(engine::Text& text, engine::Color endValue, float duration);

    // Fill amount; the end value is clamped to 0..1.
    static TweenPtr FillAmount(engine::Image& image, float endValue, float duration);
};
