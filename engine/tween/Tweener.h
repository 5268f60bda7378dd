// A tween of one value reached through a getter and a setter: the start value is read when the tween
// starts (after its delay) unless given with From, and every step writes start + change x eased progress.
// T needs a + (b - a) * t; types without those operators specialise TweenLerp.
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "engine/tween/Tween.h"

namespace engine {

template <class T>
struct TweenLerp {
    static T Lerp(const T& a, const T& b, float t) { return a + (b - a) * t; }
    static T Add(const T& a, const T& b) { return a + b; }
    static T Change(const T& from, const T& to) { return to - from; }
    static T Scale(const T& v, float k) { return v * k; }
};

template <class T>
class Tweener final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    Tweener(Getter getter, Setter setter, T end, float duration)
        : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

    // Start from `from` instead of reading the getter.
    Tweener& From(T from) {
        from_ = std::move(from);
        hasFrom_ = true;
        return *this;
    }
    // The end value is an offset from the start value.
    Tweener& SetRelative(bool relative = true) {
        relative_ = relative;
        return *this;
    }
    const T& startValue() const { return start_; }
    const T& endValue() const { return end_; }

protected:
    void Startup() override {
        start_ = hasFrom_ ? from_ : (getter_ ? getter_() : T{});
        if (relative_) end_ = TweenLerp<T>::Add(start_, end_);
        change_ = TweenLerp<T>::Change(start_, end_);
    }

    void Apply(float t, int loopIndex) override {
        if (!setter_) return;
        T base = start_;
        if (loopIndex > 0) base = TweenLerp<T>::Add(start_, TweenLerp<T>::Scale(change_, static_cast<float>(loopIndex)));
        setter_(TweenLerp<T>::Lerp(base, TweenLerp<T>::Add(base, change_), t));
    }

private:
    Getter getter_;
    Setter setter_;
    T end_;
    T from_{};
    T start_{};
    T change_{};
    bool hasFrom_ = false;
    bool relative_ = false;
};

}  // namespace engine
