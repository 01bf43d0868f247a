#pragma once
// Pointer, touch and keyboard state for one frame.
//
// Two sides: `Input` is what the game and the UI read; `InputFeed` is what the window host (or a
// test) writes. Fed events are queued and become visible at the start of the next frame (the input
// module's BeginFrame), so "pressed this frame" means "between the previous frame and this one".
//
// Screen positions are in pixels, origin at the bottom-left corner, y up.
// A held left mouse button counts as one touch (finger id `MOUSE_FINGER_ID`) while no real touch is
// down, so desktop play drives the same code paths as a phone. While any real touch is down, mouse
// button events are ignored: a touch is never delivered twice.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vector2 position;
    /// Movement since the previous frame, pixels.
    Vector2 deltaPosition;
    TouchPhase phase = TouchPhase::Began;
};

/// The keys the game reads.
enum class KeyCode { None, R, Escape, Return, Backspace, Delete, LeftArrow, RightArrow, Tab, Space };

class Input {
public:
    static constexpr int MOUSE_FINGER_ID = -1;

    /// Touches on the screen this frame, including those that ended this frame (phase Ended).
    static int touchCount();
    /// Touch i of this frame, 0 <= i < touchCount(); out of range gives a default touch.
    static Touch GetTouch(int index);
    static const std::vector<Touch>& touches();
    /// The last known pointer position (mouse, or the most recent touch).
    static Vector2 mousePosition();
    /// Button 0 is the left (primary) button.
    static bool GetMouseButton(int button);
    static bool GetMouseButtonDown(int button);
    static bool GetMouseButtonUp(int button);
    /// Scroll wheel movement this frame (y up is positive).
    static Vector2 mouseScrollDelta();
    static bool GetKey(KeyCode key);
    static bool GetKeyDown(KeyCode key);
    static bool GetKeyUp(KeyCode key);
    /// Text typed this frame (UTF-8), for focused input fields.
    static const std::string& inputString();
    /// Whether a mouse is present (a desktop window); touch-only hosts say no.
    static bool mousePresent();
};

/// The writing side, for the window host and tests. Calls may come at any time between frames.
class InputFeed {
public:
    static void MouseMove(Vector2 position);
    static void MouseButton(int button, bool down);
    static void MouseScroll(Vector2 delta);
    static void TouchDown(int fingerId, Vector2 position);
    static void TouchMove(int fingerId, Vector2 position);
    static void TouchUp(int fingerId, Vector2 position);
    static void KeyDown(KeyCode key);
    static void KeyUp(KeyCode key);
    static void Text(const std::string& utf8);
    static void SetMousePresent(bool present);
    /// Lets go of every held button, touch and key once the events queued before it are seen
    /// (focus loss: a click that arrived with it still counts).
    static void ReleaseAll();
    /// Drops every queued event and all held state (a fresh test).
    static void Reset();
};

/// Applies the queued events at the start of each frame. Made on first use of Input/InputFeed.
class InputModule : public EngineModule {
public:
    static constexpr int ORDER = -1000;
    InputModule();
    int Order() const override { return ORDER; }
    void BeginFrame() override;
    /// The module's private state (defined in Input.cpp).
    template <class T> T& state() { return *static_cast<T*>(state_.get()); }

private:
    std::shared_ptr<void> state_;
};

}  // namespace engine
