/*
 * Builds ready-made tweens for a RectTransform and hands them to the engine. Plain value tweens
 * pair a small getter and setter for one property, while jumps, shakes and punches feed a
 * generated path through a shared property switch. Both kinds hold a Ref to the component, use its
 * address as the kill target and link their life to it. Nothing moves inside these calls; the
 * first read and write happen in a later engine step.
 */
#include "engine/tween/Tweens.h"

#include "engine/scene/RectTransform.h"

namespace engine {
namespace {

// What a path tween moves.
enum Property { kAnchored = 0, kWorld = 1, kScale = 2, kRotation = 3 };

// Adapts a getter and setter written for a plain RectTransform& into a bound tween. Neither
// wrapper checks the Ref for null: they rely on the link, which ends the tween once the component
// is gone. Dropping SetLink would let a step dereference a destroyed component. T is named by the
// caller, while Get and Set are deduced.
template <class T, class Get, class Set>
std::shared_ptr<Tweener<T>> Of(RectTransform& t, Get get, Set set, T end, float duration) {
    Ref<RectTransform> ref(&t);
    auto tween = Tweens::To([ref, get] { return get(*ref.Get()); }, [ref, set](const T& v) { set(*ref.Get(), v); },
                            end, duration);
    tween->SetTarget(&t).SetLink([ref] { return static_cast<bool>(ref); });
    return tween;
}

}  // namespace

std::shared_ptr<Sequence> Tweens::NewSequence() {
    auto sequence = std::make_shared<Sequence>();
    // Add only lists the sequence and does not step it, so the caller can still append to it after
    // this returns.
    TweenEngine::Add(sequence);
    return sequence;
}

// The wait and the call are two consecutive parts of a sequence. No target or link is set here, so
// a caller whose `fn` uses an object that may go away has to set a link or kill the returned tween
// in time.
std::shared_ptr<Tween> Tweens::DelayedCall(float delay, std::function<void()> fn) {
    auto sequence = NewSequence();
    sequence->AppendInterval(delay).AppendCallback(std::move(fn));
    return sequence;
}

std::shared_ptr<Tweener<Vector2>> Tweens::Move(RectTransform& t, Vector2 end, float d) {
    return Of<Vector2>(t, [](RectTransform& r) { return r.position(); },
                       [](RectTransform& r, Vector2 v) { r.SetPosition(v); }, end, d);
}
// The setter reads y afresh at every step and changes only x. A MoveY on the same component can
// therefore run at the same time, whereas Move writes both axes and would overwrite it. The other
// single-axis shortcuts below work the same way.
std::shared_ptr<Tweener<float>> Tweens::MoveX(RectTransform& t, float x, float d) {
    return Of<float>(t, [](RectTransform& r) { return r.position().x; },
                     [](RectTransform& r, float v) { r.SetPosition({v, r.position().y}); }, x, d);
}
std::shared_ptr<Tweener<float>> Tweens::MoveY(RectTransform& t, float y, float d) {
    return Of<float>(t, [](RectTransform& r) { return r.position().y; },
                     [](RectTransform& r, float v) { r.SetPosition({r.position().x, v}); }, y, d);
}
std::shared_ptr<Tweener<Vector2>> Tweens::LocalMove(RectTransform& t, Vector2 end, float d) {
    return Of<Vector2>(t, [](RectTransform& r) { return r.localPosition(); },
                       [](RectTransform& r, Vector2 v) { r.SetLocalPosition(v); }, end, d);
}
std::shared_ptr<Tweener<float>> Tweens::LocalMoveX(RectTransform& t, float x, float d) {
    return Of<float>(t, [](RectTransform& r) { return r.localPosition().x; },
                     [](RectTransform& r, float v) { r.SetLocalPosition({v, r.localPosition().y}); }, x, d);
}
std::shared_ptr<Tweener<float>> Tweens::LocalMoveY(RectTransform& t, float y, float d) {
    return Of<float>(t, [](RectTransform& r) { return r.localPosition().y; },
                     [](RectTransform& r, float v) { r.SetLocalPosition({r.localPosition().x, v}); }, y, d);
}
std::shared_ptr<Tweener<Vector2>> Tweens::AnchorPos(RectTransform& t, Vector2 end, float d) {
    return Of<Vector2>(t, [](RectTransform& r) { return r.anchoredPosition(); },
                       [](RectTransform& r, Vector2 v) { r.SetAnchoredPosition(v); }, end, d);
}
std::shared_ptr<Tweener<float>> Tweens::AnchorPosX(RectTransform& t, float x, float d) {
    return Of<float>(t, [](RectTransform& r) { return r.anchoredPosition().x; },
                     [](RectTransform& r, float v) { r.SetAnchoredPosition({v, r.anchoredPosition().y}); }, x, d);
}
std::shared_ptr<Tweener<float>> Tweens::AnchorPosY(RectTransform& t, float y, float d) {
    return Of<float>(t, [](RectTransform& r) { return r.anchoredPosition().y; },
                     [](RectTransform& r, float v) { r.SetAnchoredPosition({r.anchoredPosition().x, v}); }, y, d);
}
// Forwards to the Vector2 overload, so 2 becomes an end scale of {2, 2}, and each axis still
// starts from its own current value.
std::shared_ptr<Tweener<Vector2>> Tweens::Scale(RectTransform& t, float uniform, float d) {
    return Scale(t, Vector2{uniform, uniform}, d);
}
std::shared_ptr<Tweener<Vector2>> Tweens::Scale(RectTransform& t, Vector2 end, float d) {
    return Of<Vector2>(t, [](RectTransform& r) { return r.localScale(); },
                       [](RectTransform& r, Vector2 v) { r.SetLocalScale(v); }, end, d);
}
std::shared_ptr<Tweener<float>> Tweens::ScaleX(RectTransform& t, float x, float d) {
    return Of<float>(t, [](RectTransform& r) { return r.localScale().x; },
                     [](RectTransform& r, float v) { r.SetLocalScale({v, r.localScale().y}); }, x, d);
}
std::shared_ptr<Tweener<float>> Tweens::ScaleY(RectTransform& t, float y, float d) {
    return Of<float>(t, [](RectTransform& r) { return r.localScale().y; },
                     [](RectTransform& r, float v) { r.SetLocalScale({r.localScale().x, v}); }, y, d);
}
// Interpolates the plain number and does not look for the shorter way round: from 350 to 10 the
// change is -340, a turn backwards, not 20 degrees forwards.
std::shared_ptr<Tweener<float>> Tweens::Rotate(RectTransform& t, float degrees, float d) {
    return Of<float>(t, [](RectTransform& r) { return r.localRotation(); },
                     [](RectTransform& r, float v) { r.SetLocalRotation(v); }, degrees, d);
}
std::shared_ptr<Tweener<Vector2>> Tweens::SizeDelta(RectTransform& t, Vector2 end, float d) {
    return Of<Vector2>(t, [](RectTransform& r) { return r.sizeDelta(); },
                       [](RectTransform& r, Vector2 v) { r.SetSizeDelta(v); }, end, d);
}

// Common builder of the offset tweens. `property` is an int because the enum exists only in this
// source file, while the declaration is in the class. Unlike the value tweens, which are listed by
// To before they are bound, this one gets its ease, target and link first and is added last.
std::shared_ptr<OffsetTween> Tweens::Path(RectTransform& t, int property, OffsetTween::Path path, float d,
                                          Ease ease) {
    Ref<RectTransform> ref(&t);
    // The return type must be spelled out, because the braced rotation case gives the compiler
    // nothing to deduce from. Rotation travels as {angle, 0} so that every property fits one
    // Vector2 path.
    auto get = [ref, property]() -> Vector2 {
        RectTransform& r = *ref.Get();
        switch (property) {
            case kWorld: return r.position();
            case kScale: return r.localScale();
            case kRotation: return {r.localRotation(), 0.0f};
            // Covers kAnchored and also any value outside the enum.
            default: return r.anchoredPosition();
        }
    };
    auto set = [ref, property](const Vector2& v) {
        // Dereferenced without a check, as in the getter; the link set below guards both.
        RectTransform& r = *ref.Get();
        switch (property) {
            case kWorld: r.SetPosition(v); break;
            case kScale: r.SetLocalScale(v); break;
            // Only x carries the angle; whatever the path yields in y is dropped.
            case kRotation: r.SetLocalRotation(v.x); break;
            default: r.SetAnchoredPosition(v); break;
        }
    };
    auto tween = std::make_shared<OffsetTween>(get, set, std::move(path), d);
    tween->SetEase(ease).SetTarget(&t).SetLink([ref] { return static_cast<bool>(ref); });
    TweenEngine::Add(tween);
    return tween;
}

// Uses the world position because `end` is a world point. It passes the default ease explicitly,
// since Path has no default of its own, so progress along the hops is eased as a whole.
std::shared_ptr<OffsetTween> Tweens::Jump(RectTransform& t, Vector2 end, float power, int jumps, float d) {
    return Path(t, kWorld, OffsetTween::JumpPath(end, power, jumps), d, Tween::DefaultEase);
}
// Same strength on both axes: 3 becomes {3, 3}.
std::shared_ptr<OffsetTween> Tweens::ShakePosition(RectTransform& t, float d, float strength, int vibrato,
                                                   float randomness, bool fadeOut) {
    return ShakePosition(t, d, Vector2{strength, strength}, vibrato, randomness, fadeOut);
}
std::shared_ptr<OffsetTween> Tweens::ShakePosition(RectTransform& t, float d, Vector2 strength, int vibrato,
                                                   float randomness, bool fadeOut) {
    // The duration goes in twice, once to shape the path and once as the tween's length, and the
    // two must agree. Linear ease keeps progress along the path proportional to elapsed time. The
    // braced settings are filled by position, so their order matters.
    return Path(t, kAnchored, OffsetTween::ShakePath(d, {strength, vibrato, randomness, fadeOut}), d, Ease::Linear);
}
std::shared_ptr<OffsetTween> Tweens::ShakeScale(RectTransform& t, float d, Vector2 strength, int vibrato,
                                                float randomness, bool fadeOut) {
    return Path(t, kScale, OffsetTween::ShakePath(d, {strength, vibrato, randomness, fadeOut}), d, Ease::Linear);
}
std::shared_ptr<OffsetTween> Tweens::ShakeRotation(RectTransform& t, float d, float degrees, int vibrato,
                                                   float randomness, bool fadeOut) {
    // The angle sits in x, where the rotation setter reads it.
    return Path(t, kRotation, OffsetTween::ShakePath(d, {{degrees, 0.0f}, vibrato, randomness, fadeOut}), d,
                Ease::Linear);
}
std::shared_ptr<OffsetTween> Tweens::PunchPosition(RectTransform& t, Vector2 punch, float d, int vibrato,
                                                   float elasticity) {
    // Offsets the anchored position, not the world position that Jump uses, so `punch` is in
    // anchored units.
    return Path(t, kAnchored, OffsetTween::PunchPath(punch, d, vibrato, elasticity), d, Ease::Linear);
}
std::shared_ptr<OffsetTween> Tweens::PunchScale(RectTransform& t, Vector2 punch, float d, int vibrato,
                                                float elasticity) {
    return Path(t, kScale, OffsetTween::PunchPath(punch, d, vibrato, elasticity), d, Ease::Linear);
}
std::shared_ptr<OffsetTween> Tweens::PunchRotation(RectTransform& t, float degrees, float d, int vibrato,
                                                   float elasticity) {
    // Packs the angle as {degrees, 0}, matching what Path reads and writes for rotation.
    return Path(t, kRotation, OffsetTween::PunchPath({degrees, 0.0f}, d, vibrato, elasticity), d, Ease::Linear);
}

}  // namespace engine
