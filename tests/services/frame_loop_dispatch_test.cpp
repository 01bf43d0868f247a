/*
 * Checks how callbacks posted from any thread are run by the frame loop. Each test queues work
 * through an inbox or RunOnFrameLoop and then steps the engine, since only a step runs what was
 * queued.
 */
#include <stdexcept>
#include <thread>

#include "services/FrameLoopDispatch.h"
#include "tests/support/EngineTest.h"

namespace {

using testing_support::EngineTest;

class FrameLoopDispatchTest : public EngineTest {};

TEST_F(FrameLoopDispatchTest, WorkerPostsRunOnTheLoopThreadInOrderAtTheNextFrame) {
    auto inbox = services::CurrentInbox();
    std::vector<int> order;
    std::thread::id ranOn;
    std::thread worker([&] {
        for (int i = 0; i < 3; ++i)
            inbox->Post([&, i] {
                order.push_back(i);
                ranOn = std::this_thread::get_id();
            });
    });
    // After the join all three posts are queued, so the empty list cannot be a matter of timing.
    worker.join();
    EXPECT_TRUE(order.empty()) << "nothing runs inside the posting call or between frames";
    Step();
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

TEST_F(FrameLoopDispatchTest, DelayedPostsWaitForUnscaledTimeAndPostsFromCallbacksWaitAFrame) {
    int delayed = 0, chained = 0;
    engine::Time::SetTimeScale(0.0f);  // unscaled time still runs
    services::RunOnFrameLoop([&] { ++delayed; }, 1.0);
    services::RunOnFrameLoop([&] { services::RunOnFrameLoop([&] { ++chained; }); });
    Step(0.25f);
    EXPECT_EQ(chained, 0) << "posted while draining: waits for the next frame";
    Step(0.25f);
    EXPECT_EQ(chained, 1);
    Step(0.25f);
    EXPECT_EQ(delayed, 0);
    // The fourth step brings the total to 1.0. Quarters are exact in binary, so the sum reaches
    // the delay without rounding error.
    Step(0.25f);
    EXPECT_EQ(delayed, 1);
}

TEST_F(FrameLoopDispatchTest, AThrowingCallbackIsLoggedAndTheRestStillRun) {
    bool second = false;
    services::RunOnFrameLoop([] { throw std::runtime_error("boom"); });
    services::RunOnFrameLoop([&] { second = true; });
    Step();
    EXPECT_TRUE(second);
    // The exception stops at the loop and ends up in the log.
    EXPECT_EQ(log().Count(engine::LogType::Exception, "boom"), 1);
}

}  // namespace
