/*
 * Checks when a coroutine started on a component resumes and what ends it early. The routines are
 * free functions that take the component as a pointer and push words to its trace, so a test can
 * read the order of resumption from that vector. On an active owner a routine runs up to its first
 * wait inside StartCoroutine. The test then drives frames by hand with Step, StepFrames or
 * StepSeconds and compares the trace or a counter. The handles that StartCoroutine returns serve
 * to query, stop or await a sequence.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/support/EngineTest.h"

using namespace engine;
using testing_support::EngineTest;

namespace {

struct Owner : Component {
    std::vector<std::string> trace;
    bool journalUpdates = false;
    void Update() override {
        if (journalUpdates) trace.push_back("Update");
    }
    void LateUpdate() override {
        if (journalUpdates) trace.push_back("LateUpdate");
    }
};

class Sequences : public EngineTest {
protected:
    Owner* MakeOwner(const std::string& name = "owner") { return GameObject::Create(name)->AddComponent<Owner>(); }
};

Routine FrameThenEnd(Owner* o) {
    o->trace.push_back("begin");
    co_await NextFrame{};
    o->trace.push_back("next frame");
    co_await WaitForEndOfFrame{};
    o->trace.push_back("end of frame");
}

TEST_F(Sequences, RunsToItsFirstWaitThenResumesAfterUpdatesAndAtTheEndOfTheFrame) {
    Owner* o = MakeOwner();
    Step();
    // Journalling is switched on only after the frame above, so that frame's updates stay out of
    // the trace and the comparison below covers exactly one frame.
    o->journalUpdates = true;
    auto h = o->StartCoroutine(FrameThenEnd(o));
    EXPECT_EQ(o->trace, std::vector<std::string>{"begin"});
    EXPECT_TRUE(h.running());
    Step();
    // A single frame satisfies both waits: NextFrame resumes between Update and LateUpdate, and
    // the end-of-frame wait reached there is met before the same Step returns.
    EXPECT_EQ(o->trace, (std::vector<std::string>{"begin", "Update", "next frame", "LateUpdate", "end of frame"}));
    EXPECT_FALSE(h.running());
}

Routine WaitGame(Owner* o, float s) {
    co_await WaitForSeconds{s};
    o->trace.push_back("game");
}
Routine WaitReal(Owner* o, float s) {
    co_await WaitForSecondsRealtime{s};
    o->trace.push_back("real");
}

TEST_F(Sequences, GameSecondsStretchWithTheTimeScaleRealSecondsDoNot) {
    Owner* o = MakeOwner();
    Time::SetTimeScale(0.25f);
    o->StartCoroutine(WaitGame(o, 0.5f));
    o->StartCoroutine(WaitReal(o, 0.5f));
    // At scale 0.25 these 0.5 real seconds are only 0.125 game seconds, so just the realtime wait
    // is over.
    world().StepSeconds(0.5f, 0.125f);
    EXPECT_EQ(o->trace, std::vector<std::string>{"real"});
    // Brings the unscaled total to 1.875 s, or 0.46875 game seconds, one frame short of the 0.5
    // wait. The values are exact binary fractions, so rounding does not blur that boundary.
    world().StepSeconds(1.375f, 0.125f);
    EXPECT_EQ(o->trace, std::vector<std::string>{"real"});
    Step(0.125f);  // 2 s unscaled = 0.5 game seconds
    EXPECT_EQ(o->trace, (std::vector<std::string>{"real", "game"}));
}

TEST_F(Sequences, ZeroSecondsResumesNextFrame) {
    Owner* o = MakeOwner();
    o->StartCoroutine(WaitGame(o, 0.0f));
    // A zero wait still suspends the routine instead of falling through, so nothing is recorded
    // inside StartCoroutine.
    EXPECT_TRUE(o->trace.empty());
    Step();
    EXPECT_EQ(o->trace.size(), 1u);
}

Routine UntilFlag(Owner* o, bool* flag, int* polls) {
    // The lambda copies the two pointers, not the values behind them, so the test can change the
    // flag later but must keep both variables alive while the routine polls.
    co_await WaitUntil{[=] {
        ++*polls;
        return *flag;
    }};
    o->trace.push_back("flag");
}

TEST_F(Sequences, WaitUntilPollsOncePerFrame) {
    Owner* o = MakeOwner();
    bool flag = false;
    int polls = 0;
    o->StartCoroutine(UntilFlag(o, &flag, &polls));
    StepFrames(3);
    // Three polls in three frames also show that StartCoroutine did not evaluate the condition
    // itself.
    EXPECT_EQ(polls, 3);
    flag = true;
    Step();
    EXPECT_EQ(o->trace, std::vector<std::string>{"flag"});
    Step();
    // The fourth poll saw the flag set; the count stays at 4 because a satisfied condition is not
    // evaluated again.
    EXPECT_EQ(polls, 4);
}

Routine Child(Owner* o) {
    o->trace.push_back("child start");
    co_await WaitForSeconds{0.25f};
    o->trace.push_back("child end");
}
Routine Parent(Owner* o) {
    // Awaiting a Routine runs it at once up to its own first wait, which is why "child start" is
    // recorded before StartCoroutine returns.
    co_await Child(o);
    o->trace.push_back("parent after child");
}
Routine WaitOnHandle(Owner* o, CoroutineHandle h) {
    co_await h;
    o->trace.push_back("after handle");
}
Routine Steps(Owner* o) {
    co_await WaitForFixedUpdate{};
    o->trace.push_back(Time::inFixedTimeStep() ? "in step" : "after step");
}

TEST_F(Sequences, NestedRoutinesHandlesAndPhysicsSteps) {
    Owner* o = MakeOwner();
    o->StartCoroutine(Parent(o));
    Owner* other = MakeOwner("other");
    // This routine writes to the trace of the other owner, so its "game" entry does not appear in
    // the comparisons on o.
    auto longer = other->StartCoroutine(WaitGame(other, 0.5f));
    o->StartCoroutine(WaitOnHandle(o, longer));
    EXPECT_EQ(o->trace, std::vector<std::string>{"child start"});
    world().StepSeconds(0.25f, 0.125f);
    // The parent continues in the same frame in which the child ends; no extra frame is spent
    // between them.
    EXPECT_EQ(o->trace, (std::vector<std::string>{"child start", "child end", "parent after child"}));
    world().StepSeconds(0.25f, 0.125f);
    EXPECT_EQ(o->trace.back(), "after handle");

    o->trace.clear();
    o->StartCoroutine(Steps(o));
    // A frame of 0.01 s holds no physics step here, so the wait goes on. The longer frame after it
    // does, and the routine resumes once stepping is over, when inFixedTimeStep() is false again.
    Step(0.01f);
    EXPECT_TRUE(o->trace.empty());
    Step(0.02f);
    EXPECT_EQ(o->trace, std::vector<std::string>{"after step"});
}

Routine Ticker(Owner* o, int* ticks) {
    while (true) {
        co_await NextFrame{};
        ++*ticks;
    }
}

TEST_F(Sequences, StoppingAWaiterLeavesTheAwaitedSequenceRunning) {
    Owner* waiter = MakeOwner("waiter");
    Owner* worker = MakeOwner("worker");
    auto work = worker->StartCoroutine(WaitGame(worker, 0.25f));
    waiter->StartCoroutine(WaitOnHandle(waiter, work));
    // Only the sequence that waits belongs to this object. The awaited one belongs to the worker
    // and must still reach its end.
    Object::Destroy(waiter->gameObject());
    world().StepSeconds(0.5f);
    EXPECT_EQ(worker->trace, std::vector<std::string>{"game"});
}

TEST_F(Sequences, StopOneStopAllAndStoppingAFinishedOneDoesNothing) {
    Owner* o = MakeOwner();
    int a = 0, b = 0;
    auto ha = o->StartCoroutine(Ticker(o, &a));
    auto hb = o->StartCoroutine(Ticker(o, &b));
    Step();
    o->StopCoroutine(ha);
    StepFrames(2);
    // Both tickers counted once before the stop; b then gets two more frames, 1 + 2 = 3, while a
    // stays at 1.
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 3);
    EXPECT_FALSE(ha.running());
    // The handle already refers to a stopped sequence, and both ways of stopping it again must
    // leave b's ticker alone.
    o->StopCoroutine(ha);
    ha.Stop();
    o->StopAllCoroutines();
    Step();
    EXPECT_EQ(b, 3);
    EXPECT_EQ(engine().runningCoroutines(), 0u);
}

TEST_F(Sequences, StoppingTheParentStopsTheNestedOne) {
    Owner* o = MakeOwner();
    auto h = o->StartCoroutine(Parent(o));
    // The parent is suspended inside Child at this point, so neither routine may add a line,
    // although 0.5 s is longer than the child's wait.
    h.Stop();
    world().StepSeconds(0.5f);
    EXPECT_EQ(o->trace, std::vector<std::string>{"child start"});
}

TEST_F(Sequences, OwnerDestroyedEndsItsSequences) {
    Owner* o = MakeOwner();
    int ticks = 0;
    auto h = o->StartCoroutine(Ticker(o, &ticks));
    Object::Destroy(o->gameObject());
    StepFrames(3);
    EXPECT_EQ(ticks, 1);  // the frame of the destroy still ran it
    EXPECT_FALSE(h.running());
}

TEST_F(Sequences, StartingOnAnInactiveOwnerDoesNothing) {
    Owner* o = MakeOwner();
    o->gameObject()->SetActive(false);
    int ticks = 0;
    auto h = o->StartCoroutine(Ticker(o, &ticks));
    EXPECT_FALSE(h.valid());
    EXPECT_EQ(log().Count(LogType::Warning, "is inactive"), 1);
    // Activating the owner afterwards does not bring the routine to life: a refused start is
    // dropped, not queued.
    o->gameObject()->SetActive(true);
    StepFrames(2);
    EXPECT_EQ(ticks, 0);
}

Routine Throws(Owner* o) {
    co_await NextFrame{};
    throw std::logic_error("sequence went wrong");
}

TEST_F(Sequences, ExceptionEndsOnlyThatSequence) {
    Owner* o = MakeOwner();
    int ticks = 0;
    auto bad = o->StartCoroutine(Throws(o));
    o->StartCoroutine(Ticker(o, &ticks));
    StepFrames(3);
    EXPECT_FALSE(bad.running());
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(log().Count(LogType::Exception, "std::logic_error: sequence went wrong"), 1);
}

Routine StopsItself(Owner* o, int* after) {
    co_await NextFrame{};
    // The routine is stopped while it is itself running, so this call returns and the body carries
    // on to the next co_await, where it ends. The increment after that wait is not reached.
    o->StopAllCoroutines();
    co_await NextFrame{};
    ++*after;
}

TEST_F(Sequences, StoppingFromInsideEndsAtTheNextWait) {
    Owner* o = MakeOwner();
    int after = 0;
    auto h = o->StartCoroutine(StopsItself(o, &after));
    StepFrames(3);
    EXPECT_EQ(after, 0);
    EXPECT_FALSE(h.running());
}

}  // namespace
