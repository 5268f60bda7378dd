// Factories of the tweening engine: every function makes a tween, makes it active (it starts at the
// next engine step, reading its start value then) and returns it for further settings. The ease is
// Tween::DefaultEase (OutQuad) unless set; shake and punch default to Linear.
//
// The shortcuts of a scene object tie the tween to it: its target is the component (for
// TweenEngine::Kill), and the tween dies, without writing again, once the component is destroyed.
// Colour shortcuts take any component with color()/SetColor(Color) (images, raw images, texts,
// sprites); alpha fades of a group take any component with alpha()/SetAlpha(float); fill shortcuts any
// with fillAmount()/SetFillAmount(float).
#pragma once

#include <algorithm>
#include <concepts>
#include <functional>
#include <memory>

#include "engine/render/Color.h"
#include "engine/scene/Ref.h"
#include "engine/scene/Vector2.h"
#include "engine/tween/OffsetTween.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenEngine.h"
#include "engine/tween/Tweener.h"

namespace engine {

class RectTransform;

template <class T>
concept ColorTarget = requires(T& t, Color c) {
    { t.color() } -> std::convertible_to<Color>;
    t.SetColor(c);
};

template <class T>
concept AlphaTarget = requires(T& t, float a) {
    { t.alpha() } -> std::convertible_to<float>;
    t.SetAlpha(a);
};

template <class T>
concept FillTarget = requires(T& t, float f) {
    { t.fillAmount() } -> std::convertible_to<float>;
    t.SetFillAmount(f);
};

class Tweens {
public:
    // A tween of any value through a getter and a setter (float, Vector2, Color).
    template <class T, class Getter, class Setter>
    static std::shared_ptr<Tweener<T>> To(Getter getter, Setter setter, T endValue, float duration) {
        auto tween = std::make_shared<Tweener<T>>(std::function<T()>(std::move(getter)),
                                                  std::function<void(const T&)>(std::move(setter)), endValue,
                                                  duration);
        TweenEngine::Add(tween);
        return tween;
    }

    // An empty sequence, active at once.
    static std::shared_ptr<Sequence> NewSequence();
    // A tween that only waits `delay` seconds and then calls `fn`.
    static std::shared_ptr<Tween> DelayedCall(float delay, std::function<void()> fn);

    // Transform shortcuts.
    static std::shared_ptr<Tweener<Vector2>> Move(RectTransform& t, Vector2 worldEnd, float duration);
    static std::shared_ptr<Tweener<float>> MoveX(RectTransform& t, float worldX, float duration);
    static std::shared_ptr<Tweener<float>> MoveY(RectTransform& t, float worldY, float duration);
    static std::shared_ptr<Tweener<Vector2>> LocalMove(RectTransform& t, Vector2 end, float duration);
    static std::shared_ptr<Tweener<float>> LocalMoveX(RectTransform& t, float x, float duration);
    static std::shared_ptr<Tweener<float>> LocalMoveY(RectTransform& t, float y, float duration);
    static std::shared_ptr<Tweener<Vector2>> AnchorPos(RectTransform& t, Vector2 end, float duration);
    static std::shared_ptr<Tweener<float>> AnchorPosX(RectTransform& t, float x, float duration);
    static std::shared_ptr<Tweener<float>> AnchorPosY(RectTransform& t, float y, float duration);
    static std::shared_ptr<Tweener<Vector2>> Scale(RectTransform& t, float uniform, float duration);
    static std::shared_ptr<Tweener<Vector2>> Scale(RectTransform& t, Vector2 end, float duration);
    static std::shared_ptr<Tweener<float>> ScaleX(RectTransform& t, float x, float duration);
    static std::shared_ptr<Tweener<float>> ScaleY(RectTransform& t, float y, float duration);
    // Local z rotation in degrees (no wrapping: 0 -> 720 turns twice).
    static std::shared_ptr<Tweener<float>> Rotate(RectTransform& t, float degrees, float duration);
    static std::shared_ptr<Tweener<Vector2>> SizeDelta(RectTransform& t, Vector2 end, float duration);
    // Moves to `worldEnd` in `jumps` hops of height `power` (in world units).
    static std::shared_ptr<OffsetTween> Jump(RectTransform& t, Vector2 worldEnd, float power, int jumps,
                                             float duration);
    static std::shared_ptr<OffsetTween> ShakePosition(RectTransform& t, float duration, float strength = 1.0f,
                                                      int vibrato = 10, float randomness = 90.0f,
                                                      bool fadeOut = true);
    static std::shared_ptr<OffsetTween> ShakePosition(RectTransform& t, float duration, Vector2 strength,
                                                      int vibrato = 10, float randomness = 90.0f,
                                                      bool fadeOut = true);
    static std::shared_ptr<OffsetTween> ShakeScale(RectTransform& t, float duration, Vector2 strength,
                                                   int vibrato = 10, float randomness = 90.0f, bool fadeOut = true);
    static std::shared_ptr<OffsetTween> ShakeRotation(RectTransform& t, float duration, float degrees,
                                                      int vibrato = 10, float randomness = 90.0f,
                                                      bool fadeOut = true);
    static std::shared_ptr<OffsetTween> PunchPosition(RectTransform& t, Vector2 punch, float duration,
                                                      int vibrato = 10, float elasticity = 1.0f);
    static std::shared_ptr<OffsetTween> PunchScale(RectTransform& t, Vector2 punch, float duration,
                                                   int vibrato = 10, float elasticity = 1.0f);
    static std::shared_ptr<OffsetTween> PunchRotation(RectTransform& t, float degrees, float duration,
                                                      int vibrato = 10, float elasticity = 1.0f);

    // Colour of a graphic (all four channels).
    template <ColorTarget G>
    static std::shared_ptr<Tweener<Color>> ColorTo(G& graphic, Color end, float duration) {
        Ref<G> ref(&graphic);
        auto tween = To(
            [ref] { return ref.Get()->color(); }, [ref](const Color& c) { ref.Get()->SetColor(c); }, end, duration);
        Bind(*tween, &graphic, ref);
        return tween;
    }

    // Alpha of a graphic's colour only (red, green and blue are read again at every step, so a colour
    // change meanwhile is kept).
    template <ColorTarget G>
        requires(!AlphaTarget<G>)
    static std::shared_ptr<Tweener<float>> Fade(G& graphic, float alpha, float duration) {
        Ref<G> ref(&graphic);
        auto tween = To(
            [ref] { return ref.Get()->color().a; },
            [ref](float a) {
                Color c = ref.Get()->color();
                c.a = a;
                ref.Get()->SetColor(c);
            },
            alpha, duration);
        Bind(*tween, &graphic, ref);
        return tween;
    }

    // Alpha of a canvas group.
    template <AlphaTarget G>
    static std::shared_ptr<Tweener<float>> Fade(G& group, float alpha, float duration) {
        Ref<G> ref(&group);
        auto tween = To([ref] { return ref.Get()->alpha(); }, [ref](float a) { ref.Get()->SetAlpha(a); }, alpha,
                        duration);
        Bind(*tween, &group, ref);
        return tween;
    }

    // Fill amount of a filled image; the end is clamped to 0..1.
    template <FillTarget G>
    static std::shared_ptr<Tweener<float>> FillAmount(G& image, float end, float duration) {
        Ref<G> ref(&image);
        auto tween = To([ref] { return ref.Get()->fillAmount(); }, [ref](float f) { ref.Get()->SetFillAmount(f); },
                        std::clamp(end, 0.0f, 1.0f), duration);
        Bind(*tween, &image, ref);
        return tween;
    }

private:
    // Target for kills, and life bound to the component.
    template <class G>
    static void Bind(Tween& tween, const void* target, const Ref<G>& ref) {
        tween.SetTarget(target).SetLink([ref] { return static_cast<bool>(ref); });
    }
    static std::shared_ptr<OffsetTween> Path(RectTransform& t, int property, OffsetTween::Path path,
                                             float duration, Ease ease);
};

}  // namespace engine
