// Factories of the tweening engine: every function makes a tween, makes it active (it starts at the
// next engine step, reading its start value then) and returns it for further settings. The ease is
// Tween::DefaultEase (OutQuad) unless set; shake and punch default to Linear.
#pragma once

#include <functional>
#include <memory>

#include "engine/tween/Sequence.h"
#include "engine/tween/TweenEngine.h"
#include "engine/tween/Tweener.h"

namespace engine {

class Tweens {
public:
    // A tween of any value through a getter and a setter (float, vectors, colours).
    template <class T, class Getter, class Setter>
    static std::shared_ptr<Tweener<T>> To(Getter getter, Setter setter, T endValue, float duration) {
        auto tween = std::make_shared<Tweener<T>>(std::function<T()>(std::move(getter)),
                                                  std::function<void(const T&)>(std::move(setter)), endValue,
                                                  duration);
        TweenEngine::Add(tween);
        return tween;
    }

    // An empty sequence, active at once.
    static std::shared_ptr<Sequence> NewSequence() {
        auto sequence = std::make_shared<Sequence>();
        TweenEngine::Add(sequence);
        return sequence;
    }

    // A tween that only waits `delay` seconds and then calls `fn`.
    static std::shared_ptr<Tween> DelayedCall(float delay, std::function<void()> fn);
};

}  // namespace engine
