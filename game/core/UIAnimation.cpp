/*
 * Runs each tween as a small state machine kept in the component's own fields. A factory finds or
 * adds the component and fills it in, Play binds the target and starts the pass, and Update adds
 * the frame time, writes the eased value through ApplyAt and decides what follows the end.
 * BindTarget has to succeed before ReadCurrent or ApplyAt run, because they use the references it
 * fills. Repeat and Reverse begin their next pass through Play, so binding and the start delay are
 * gone through again for every pass.
 */
#include "game/core/UIAnimation.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Routine.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "game/core/Utilities.h"

using engine::GameObject;
using engine::RectTransform;

std::string_view EnumName(UIAnimation::Type type) {
    switch (type) {
        case UIAnimation::Type::PositionX: return "PositionX";
        case UIAnimation::Type::PositionY: return "PositionY";
        case UIAnimation::Type::ScaleX: return "ScaleX";
        case UIAnimation::Type::ScaleY: return "ScaleY";
        case UIAnimation::Type::RotationZ: return "RotationZ";
        case UIAnimation::Type::Width: return "Width";
        case UIAnimation::Type::Height: return "Height";
        case UIAnimation::Type::Color: return "Color";
        case UIAnimation::Type::Alpha: return "Alpha";
    }
    return "";
}

// destroyOnFinish is among the members left at their defaults, so a clone of a factory-made
// component stays on its object after its pass. elapsedTime is copied, but it is set back to zero
// when a pass starts.
UIAnimation::UIAnimation(const UIAnimation& other)
    : engine::Behaviour(other),
      id(other.id),
      type(other.type),
      loopType(other.loopType),
      style(other.style),
      duration(other.duration),
      startDelay(other.startDelay),
      startOnFirstFrame(other.startOnFirstFrame),
      useCurrentFrom(other.useCurrentFrom),
      playOnStart(other.playOnStart),
      animationCurve(other.animationCurve),
      elapsedTime(other.elapsedTime),
      fromValue(other.fromValue),
      toValue(other.toValue),
      fromColor(other.fromColor),
      toColor(other.toColor) {}

// An empty step is dropped here, because calling an empty std::function throws.
void UIAnimation::AddOnAnimationFinished(FinishedCallback step) {
    if (!step) return;
    if (!OnAnimationFinished) {
        OnAnimationFinished = std::move(step);
        return;
    }
    // The old callback moves into the new closure, so three added steps nest as ((1, 2), 3) and
    // run in the order they were added. An exception from an earlier step skips the later ones.
    OnAnimationFinished = [first = std::move(OnAnimationFinished), second = std::move(step)](GameObject& o) {
        first(o);
        second(o);
    };
}

// ---- factories -------------------------------------------------------------------------------------

UIAnimation* UIAnimation::GetOrAdd(GameObject& object, Type type) {
    // Remove sets isDestroyed at once, while the component can still be listed on the object for
    // the rest of the frame. Without these checks a factory could hand out a component that is
    // about to disappear.
    for (UIAnimation* a : object.GetComponents<UIAnimation>()) {
        if (a && !a->isDestroyed && !a->IsDestroying() && a->type == type) return a;
    }
    UIAnimation* added = object.AddComponent<UIAnimation>();
    added->type = type;
    return added;
}

// Style, loop type, start delay and the first-frame flag are not reset, so a reused component
// keeps what its last user set; callers that depend on them set them after the factory returns. A
// pass in progress also keeps its elapsed time until Play is called.
UIAnimation* UIAnimation::Prepare(UIAnimation* a, float duration, bool hasFrom) {
    a->duration = duration;
    a->useCurrentFrom = !hasFrom;
    a->destroyOnFinish = true;
    // A reused component may be in the middle of a pass made by another caller: this call retargets
    // it, so that pass's completion step must not run at the end of the new one. Callers add theirs.
    a->OnAnimationFinished = nullptr;
    return a;
}

// Each expansion defines both overloads for one property and relies on the factory and its Type
// enumerator having the same name. The overload without a start leaves fromValue alone, since Play
// reads it from the object.
#define UI_ANIMATION_RECT_FACTORY(NAME)                                                            \
    UIAnimation* UIAnimation::NAME(RectTransform& rect, float from, float to, float duration) {    \
        UIAnimation* a = GetOrAdd(rect.gameObject(), Type::NAME);                                  \
        a->fromValue = from;                                                                       \
        a->toValue = to;                                                                           \
        return Prepare(a, duration, true);                                                         \
    }                                                                                              \
    UIAnimation* UIAnimation::NAME(RectTransform& rect, float to, float duration) {                \
        UIAnimation* a = GetOrAdd(rect.gameObject(), Type::NAME);                                  \
        a->toValue = to;                                                                           \
        return Prepare(a, duration, false);                                                        \
    }

UI_ANIMATION_RECT_FACTORY(PositionX)
UI_ANIMATION_RECT_FACTORY(PositionY)
UI_ANIMATION_RECT_FACTORY(ScaleX)
UI_ANIMATION_RECT_FACTORY(ScaleY)
UI_ANIMATION_RECT_FACTORY(RotationZ)
UI_ANIMATION_RECT_FACTORY(Width)
UI_ANIMATION_RECT_FACTORY(Height)
#undef UI_ANIMATION_RECT_FACTORY

UIAnimation* UIAnimation::Alpha(GameObject& object, float from, float to, float duration) {
    UIAnimation* a = GetOrAdd(object, Type::Alpha);
    a->fromValue = from;
    a->toValue = to;
    return Prepare(a, duration, true);
}

UIAnimation* UIAnimation::Alpha(GameObject& object, float to, float duration) {
    UIAnimation* a = GetOrAdd(object, Type::Alpha);
    a->toValue = to;
    return Prepare(a, duration, false);
}

// The parameters spell out engine::Color because inside this class the plain name Color means the
// factory itself.
UIAnimation* UIAnimation::Color(engine::Graphic& target, engine::Color from, engine::Color to, float duration) {
    UIAnimation* a = GetOrAdd(target.gameObject(), Type::Color);
    a->fromColor = from;
    a->toColor = to;
    return Prepare(a, duration, true);
}

UIAnimation* UIAnimation::Color(engine::Graphic& target, engine::Color to, float duration) {
    UIAnimation* a = GetOrAdd(target.gameObject(), Type::Color);
    a->toColor = to;
    return Prepare(a, duration, false);
}

// ---- playing ---------------------------------------------------------------------------------------

bool UIAnimation::BindTarget() {
    // Looks up only the reference that the property needs. On failure it logs the reason and
    // returns false, and Play then returns before it reads or writes any value.
    GameObject& object = gameObject();
    const char* missing = nullptr;
    switch (type) {
        case Type::PositionX:
        case Type::PositionY:
        case Type::Width:
        case Type::Height:
            rectT = &transform();
            if (!rectT) missing = "it has no layout rectangle";
            break;
        case Type::Color:
            graphic = object.GetComponent<engine::Graphic>();
            if (!graphic) missing = "it has no UI graphic";
            break;
        case Type::Alpha:
            canvasGroup = object.GetComponent<engine::CanvasGroup>();
            if (!canvasGroup) {
                engine::CanvasGroup* added = object.AddComponent<engine::CanvasGroup>();
                if (added) {
                    // A group added only for the fade must not start swallowing touches.
                    added->SetBlocksRaycasts(false);
                    canvasGroup = added;
                    // Stays set for the life of the component: a later Play finds the added group
                    // through GetComponent, and Remove still knows that it has to take the group
                    // away.
                    canvasGroupAdded = true;
                }
            }
            if (!canvasGroup) missing = "it has no canvas group and none could be added";
            break;
        // Scale and rotation are read and written through transform() directly, so they have no
        // reference to fill.
        default:
            break;
    }
    if (missing) {
        engine::Log::Error("[UIAnimation] Cannot play {} animation on {}: {}.", EnumName(type), object.name(), missing);
        return false;
    }
    return true;
}

void UIAnimation::ReadCurrent() {
    RectTransform& t = transform();
    switch (type) {
        case Type::PositionX: fromValue = rectT->anchoredPosition().x; break;
        case Type::PositionY: fromValue = rectT->anchoredPosition().y; break;
        case Type::ScaleX: fromValue = t.localScale().x; break;
        case Type::ScaleY: fromValue = t.localScale().y; break;
        case Type::RotationZ: fromValue = t.localRotation(); break;
        case Type::Width: fromValue = rectT->sizeDelta().x; break;
        case Type::Height: fromValue = rectT->sizeDelta().y; break;
        case Type::Color: fromColor = graphic->color(); break;
        case Type::Alpha: fromValue = canvasGroup->alpha(); break;
    }
}

void UIAnimation::Play() {
    try {
        if (!BindTarget()) return;
        // The start must be read before the first value is written. The other way round, ApplyAt
        // would put the old fromValue on the object and ReadCurrent would read that back.
        if (useCurrentFrom) ReadCurrent();
        // Shows the start value at once, even when a delay follows. With a duration of zero the
        // end value appears instead, because Eased then returns the result for p = 1.
        if (startOnFirstFrame) ApplyAt(0.0f);
        if (startDelay > 0.0f) {
            // Routines run only on an active object: on an inactive one the wait begins when it is enabled.
            if (gameObject().activeInHierarchy()) StartRoutine(DelayedStart(startDelay));
            else delayedStartPending = true;
            return;
        }
        isPlaying = true;
        elapsedTime = 0.0f;
    } catch (const std::exception& e) {
        engine::Log::Error("[UIAnimation] Cannot play {} animation on {}: {}", EnumName(type), name(), e.what());
    }
}

// Play has already bound the target and read the start value before this wait, so a change made to
// the property during the delay is not picked up by useCurrentFrom. The delay is a copy, so
// editing startDelay meanwhile does not alter a wait in progress.
engine::Routine UIAnimation::DelayedStart(float delay) {
    co_await engine::WaitForSeconds(delay);
    isPlaying = true;
    elapsedTime = 0.0f;
}

void UIAnimation::Stop() { isPlaying = false; }

// The flag is cleared before the routine starts, so enabling the object again does not begin a
// second wait. The wait takes the whole startDelay, whatever time the object spent inactive.
void UIAnimation::OnEnable() {
    if (!delayedStartPending) return;
    delayedStartPending = false;
    StartRoutine(DelayedStart(startDelay));
}

void UIAnimation::Start() {
    if (playOnStart) Play();
}

void UIAnimation::Update() {
    if (!isPlaying) return;
    elapsedTime += engine::Time::deltaTime();
    // Eased caps the time at the duration, so the last write lands on the end of the easing
    // however long the frame was: at 0.9 of a 1 second pass, a frame of 0.25 gives 1.15, which is
    // written as p = 1.
    ApplyAt(elapsedTime);
    if (elapsedTime < duration) return;
    // Cleared before Play is called again, so that a next pass which is refused, or which first
    // has to wait for its delay, leaves Update idle.
    isPlaying = false;
    switch (loopType) {
        case LoopType::Repeat:
            // Play sets elapsedTime back to zero, so time beyond the end is not carried over: a
            // pass of 1 second that ended at 1.15 is followed by one starting at 0, not at 0.15.
            Play();
            return;
        case LoopType::Reverse:
            // The swapped values must be used as they are, so reading the current value is turned
            // off for good. A pass that read its start as 0 and ran to 10 goes back from 10 to 0,
            // then from 0 to 10 again.
            useCurrentFrom = false;
            std::swap(fromValue, toValue);
            std::swap(fromColor, toColor);
            Play();
            return;
        case LoopType::None:
            break;
    }
    // Removal comes before the callback, so a factory called inside the callback finds this
    // component marked in GetOrAdd and adds a new one instead of reusing it.
    if (destroyOnFinish) Remove();
    if (OnAnimationFinished) {
        // Kept alive through the call: the callback may start a new animation on this object.
        FinishedCallback finished = OnAnimationFinished;
        finished(gameObject());
    }
}

float UIAnimation::Eased(float time) const {
    // A zero duration counts as finished; this also avoids 0 / 0, which would give NaN and spread
    // it into the property.
    const float p = duration == 0.0f ? 1.0f : std::min(time, duration) / duration;
    switch (style) {
        case Style::Linear: return p;
        case Style::EaseIn: return Utilities::EaseIn(p);
        case Style::EaseOut: return Utilities::EaseOut(p);
        case Style::Custom: return animationCurve.Evaluate(p);
    }
    // Reached only when style holds a number outside the enumerators; it then plays as linear.
    return p;
}

float UIAnimation::ValueAt(float time) const { return fromValue + (toValue - fromValue) * Eased(time); }

engine::Color UIAnimation::ColorAt(float time) const {
    // Clamped, unlike ValueAt, so that each channel stays between the two end colours when a curve
    // leaves the range 0 to 1.
    const float t = std::clamp(Eased(time), 0.0f, 1.0f);
    return engine::Color(fromColor.r + (toColor.r - fromColor.r) * t, fromColor.g + (toColor.g - fromColor.g) * t,
                 fromColor.b + (toColor.b - fromColor.b) * t, fromColor.a + (toColor.a - fromColor.a) * t);
}

void UIAnimation::ApplyAt(float time) {
    try {
        RectTransform& t = transform();
        switch (type) {
            case Type::PositionX: {
                // The pair is read again on each write and only one half is replaced, so an x and
                // a y animation can run on one object without undoing each other. Scale and size
                // follow the same pattern.
                auto p = rectT->anchoredPosition();
                rectT->SetAnchoredPosition({ValueAt(time), p.y});
                break;
            }
            case Type::PositionY: {
                auto p = rectT->anchoredPosition();
                rectT->SetAnchoredPosition({p.x, ValueAt(time)});
                break;
            }
            case Type::ScaleX: t.SetLocalScale({ValueAt(time), t.localScale().y}); break;
            case Type::ScaleY: t.SetLocalScale({t.localScale().x, ValueAt(time)}); break;
            case Type::RotationZ: t.SetLocalRotation(ValueAt(time)); break;
            case Type::Width: {
                auto s = rectT->sizeDelta();
                rectT->SetSizeDelta({ValueAt(time), s.y});
                break;
            }
            case Type::Height: {
                auto s = rectT->sizeDelta();
                rectT->SetSizeDelta({s.x, ValueAt(time)});
                break;
            }
            case Type::Color: graphic->SetColor(ColorAt(time)); break;
            case Type::Alpha: canvasGroup->SetAlpha(ValueAt(time)); break;
        }
    } catch (const std::exception& e) {
        // The target went away mid-pass: stop quietly rather than fail every frame.
        isPlaying = false;
        engine::Log::Error("[UIAnimation] {} animation on {} stopped: {}", EnumName(type), name(), e.what());
    }
}

void UIAnimation::Remove() {
    isDestroyed = true;
    isPlaying = false;
    engine::Destroy(this);
    // A group the object had before the fade stays, with the last alpha written to it.
    if (canvasGroupAdded && canvasGroup) engine::Destroy(canvasGroup.Get());
}

// ---- group operations -----------------------------------------------------------------------------

void UIAnimation::PlayAllById(GameObject& object, std::string_view id) {
    for (UIAnimation* a : object.GetComponents<UIAnimation>()) {
        if (a->id == id) a->Play();
    }
}

void UIAnimation::StopAllById(GameObject& object, std::string_view id) {
    for (UIAnimation* a : object.GetComponents<UIAnimation>()) {
        // Like Stop, this does not cancel a delayed start that is still waiting.
        if (a->id == id) a->isPlaying = false;
    }
}

// Returns the first match and, unlike GetOrAdd, does not look at isDestroyed, so a component that
// finished in this frame may still be returned.
UIAnimation* UIAnimation::GetAnimation(GameObject& object, Type type) {
    for (UIAnimation* a : object.GetComponents<UIAnimation>()) {
        if (a->type == type) return a;
    }
    return nullptr;
}

std::vector<UIAnimation*> UIAnimation::GetAnimationsById(GameObject& object, std::string_view id) {
    std::vector<UIAnimation*> out;
    for (UIAnimation* a : object.GetComponents<UIAnimation>()) {
        if (a->id == id) out.push_back(a);
    }
    return out;
}

void UIAnimation::DestroyAllAnimations(GameObject& object) {
    // Remove does not run OnAnimationFinished, so code waiting for a completion step is not told.
    for (UIAnimation* a : object.GetComponents<UIAnimation>()) a->Remove();
}

// Both fades run between alpha 0 and 1 whatever alpha the text had, so it ends fully opaque. A
// duration of 0.4 gives two fades of 0.2 seconds.
void UIAnimation::SwapText(engine::Text& text, std::string newText, float duration) {
    const engine::Color c = text.color();
    UIAnimation* out = Color(text, engine::Color(c.r, c.g, c.b, 1.0f), engine::Color(c.r, c.g, c.b, 0.0f), duration * 0.5f);
    out->style = Style::EaseOut;
    // The step below runs frames later, when the text may be gone; the reference then yields null
    // and the swap is dropped.
    engine::Ref<engine::Text> ref(&text);
    // A second swap during the fade-out reuses the component, and Prepare clears this step, so
    // only the later text is shown.
    out->AddOnAnimationFinished([ref, c, newText = std::move(newText), duration](GameObject&) {
        engine::Text* t = ref.Get();
        if (!t) return;
        t->SetText(newText);
        // The fade-out component is already marked as destroyed here, so this adds a separate one
        // for the fade-in.
        UIAnimation* in = Color(*t, engine::Color(c.r, c.g, c.b, 0.0f), engine::Color(c.r, c.g, c.b, 1.0f), duration * 0.5f);
        in->style = Style::EaseOut;
        in->Play();
    });
    out->Play();
}
