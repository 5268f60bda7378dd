#include "engine/tween/Tweens.h"

namespace engine {

std::shared_ptr<Tween> Tweens::DelayedCall(float delay, std::function<void()> fn) {
    auto sequence = NewSequence();
    sequence->AppendInterval(delay).AppendCallback(std::move(fn));
    return sequence;
}

}  // namespace engine
