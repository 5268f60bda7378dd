// The game's own one-property tween: a component that animates one property of its object (anchored
// x or y, x or y scale, z rotation, width, height, colour or alpha) from a start to an end value,
// stepped once per frame, with four easing styles, three loop kinds, a start delay and a completion
// callback. Placed in the scene with its settings, or found-or-added and played by code through the
// static factories (one live component per property and object).
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/Color.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/Ref.h"
#include "engine/tween/AnimationCurve.h"

namespace engine {
class CanvasGroup;
class GameObject;
class Graphic;
class RectTransform;
class Text;
}  // namespace engine

class UIAnimation : public engine::Behaviour {
public:
    enum class Type { PositionX = 0, PositionY = 1, ScaleX = 2, ScaleY = 3, RotationZ = 4, Width = 5, Height = 6,
                      Color = 7, Alpha = 8 };
    enum class LoopType { None = 0, Repeat = 1, Reverse = 2 };
    enum class Style { Linear = 0, EaseIn = 1, EaseOut = 2, Custom = 3 };
    using FinishedCallback = std::function<void(engine::GameObject&)>;

    UIAnimation() = default;
    // A clone copies the authoring data only; targets, pass state and the callback are not copied.
    UIAnimation(const UIAnimation& other);

    // Authoring data.
    std::string id;
    Type type = Type::PositionX;
    LoopType loopType = LoopType::None;
    Style style = Style::Linear;
    float duration = 0.0f;
    float startDelay = 0.0f;
    bool startOnFirstFrame = false;
    bool useCurrentFrom = false;
    bool playOnStart = false;
    engine::AnimationCurve animationCurve;
    float elapsedTime = 0.0f;
    float fromValue = 0.0f;
    float toValue = 0.0f;
    engine::Color fromColor{1.0f, 1.0f, 1.0f, 1.0f};
    engine::Color toColor{1.0f, 1.0f, 1.0f, 1.0f};
    // Run-time state.
    bool isPlaying = false;
    bool destroyOnFinish = false;
    bool isDestroyed = false;
    engine::Ref<engine::RectTransform> rectT;
    engine::Ref<engine::Graphic> graphic;
    engine::Ref<engine::CanvasGroup> canvasGroup;
    bool canvasGroupAdded = false;
    // Runs with the object when a non-looping pass ends.
    FinishedCallback OnAnimationFinished;
    // Adds a step after whatever OnAnimationFinished already runs.
    void AddOnAnimationFinished(FinishedCallback step);

    // Factories: find (or add) the component of the property on the object, write the duration, the end
    // value and the start value where given (useCurrentFrom is set when it is not), set destroyOnFinish,
    // clear a callback left from an earlier pass, and return the component unplayed.
    static UIAnimation* PositionX(engine::RectTransform& rect, float from, float to, float duration);
    static UIAnimation* PositionX(engine::RectTransform& rect, float to, float duration);
    static UIAnimation* PositionY(engine::RectTransform& rect, float from, float to, float duration);
    static UIAnimation* PositionY(engine::RectTransform& rect, float to, float duration);
    static UIAnimation* ScaleX(engine::RectTransform& rect, float from, float to, float duration);
    static UIAnimation* ScaleX(engine::RectTransform& rect, float to, float duration);
    static UIAnimation* ScaleY(engine::RectTransform& rect, float from, float to, float duration);
    static UIAnimation* ScaleY(engine::RectTransform& rect, float to, float duration);
    static UIAnimation* RotationZ(engine::RectTransform& rect, float from, float to, float duration);
    static UIAnimation* RotationZ(engine::RectTransform& rect, float to, float duration);
    static UIAnimation* Width(engine::RectTransform& rect, float from, float to, float duration);
    static UIAnimation* Width(engine::RectTransform& rect, float to, float duration);
    static UIAnimation* Height(engine::RectTransform& rect, float from, float to, float duration);
    static UIAnimation* Height(engine::RectTransform& rect, float to, float duration);
    static UIAnimation* Alpha(engine::GameObject& object, float from, float to, float duration);
    static UIAnimation* Alpha(engine::GameObject& object, float to, float duration);
    static UIAnimation* Color(engine::Graphic& target, engine::Color from, engine::Color to, float duration);
    static UIAnimation* Color(engine::Graphic& target, engine::Color to, float duration);

    void Play();
    // Halts the pass where it is; a pending delayed start still starts when its wait ends.
    void Stop();
    bool IsPlaying() const { return isPlaying; }

    // Over all components of one object.
    static void PlayAllById(engine::GameObject& object, std::string_view id);
    static void StopAllById(engine::GameObject& object, std::string_view id);
    static UIAnimation* GetAnimation(engine::GameObject& object, Type type);
    static std::vector<UIAnimation*> GetAnimationsById(engine::GameObject& object, std::string_view id);
    static void DestroyAllAnimations(engine::GameObject& object);

    // Cross-fades a text to `newText`: out over half the duration, swap, in over the other half.
    static void SwapText(engine::Text& text, std::string newText, float duration);

    // The value written at `time` seconds into a pass (colour types: see ColorAt).
    float ValueAt(float time) const;
    engine::Color ColorAt(float time) const;

protected:
    void OnEnable() override;
    void Start() override;
    void Update() override;

private:
    static UIAnimation* GetOrAdd(engine::GameObject& object, Type type);
    static UIAnimation* Prepare(UIAnimation* animation, float duration, bool hasFrom);
    float Eased(float time) const;
    bool BindTarget();
    void ReadCurrent();
    void ApplyAt(float time);
    void Remove();
    engine::Routine DelayedStart(float delay);

    // A delayed pass asked for while the object was inactive; its wait starts when it is enabled.
    bool delayedStartPending = false;
};

// Enumerator names, as the error texts print them.
std::string_view EnumName(UIAnimation::Type type);
