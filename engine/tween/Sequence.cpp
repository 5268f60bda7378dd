#include "engine/tween/Sequence.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

Sequence::Sequence() : Tween(0.0f) { SetDefaultEase(Ease::Linear); }

Sequence::~Sequence() = default;

bool Sequence::Adopt(const std::shared_ptr<Tween>& tween) {
    if (!tween || tween.get() == this) return false;
    if (tween->IsNested() || tween->HasStarted() || !tween->IsActive()) {
        Log::Warning("A tween that is nested, started or killed cannot join a sequence");
        return false;
    }
    tween->owner_ = this;
    return true;
}

void Sequence::Place(float position, const std::shared_ptr<Tween>& tween) {
    if (!Adopt(tween)) return;
    items_.push_back(Item{position, tween, {}});
    lastPlaced_ = position;
    timeline_ = std::max(timeline_, position + tween->FullDuration());
    duration_ = timeline_;
}

Sequence& Sequence::Append(const std::shared_ptr<Tween>& tween) {
    Place(timeline_, tween);
    return *this;
}

Sequence& Sequence::Join(const std::shared_ptr<Tween>& tween) {
    Place(lastPlaced_, tween);
    return *this;
}

Sequence& Sequence::Insert(float atPosition, const std::shared_ptr<Tween>& tween) {
    Place(std::max(0.0f, atPosition), tween);
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (seconds > 0.0f) {
        timeline_ += seconds;
        duration_ = timeline_;
    }
    return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
    return InsertCallback(timeline_, std::move(fn));
}

Sequence& Sequence::InsertCallback(float atPosition, std::function<void()> fn) {
    const float at = std::max(0.0f, atPosition);
    items_.push_back(Item{at, nullptr, std::move(fn)});
    timeline_ = std::max(timeline_, at);
    duration_ = timeline_;
    return *this;
}

void Sequence::Apply(float t, int /*loopIndex*/) {
    const int loop = loops_ < 0 ? completedLoops_ : std::min(completedLoops_, loops_ - 1);
    if (lastLoop_ >= 0 && loop != lastLoop_ && loopType_ != LoopType::Yoyo) {
        // A new pass: finish the one that was left (callbacks it skipped included), rewind every
        // tween to its start from the last to the first, then play forward again.
        Step(timeline_);
        Step(0.0f);
        lastTime_ = -1.0f;
    }
    lastLoop_ = loop;
    Step(t * timeline_);
}

void Sequence::Step(float time) {
    const bool forward = time >= lastTime_;
    const float previous = lastTime_;
    lastTime_ = time;
    auto stepItem = [&](Item& item) {
        if (item.tween) {
            if (!item.tween->IsActive()) return;
            // Before its place a tween is left alone, except to bring it back to its start once.
            const bool reached = time >= item.position;
            if (reached || (item.tween->HasStarted() && item.tween->Elapsed() > 0.0f)) {
                item.tween->Goto(std::clamp(time - item.position, 0.0f, item.tween->FullDuration()));
            }
        } else if (forward && item.callback && previous < item.position && item.position <= time) {
            Invoke(item.callback);
        }
    };
    // Rewinding steps the items from the last to the first, so the earliest start value wins.
    if (forward) {
        for (std::size_t i = 0; i < items_.size() && IsActive(); ++i) stepItem(items_[i]);
    } else {
        for (std::size_t i = items_.size(); i-- > 0 && IsActive();) stepItem(items_[i]);
    }
}

void Sequence::Killed() {
    for (auto& item : items_) {
        if (!item.tween) continue;
        item.tween->killed_ = true;
        item.tween->FireKill();
    }
}

}  // namespace engine
