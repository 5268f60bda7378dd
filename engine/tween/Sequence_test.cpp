/*
 * Drives sequences with fixed frame steps and compares values, callback order and kills with the
 * timeline. Nested tweens are linear, so an expected value is a plain fraction of the elapsed
 * time. They write to fixture floats by reference, and TearDown kills what is left before those
 * floats go away.
 */
#include "engine/tween/Sequence.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/tween/Tweens.h"

namespace engine {
namespace {

class SequenceTest : public ::testing::Test {
protected:
    void TearDown() override { TweenEngine::KillAll(); }
    static void Frame(float dt) { TweenEngine::Update(dt, dt); }
    std::shared_ptr<Tween> Linear(float& v, float end, float duration) {
        auto t = Tweens::To([&v] { return v; }, [&v](float x) { v = x; }, end, duration);
        t->SetEase(Ease::Linear);
        return t;
    }
    float a = 0.0f, b = 0.0f, c = 0.0f;
};

TEST_F(SequenceTest, AppendJoinInsertIntervalAndCallbacksOnTheTimeline) {
    std::vector<std::string> log;
    auto s = Tweens::NewSequence();
    s->Append(Linear(a, 1.0f, 1.0f))          // a: 0..1
        .Join(Linear(b, 2.0f, 2.0f))          // b: 0..2 (starts with a)
        .AppendInterval(0.5f)                 // 2..2.5 empty
        .AppendCallback([&] { log.push_back("after interval"); })
        .Append(Linear(c, 1.0f, 1.0f))        // c: 2.5..3.5
        .InsertCallback(0.5f, [&] { log.push_back("half"); });
    s->OnComplete([&] { log.push_back("complete"); });
    EXPECT_FLOAT_EQ(s->TimelineDuration(), 3.5f);
    EXPECT_EQ(TweenEngine::ActiveCount(), 1);  // the nested tweens belong to the sequence

    struct Step { float dt; float a, b, c; std::size_t logSize; };
    // Time runs 0.5, 1.5, 2.25, 3.0, 4.0. The callback at 2.5 falls between the third and fourth
    // steps and so fires in the fourth; the last step passes 3.5 and logs the completion.
    const Step steps[] = {
        {0.5f, 0.5f, 0.5f, 0.0f, 1},
        {1.0f, 1.0f, 1.5f, 0.0f, 1},
        {0.75f, 1.0f, 2.0f, 0.0f, 1},   // 2.25: in the interval
        {0.75f, 1.0f, 2.0f, 0.5f, 2},   // 3.0
        {1.0f, 1.0f, 2.0f, 1.0f, 3},    // past the end
    };
    for (const auto& st : steps) {
        Frame(st.dt);
        EXPECT_FLOAT_EQ(a, st.a);
        EXPECT_FLOAT_EQ(b, st.b);
        EXPECT_FLOAT_EQ(c, st.c);
        EXPECT_EQ(log.size(), st.logSize);
    }
    EXPECT_EQ(log, (std::vector<std::string>{"half", "after interval", "complete"}));
    EXPECT_FALSE(s->IsActive());
}

TEST_F(SequenceTest, KillingTheSequenceKillsItsTweensAndCompletingRunsThemToTheEnd) {
    int nestedKills = 0;
    auto s = Tweens::NewSequence();
    auto first = Linear(a, 1.0f, 1.0f);
    first->OnKill([&] { ++nestedKills; });
    s->Append(first).Append(Linear(b, 1.0f, 1.0f)).AppendCallback([&] { c = 7.0f; });
    Frame(0.5f);
    // Completing jumps to 2.0, which steps both tweens to their ends and fires the callback placed
    // there; the nested OnKill follows from the sequence's own death.
    s->Kill(true);
    EXPECT_FLOAT_EQ(a, 1.0f);
    EXPECT_FLOAT_EQ(b, 1.0f);
    EXPECT_FLOAT_EQ(c, 7.0f);
    EXPECT_EQ(nestedKills, 1);
    EXPECT_FALSE(first->IsActive());
}

TEST_F(SequenceTest, RestartLoopsReplayTheTimelineAndItsCallbacks) {
    int calls = 0;
    auto s = Tweens::NewSequence();
    // Two legs of one value: the second starts where the first ended.
    s->Append(Linear(a, 10.0f, 1.0f)).Append(Linear(a, 20.0f, 1.0f)).AppendCallback([&] { ++calls; }).SetLoops(3);
    Frame(0.5f);
    EXPECT_FLOAT_EQ(a, 5.0f);
    Frame(1.0f);
    EXPECT_FLOAT_EQ(a, 15.0f);
    // The step from 1.5 to 2.5 first finishes the pass at 2.0, which fires the callback, then
    // rewinds the second leg to 10 and the first to 0 before playing to 0.5.
    Frame(1.0f);  // 2.5: the second pass, half way through its first leg
    EXPECT_FLOAT_EQ(a, 5.0f);
    EXPECT_EQ(calls, 1);
    // Finishing the second pass and playing the last one to its end add one call each.
    Frame(10.0f);
    EXPECT_FLOAT_EQ(a, 20.0f);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(s->IsActive());
}

}  // namespace
}  // namespace engine
