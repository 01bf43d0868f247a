/*
 * Checks how fed input events turn into per-frame state. A test queues events through InputFeed,
 * calls Step() to start a frame and reads the result back through Input, so nothing fed is visible
 * before the next Step(). Order matters: events are taken as they were fed, and a second change to
 * the same key or button waits for a later frame, so that a short press is not lost.
 */
#include "engine/input/Input.h"
#include "tests/support/EngineTest.h"

using namespace engine;

class InputTest : public testing_support::EngineTest {};

TEST_F(InputTest, FedEventsShowFromTheNextFrameWithPressedThisFrame) {
    InputFeed::KeyDown(KeyCode::R);
    EXPECT_FALSE(Input::GetKey(KeyCode::R)) << "nothing before the frame starts";
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::R));
    EXPECT_TRUE(Input::GetKey(KeyCode::R));
    Step();
    EXPECT_FALSE(Input::GetKeyDown(KeyCode::R)) << "pressed only in its first frame";
    EXPECT_TRUE(Input::GetKey(KeyCode::R));
    // A press and release fed between two frames are seen over two frames.
    InputFeed::KeyDown(KeyCode::Escape);
    InputFeed::KeyUp(KeyCode::Escape);
    Step();
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::Escape));
    Step();
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::Escape));
    EXPECT_FALSE(Input::GetKey(KeyCode::Escape));
}

TEST_F(InputTest, MouseCountsAsOneTouchAndTouchesAreNotDeliveredTwice) {
    InputFeed::MouseMove({10, 20});
    Step();
    EXPECT_EQ(Input::touchCount(), 0) << "a hovering mouse is not a touch";
    EXPECT_EQ(Input::mousePosition(), Vector2(10, 20));
    InputFeed::MouseButton(0, true);
    Step();
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).fingerId, Input::MOUSE_FINGER_ID);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    InputFeed::MouseMove({15, 20});
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    // The delta is measured from the previous frame: 15 - 10 = 5 along x.
    EXPECT_EQ(Input::GetTouch(0).deltaPosition, Vector2(5, 0));
    InputFeed::MouseButton(0, false);
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Ended);
    Step();
    EXPECT_EQ(Input::touchCount(), 0);

    InputFeed::TouchDown(3, {100, 100});
    InputFeed::MouseButton(0, true);  // the same finger echoed as a mouse press
    InputFeed::TouchDown(4, {200, 100});
    Step();
    EXPECT_EQ(Input::touchCount(), 2);
    // While fingers are down the mouse echo is dropped, so the count above is 2 and not 3.
    EXPECT_FALSE(Input::GetMouseButton(0));
    InputFeed::TouchMove(3, {110, 100});
    InputFeed::TouchUp(4, {200, 100});
    Step();
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_EQ(Input::GetTouch(1).phase, TouchPhase::Ended);
    // Finger 4 was lifted after finger 3 moved, so its position was fed last and wins over {110,
    // 100}.
    EXPECT_EQ(Input::mousePosition(), Vector2(200, 100)) << "the latest pointer position";
    Step();
    EXPECT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_EQ(Input::GetTouch(5).fingerId, 0) << "out of range gives a default touch";
}

TEST_F(InputTest, TypedTextLastsOneFrame) {
    InputFeed::Text("ab");
    InputFeed::Text("\xC3\xA9");
    Step();
    // Both pieces fed before the step are joined in order, and the bytes above ASCII come through
    // unchanged.
    EXPECT_EQ(Input::inputString(), "ab\xC3\xA9");
    Step();
    EXPECT_EQ(Input::inputString(), "");
}

TEST_F(InputTest, LettingGoOfEverythingKeepsAClickQueuedBeforeIt) {
    // Focus loss right after a quick click: the click is still seen, then nothing stays held.
    InputFeed::MouseMove({30, 40});
    InputFeed::MouseButton(0, true);
    InputFeed::MouseButton(0, false);
    InputFeed::KeyDown(KeyCode::R);
    InputFeed::TouchDown(3, {5, 5});
    InputFeed::ReleaseAll();
    Step();
    // Only the press shows in this frame. The release must wait, and the key and touch fed after
    // it wait behind it, which is why R first reads as pressed one step later.
    EXPECT_TRUE(Input::GetMouseButtonDown(0));
    Step();
    EXPECT_TRUE(Input::GetMouseButtonUp(0));
    EXPECT_TRUE(Input::GetKeyDown(KeyCode::R));
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Began);
    Step();
    EXPECT_FALSE(Input::GetKey(KeyCode::R));
    EXPECT_TRUE(Input::GetKeyUp(KeyCode::R));
    ASSERT_EQ(Input::touchCount(), 1);
    // ReleaseAll ends a touch as Canceled, where a lifted finger gives Ended.
    EXPECT_EQ(Input::GetTouch(0).phase, TouchPhase::Canceled);
    Step();
    EXPECT_EQ(Input::touchCount(), 0);
    EXPECT_FALSE(Input::GetMouseButton(0));
}
