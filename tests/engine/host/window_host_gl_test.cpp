// The window host on SDL's offscreen driver: it draws, feeds input once per touch, turns window
// events into pause and quit notices, and hands clipboard and links to SDL.
#include <SDL.h>

#include <cstdlib>

#include "engine/host/WindowHost.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

/// What the game saw; kept by the test because quitting tears the scene down.
struct Record {
    // Entry i runs in the Update of frame i. The events it pushes reach the game in the next
    // frame, so their effect is found at index i + 1 of the lists below.
    std::vector<std::function<void()>> script;
    std::vector<int> touchCounts;
    std::vector<bool> keyR;
    std::vector<bool> pauses;
    bool quitNotice = false;
    int frames = 0;
};

/// Plays a script of SDL events, one step per frame, and records what the game saw.
class Probe : public Component {
public:
    explicit Probe(Record* r) : rec(r) {}
    Record* rec;

protected:
    void Update() override {
        // Input is recorded before the script step runs, so an entry reflects events pushed in
        // earlier frames, not the ones this frame is about to push.
        rec->touchCounts.push_back(Input::touchCount());
        rec->keyR.push_back(Input::GetKeyDown(KeyCode::R));
        // Frames beyond the end of the script still record input; they just push nothing.
        if (static_cast<size_t>(rec->frames) < rec->script.size()) rec->script[static_cast<size_t>(rec->frames)]();
        ++rec->frames;
    }
    void OnApplicationPause(bool paused) override { rec->pauses.push_back(paused); }
    void OnApplicationQuit() override { rec->quitNotice = true; }
};

// SDL copies the event into its queue, so passing the address of a parameter is enough.
void Push(SDL_Event e) { SDL_PushEvent(&e); }

// Down and up carry the same finger id, so they belong to one touch. SDL gives finger positions as
// fractions of the window, so 0.5 is the middle.
SDL_Event Finger(Uint32 type, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = 7;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

// The value of which tells the two sources apart: SDL_TOUCH_MOUSEID marks a mouse event SDL made
// from a touch, and 0 stands here for a real mouse.
SDL_Event MouseButton(Uint32 type, Uint32 which) {
    SDL_Event e{};
    e.type = type;
    e.button.which = which;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = 10;
    e.button.y = 10;
    return e;
}

SDL_Event WindowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

class WindowHostGl : public testing_support::EngineTest {
protected:
    void SetUp() override {
        // SDL reads the variable when its video starts, so it has to be set before a host runs. A
        // machine with a display keeps its own driver; otherwise the last argument replaces any
        // value already set.
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
        EngineTest::SetUp();
        // Input state is static, so a touch or key left down by an earlier test would otherwise
        // show up here.
        InputFeed::Reset();
        GameObject* cam = GameObject::Create("Main Camera");
        cam->SetTag("MainCamera");
        cam->AddComponent<Camera>()->clearFlags = CameraClearFlags::SolidColor;
        GameObject::Create("Probe")->AddComponent<Probe>(&record);
    }
    // n is an upper limit: a quit event can end the run sooner, as the close test shows with 100
    // allowed and 4 played.
    int RunFrames(int64_t n) {
        HostOptions o;
        o.frames = n;
        o.realtime = false;
        return WindowHost().Run(engine(), o);
    }
    // Declared in the fixture, so it outlives the Probe component that writes to it through a raw
    // pointer.
    Record record;
    Record* probe = &record;
};

TEST_F(WindowHostGl, OpensDrawsAndQuitsAtTheFrameLimit) {
    std::string why;
    ASSERT_TRUE(WindowHost::CanOpenWindow(why)) << why;
    EXPECT_EQ(RunFrames(5), 0);
    EXPECT_EQ(probe->frames, 5);
    EXPECT_TRUE(probe->quitNotice);
    // Portrait, like the reference resolution.
    EXPECT_GT(Application::screenHeight(), Application::screenWidth());
    EXPECT_EQ(Renderer::Instance().lastFrameCameraCount(), 1);
    EXPECT_FALSE(Renderer::Instance().backend().drawsPixels());  // released with the window
}

TEST_F(WindowHostGl, ATouchArrivesOnceAndItsMouseCopyIsIgnored) {
    probe->script = {
        [] {
            Push(Finger(SDL_FINGERDOWN, 0.5f, 0.5f));
            Push(MouseButton(SDL_MOUSEBUTTONDOWN, SDL_TOUCH_MOUSEID));
        },
        [] {},
        [] {
            Push(Finger(SDL_FINGERUP, 0.5f, 0.5f));
            Push(MouseButton(SDL_MOUSEBUTTONUP, SDL_TOUCH_MOUSEID));
        },
        [] {},
        [] { Push(MouseButton(SDL_MOUSEBUTTONDOWN, 0)); },
        [] {},
    };
    // The finger goes down in frame 0 and is seen in frames 1 and 2. Its release, pushed in frame
    // 2, has cleared by frame 4, where the real mouse press is pushed; that shows in frame 5. Had
    // the mouse copy counted too, frame 1 would read 2.
    RunFrames(7);
    ASSERT_EQ(probe->touchCounts.size(), 7u);
    EXPECT_EQ(probe->touchCounts[1], 1);  // the finger only
    EXPECT_EQ(probe->touchCounts[2], 1);
    EXPECT_EQ(probe->touchCounts[4], 0);
    EXPECT_EQ(probe->touchCounts[5], 1);  // a real mouse press counts as a touch
}

TEST_F(WindowHostGl, KeyPressesReachTheInputOnce) {
    probe->script = {[] {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = SDLK_r;
        Push(e);
        e.key.repeat = 1;  // held: the system's repeats are not new presses
        Push(e);
    }};
    RunFrames(4);
    // Both key events are pushed in frame 0 and arrive in frame 1. The key is not released, yet
    // the press shows for that one frame only.
    EXPECT_EQ(probe->keyR, (std::vector<bool>{false, true, false, false}));
}

TEST_F(WindowHostGl, MinimiseRestorePauseAndResumeThenCloseQuits) {
    // Steps go on running while the window is minimised: the restore is pushed from an Update that
    // comes after the pause.
    probe->script = {
        [] { Push(WindowEvent(SDL_WINDOWEVENT_MINIMIZED)); },
        [] { Push(WindowEvent(SDL_WINDOWEVENT_MINIMIZED)); },
        [] { Push(WindowEvent(SDL_WINDOWEVENT_RESTORED)); },
        [] {
            SDL_Event q{};
            q.type = SDL_QUIT;
            Push(q);
        },
    };
    EXPECT_EQ(RunFrames(100), 0);
    // Two minimise events in a row give one pause notice.
    EXPECT_EQ(probe->pauses, (std::vector<bool>{true, false}));
    // The quit is pushed in the fourth frame and ends the run before a fifth Update.
    EXPECT_EQ(probe->frames, 4);
    EXPECT_TRUE(probe->quitNotice);
}

TEST_F(WindowHostGl, ClipboardGoesThroughSdlWhileTheWindowRuns) {
    std::string seen;
    // The text is set in one frame and read in the next, both from inside the run, while the host
    // has SDL open.
    probe->script = {[] { Application::SetClipboard("hole 3: par 4"); }, [&] { seen = Application::clipboard(); }};
    RunFrames(3);
    EXPECT_EQ(seen, "hole 3: par 4");
}

}  // namespace
