/*
 * Turns raw device events into a stable picture of input for one frame. The feeding calls append
 * events to a queue inside one shared InputState, which lives in the engine's input module.
 * BeginFrame drains that queue once a frame, updates the held state and the one-frame edges, and
 * builds the touch list. The reading calls only look at the result, so their answers do not change
 * until BeginFrame runs again or the state is reset.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <variant>

namespace engine {

namespace {

constexpr int MOUSE_BUTTONS = 3;

// One record serves all kinds, so position is reused: a scroll event stores its delta there, and a
// button event stores 1 in x for a press and 0 for a release.
struct QueuedEvent {
    enum Kind { MOUSE_MOVE, MOUSE_BUTTON, MOUSE_SCROLL, TOUCH_DOWN, TOUCH_MOVE, TOUCH_UP, KEY_DOWN, KEY_UP, TEXT, RELEASE_ALL } kind;
    int code = 0;  // button, finger id or key
    Vector2 position;
    std::string text;
};

struct InputState {
    std::vector<QueuedEvent> queue;
    std::vector<Touch> realTouches;
    std::vector<Touch> touches;  // what readers see: real touches, or the mouse as one
    Vector2 mousePosition;
    // Pointer position at the end of the previous BeginFrame; the mouse touch's delta is measured
    // from it.
    Vector2 lastMouseTouchPosition;
    Vector2 scroll;
    bool mouse[MOUSE_BUTTONS] = {};
    bool mouseDown[MOUSE_BUTTONS] = {};
    bool mouseUp[MOUSE_BUTTONS] = {};
    // held lasts across frames, while down and up are edges that are emptied at each BeginFrame.
    std::vector<KeyCode> held, down, up;
    std::string text;
    bool mousePresent = true;
};

InputState* State() {
    if (!Engine::HasCurrent()) return nullptr;
    return &Engine::Current().GetOrAddModule<InputModule>().state<InputState>();
}

// Without a current engine, readers get a static empty state. It must outlive the call because
// touches() and inputString() hand out references into it.
const InputState& ReadState() {
    static const InputState empty;
    const InputState* s = State();
    return s ? *s : empty;
}

// With no current engine the event is dropped, not kept for later.
void Push(QueuedEvent e) {
    if (InputState* s = State()) s->queue.push_back(std::move(e));
}

bool Has(const std::vector<KeyCode>& v, KeyCode k) { return std::find(v.begin(), v.end(), k) != v.end(); }

Touch* FindTouch(std::vector<Touch>& list, int id) {
    for (auto& t : list)
        if (t.fingerId == id) return &t;
    return nullptr;
}

// A finger that ended this frame is still listed but no longer counts here.
bool AnyRealTouchDown(const InputState& s) {
    return std::any_of(s.realTouches.begin(), s.realTouches.end(), [](const Touch& t) {
        return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Canceled;
    });
}

}  // namespace

// The shared_ptr<void> keeps the deleter of the InputState it was made with, so the header needs
// no complete type.
InputModule::InputModule() : state_(std::make_shared<InputState>()) {}

void InputModule::BeginFrame() {
    InputState& s = state<InputState>();
    // Finished touches have been visible for one frame by now. They go before the queue is read,
    // so that a new press with the same finger id is not taken for a duplicate.
    std::erase_if(s.realTouches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled; });
    for (auto& t : s.realTouches) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = Vector2::zero();
    }
    std::fill(std::begin(s.mouseDown), std::end(s.mouseDown), false);
    std::fill(std::begin(s.mouseUp), std::end(s.mouseUp), false);
    s.down.clear();
    s.up.clear();
    s.scroll = Vector2::zero();
    s.text.clear();
    // Must be read before the queue changes the button state.
    bool mouseWasHeld = s.mouse[0];

    // A second change of the same finger, button or key waits for the next frame, so a press
    // and its release never collapse into one frame's state.
    std::vector<QueuedEvent> pending;
    // The group keeps equal codes apart: 0 is a mouse button, 1 a finger, 2 a key.
    std::vector<std::pair<int, int>> touched;  // (kind group, code) changed this frame
    // Asking also records the key, so redundant button and key events are filtered out before the
    // call and do not use up that code's change for the frame.
    auto seen = [&](int group, int code) {
        auto key = std::make_pair(group, code);
        if (std::find(touched.begin(), touched.end(), key) != touched.end()) return true;
        touched.push_back(key);
        return false;
    };
    std::vector<QueuedEvent> queue;
    // Key down, up, down queued together takes three frames: the first down applies now and the
    // other two wait, then the up applies and the last down waits once more.
    queue.swap(s.queue);
    for (auto& e : queue) {
        if (!pending.empty()) {
            // Keep order once something had to wait.
            pending.push_back(std::move(e));
            continue;
        }
        switch (e.kind) {
        case QueuedEvent::MOUSE_MOVE: s.mousePosition = e.position; break;
        case QueuedEvent::MOUSE_SCROLL: s.scroll += e.position; break;
        case QueuedEvent::MOUSE_BUTTON: {
            if (e.code < 0 || e.code >= MOUSE_BUTTONS) break;
            bool downNow = e.position.x != 0.0f;
            // Only presses are refused while a finger is down; a release still passes, so a button
            // held from before cannot stick.
            if (downNow && AnyRealTouchDown(s)) break;
            if (downNow == s.mouse[e.code]) break;
            if (seen(0, e.code)) {
                pending.push_back(std::move(e));
                break;
            }
            s.mouse[e.code] = downNow;
            (downNow ? s.mouseDown : s.mouseUp)[e.code] = true;
            break;
        }
        case QueuedEvent::TOUCH_DOWN:
        case QueuedEvent::TOUCH_MOVE:
        case QueuedEvent::TOUCH_UP: {
            Touch* t = FindTouch(s.realTouches, e.code);
            if (e.kind == QueuedEvent::TOUCH_MOVE) {
                if (t && t->phase != TouchPhase::Ended) {
                    // Deltas add up over several moves in one frame: x going 10, 14, 20 gives 4 +
                    // 6 = 10.
                    t->deltaPosition += e.position - t->position;
                    t->position = e.position;
                    // A touch that began this frame stays Began even if it moves, so readers do
                    // not miss its start.
                    if (t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
                }
                s.mousePosition = e.position;
                break;
            }
            if (seen(1, e.code)) {
                pending.push_back(std::move(e));
                break;
            }
            if (e.kind == QueuedEvent::TOUCH_DOWN) {
                if (t) break;
                s.realTouches.push_back({e.code, e.position, Vector2::zero(), TouchPhase::Began});
            } else if (t) {
                // The release position may differ from the last move, so the rest of the path is
                // added before the touch ends.
                t->deltaPosition += e.position - t->position;
                t->position = e.position;
                t->phase = TouchPhase::Ended;
            }
            s.mousePosition = e.position;
            break;
        }
        case QueuedEvent::KEY_DOWN:
        case QueuedEvent::KEY_UP: {
            KeyCode k = static_cast<KeyCode>(e.code);
            bool downNow = e.kind == QueuedEvent::KEY_DOWN;
            // Repeated downs of a held key stop here and raise no new edge.
            if (downNow == Has(s.held, k)) break;
            if (seen(2, e.code)) {
                pending.push_back(std::move(e));
                break;
            }
            if (downNow) {
                s.held.push_back(k);
                s.down.push_back(k);
            } else {
                std::erase(s.held, k);
                s.up.push_back(k);
            }
            break;
        }
        case QueuedEvent::TEXT: s.text += e.text; break;
        case QueuedEvent::RELEASE_ALL: {
            // What changed this frame is seen first; the letting go waits a frame for it.
            if (!touched.empty()) {
                pending.push_back(std::move(e));
                break;
            }
            for (int b = 0; b < MOUSE_BUTTONS; ++b)
                if (s.mouse[b]) {
                    s.mouse[b] = false;
                    s.mouseUp[b] = true;
                }
            // Canceled touches stay listed for this frame and are removed by the next BeginFrame.
            for (auto& t : s.realTouches) t.phase = TouchPhase::Canceled;
            s.up.insert(s.up.end(), s.held.begin(), s.held.end());
            s.held.clear();
            break;
        }
        }
    }
    // Waiting events become the head of the next frame's queue; anything fed later lines up behind
    // them.
    s.queue = std::move(pending);

    // The reader's touch list: the real touches, else the held (or just released) mouse button.
    s.touches = s.realTouches;
    // The release frame is included so that readers see the mouse touch with phase Ended.
    if (s.touches.empty() && (s.mouse[0] || s.mouseUp[0])) {
        Touch m;
        m.fingerId = Input::MOUSE_FINGER_ID;
        m.position = s.mousePosition;
        // The press frame reports no movement. After that, a pointer going from x 100 to x 130
        // gives a delta of 30 and phase Moved.
        m.deltaPosition = (s.mouseDown[0] || !mouseWasHeld) ? Vector2::zero() : s.mousePosition - s.lastMouseTouchPosition;
        if (s.mouseDown[0])
            m.phase = TouchPhase::Began;
        else if (s.mouseUp[0])
            m.phase = TouchPhase::Ended;
        else
            m.phase = m.deltaPosition == Vector2::zero() ? TouchPhase::Stationary : TouchPhase::Moved;
        s.touches.push_back(m);
    }
    // Stored even when no button is held, so a drag never includes movement from before the press.
    s.lastMouseTouchPosition = s.mousePosition;
}

// --- reading -------------------------------------------------------------------------------------

int Input::touchCount() { return static_cast<int>(ReadState().touches.size()); }
Touch Input::GetTouch(int index) {
    const auto& t = ReadState().touches;
    return (index >= 0 && index < static_cast<int>(t.size())) ? t[index] : Touch{};
}
const std::vector<Touch>& Input::touches() { return ReadState().touches; }
Vector2 Input::mousePosition() { return ReadState().mousePosition; }
// The range test comes first and guards the array index.
bool Input::GetMouseButton(int b) { return b >= 0 && b < MOUSE_BUTTONS && ReadState().mouse[b]; }
bool Input::GetMouseButtonDown(int b) { return b >= 0 && b < MOUSE_BUTTONS && ReadState().mouseDown[b]; }
bool Input::GetMouseButtonUp(int b) { return b >= 0 && b < MOUSE_BUTTONS && ReadState().mouseUp[b]; }
Vector2 Input::mouseScrollDelta() { return ReadState().scroll; }
bool Input::GetKey(KeyCode k) { return Has(ReadState().held, k); }
bool Input::GetKeyDown(KeyCode k) { return Has(ReadState().down, k); }
bool Input::GetKeyUp(KeyCode k) { return Has(ReadState().up, k); }
const std::string& Input::inputString() { return ReadState().text; }
bool Input::mousePresent() { return ReadState().mousePresent; }

// --- feeding -------------------------------------------------------------------------------------

void InputFeed::MouseMove(Vector2 p) { Push({QueuedEvent::MOUSE_MOVE, 0, p, {}}); }
void InputFeed::MouseButton(int button, bool down) { Push({QueuedEvent::MOUSE_BUTTON, button, {down ? 1.0f : 0.0f, 0.0f}, {}}); }
void InputFeed::MouseScroll(Vector2 d) { Push({QueuedEvent::MOUSE_SCROLL, 0, d, {}}); }
void InputFeed::TouchDown(int id, Vector2 p) { Push({QueuedEvent::TOUCH_DOWN, id, p, {}}); }
void InputFeed::TouchMove(int id, Vector2 p) { Push({QueuedEvent::TOUCH_MOVE, id, p, {}}); }
void InputFeed::TouchUp(int id, Vector2 p) { Push({QueuedEvent::TOUCH_UP, id, p, {}}); }
void InputFeed::KeyDown(KeyCode k) { Push({QueuedEvent::KEY_DOWN, static_cast<int>(k), {}, {}}); }
void InputFeed::KeyUp(KeyCode k) { Push({QueuedEvent::KEY_UP, static_cast<int>(k), {}, {}}); }
void InputFeed::Text(const std::string& utf8) { Push({QueuedEvent::TEXT, 0, {}, utf8}); }
// Bypasses the queue, so readers see the change at once.
void InputFeed::SetMousePresent(bool present) {
    if (InputState* s = State()) s->mousePresent = present;
}
void InputFeed::ReleaseAll() { Push({QueuedEvent::RELEASE_ALL, 0, {}, {}}); }
// Assigning a fresh state also sets mousePresent back to true.
void InputFeed::Reset() {
    if (InputState* s = State()) *s = InputState{};
}

}  // namespace engine
