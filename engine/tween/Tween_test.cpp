/*
 * Tests tween timing, loops, callbacks, kills and links by feeding hand-picked frame times to the
 * engine's update instead of using a clock. Most cases tween the fixture's single float and
 * compare it after each frame. The list of tweens outlives a test, so it is emptied between tests
 * and between the passes of a loop.
 */
#include "engine/tween/Tween.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/Tweens.h"

namespace engine {
namespace {

class TweenTest : public ::testing::Test {
protected:
    // The setters made by ValueTo capture the fixture, so no tween may stay listed after the
    // fixture is gone.
    void TearDown() override { TweenEngine::KillAll(); }
    // One frame of `dt` seconds (scaled and unscaled alike unless told).
    static void Frame(float dt, float unscaled = -1.0f) { TweenEngine::Update(dt, unscaled < 0 ? dt : unscaled); }
    std::shared_ptr<Tweener<float>> ValueTo(float end, float duration) {
        return Tweens::To([this] { return value; }, [this](float v) { value = v; }, end, duration);
    }
    float value = 0.0f;
};

TEST_F(TweenTest, DefaultEaseIsOutQuadAndTheStartIsReadAfterTheDelay) {
    auto t = ValueTo(10.0f, 1.0f);
    t->SetDelay(0.5f);
    EXPECT_EQ(t->ease(), Ease::OutQuad);
    Frame(0.25f);
    value = 2.0f;  // changed during the delay: the tween starts from here
    // The delay ends exactly here: the start is read as 2 and written back at progress 0.
    Frame(0.25f);
    EXPECT_FLOAT_EQ(value, 2.0f);
    Frame(0.5f);
    // Halfway, OutQuad gives 1 - 0.5 * 0.5 = 0.75, so the value is 2 + 8 * 0.75 = 8.
    EXPECT_FLOAT_EQ(value, 2.0f + 8.0f * 0.75f);
    Frame(0.5f);
    EXPECT_FLOAT_EQ(value, 10.0f);
    // Auto-kill ran in the sweep that closes the same frame.
    EXPECT_FALSE(t->IsActive());
    EXPECT_EQ(TweenEngine::ActiveCount(), 0);
}

// The sample at 1 s shows that an inner loop boundary belongs to the next loop: Restart is back at
// 0, while Incremental starts from 0 + 1 * 1 = 1. The end of the last loop stays with that loop,
// and the fifth sample shows that a finished tween no longer writes.
TEST_F(TweenTest, LoopKinds) {
    struct Case { const char* name; int loops; LoopType type; std::vector<float> expected; };
    // Linear 0 -> 1 over 1 s, sampled every 0.5 s.
    const Case cases[] = {
        {"restart", 2, LoopType::Restart, {0.5f, 0.0f, 0.5f, 1.0f, 1.0f}},
        {"yoyo", 2, LoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f, 0.0f}},
        {"incremental", 2, LoopType::Incremental, {0.5f, 1.0f, 1.5f, 2.0f, 2.0f}},
        {"forever", -1, LoopType::Restart, {0.5f, 0.0f, 0.5f, 0.0f, 0.5f}},
    };
    for (const auto& c : cases) {
        value = 0.0f;
        auto t = ValueTo(1.0f, 1.0f);
        t->SetEase(Ease::Linear).SetLoops(c.loops, c.type);
        std::vector<float> seen;
        for (std::size_t i = 0; i < c.expected.size(); ++i) {
            Frame(0.5f);
            seen.push_back(value);
        }
        // Exact comparison works because multiples of 0.5 have no rounding error in binary floats.
        EXPECT_EQ(seen, c.expected) << c.name;
        EXPECT_EQ(t->IsActive(), c.loops < 0) << c.name;
        // The endless tween would otherwise keep writing to `value` during later cases.
        TweenEngine::KillAll();
    }
}

TEST_F(TweenTest, CallbacksInOrderAndZeroDurationAppliesInTheFirstStep) {
    std::vector<std::string> calls;
    auto t = ValueTo(5.0f, 0.0f);
    t->OnStart([&] { calls.push_back("start"); })
        .OnUpdate([&] { calls.push_back("update"); })
        .OnComplete([&] { calls.push_back("complete"); })
        .OnKill([&] { calls.push_back("kill"); });
    // Even a step of zero seconds completes a tween without duration; "kill" comes last because
    // the closing sweep fires it.
    Frame(0.0f);
    EXPECT_FLOAT_EQ(value, 5.0f);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "update", "complete", "kill"}));
}

TEST_F(TweenTest, KillByTargetWithAndWithoutCompleting) {
    int target = 0;
    for (bool complete : {false, true}) {
        value = 0.0f;
        int completed = 0, killed = 0;
        auto t = ValueTo(10.0f, 1.0f);
        t->SetTarget(&target).SetEase(Ease::Linear).OnComplete([&] { ++completed; }).OnKill([&] { ++killed; });
        auto other = ValueTo(10.0f, 1.0f);  // no target: survives
        Frame(0.5f);
        EXPECT_TRUE(TweenEngine::IsTweening(&target));
        EXPECT_EQ(TweenEngine::Kill(&target, complete), 1);
        EXPECT_FALSE(TweenEngine::IsTweening(&target));
        EXPECT_FALSE(t->IsActive());
        EXPECT_EQ(completed, complete ? 1 : 0);
        EXPECT_EQ(killed, 1);
        EXPECT_TRUE(other->IsActive());
        // A further frame must not fire OnKill a second time.
        Frame(0.1f);
        EXPECT_EQ(killed, 1);
        TweenEngine::KillAll();
    }
}

// The shared flag stands in for a component's life. The second frame must find the link false
// before it calls the setter, so the write count stays at 1.
TEST_F(TweenTest, ALinkedTweenDiesWithItsTargetWithoutTouchingIt) {
    auto alive = std::make_shared<bool>(true);
    int writes = 0;
    bool killed = false;
    auto t = Tweens::To([] { return 0.0f; }, [&, alive](float) { ASSERT_TRUE(*alive); ++writes; }, 1.0f, 1.0f);
    t->SetLink([alive] { return *alive; }).OnKill([&] { killed = true; });
    Frame(0.1f);
    EXPECT_EQ(writes, 1);
    *alive = false;
    Frame(0.1f);
    EXPECT_EQ(writes, 1);
    EXPECT_TRUE(killed);
    EXPECT_FALSE(t->IsActive());
}

TEST_F(TweenTest, ScaledAndUnscaledTime) {
    float unscaled = 0.0f;
    auto a = ValueTo(1.0f, 1.0f);
    a->SetEase(Ease::Linear);
    auto b = Tweens::To([&] { return unscaled; }, [&](float v) { unscaled = v; }, 1.0f, 1.0f);
    b->SetEase(Ease::Linear).SetUpdate(true);
    // Only `b`, switched to unscaled time, advances: 0.5 s of 1 s gives 0.5.
    Frame(0.0f, 0.5f);  // time scale 0
    EXPECT_FLOAT_EQ(value, 0.0f);
    EXPECT_FLOAT_EQ(unscaled, 0.5f);
}

TEST_F(TweenTest, CurveEaseMayOvershoot) {
    auto t = ValueTo(10.0f, 1.0f);
    t->SetEase(AnimationCurve({{0.0f, 0.0f, 0.0f, 0.0f}, {0.5f, 1.5f, 0.0f, 0.0f}, {1.0f, 1.0f, 0.0f, 0.0f}}));
    Frame(0.5f);
    // The curve is 1.5 at half time and is not clamped to 1, so the value is 0 + 10 * 1.5 = 15.
    EXPECT_FLOAT_EQ(value, 15.0f);
    Frame(0.5f);
    EXPECT_FLOAT_EQ(value, 10.0f);
}

}  // namespace
}  // namespace engine
