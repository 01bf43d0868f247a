#pragma once
// Plays a game in the real window host as the desktop would: SDL events are pushed onto SDL's
// queue (mouse in window points with a top-left origin, fingers in 0..1 of the window), the host
// pumps them into the input layer, and the event system sees them. One step of the script runs at
// the end of each frame, so what it pushes is seen from the next frame on. The script is kept by
// an engine module, so it carries on across scene changes.
//
// Header-only: only test programs that drive the host include SDL through it.
#include <SDL.h>

#include <cstdlib>
#include <functional>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Math.h"
#include "engine/host/WindowHost.h"
#include "engine/ui/RectTransform.h"

namespace testing_support {

class WindowDriver {
public:
    using StepFn = std::function<void()>;

    /// Picks SDL's offscreen driver when there is no display; call before the engine is made.
    static void UseOffscreenWhenNoDisplay() {
        if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    }

    /// A step that runs once a frame until it says it is done.
    using UntilFn = std::function<bool()>;

    /// Runs the host for `frames` frames (fixed frame time, no pacing) with the script's steps.
    static int Run(engine::Engine& engine, std::vector<StepFn> steps, int64_t frames) {
        std::vector<UntilFn> once;
        for (auto& f : steps)
            once.push_back([f] {
                f();
                return true;
            });
        return RunUntil(engine, std::move(once), frames);
    }
    static int RunUntil(engine::Engine& engine, std::vector<UntilFn> steps, int64_t frames) {
        engine.GetOrAddModule<Script>().steps = std::move(steps);
        engine::HostOptions o;
        o.frames = frames;
        o.realtime = false;
        return engine::WindowHost().Run(engine, o);
    }

    /// Whether the script ran to its end.
    static bool Finished(engine::Engine& engine) {
        Script& s = engine.GetOrAddModule<Script>();
        return s.next >= s.steps.size();
    }

    /// Frames run so far under the script.
    static int Frame(engine::Engine& engine) { return engine.GetOrAddModule<Script>().frame; }

    /// The window point that shows a screen pixel (bottom-left origin, y up), as the desktop
    /// reports pointer positions; valid while the host runs.
    static SDL_Point WindowPoint(engine::Vector2 screen) {
        SDL_Window* w = SDL_GL_GetCurrentWindow();
        int ww = 1, wh = 1, dw = 1, dh = 1;
        SDL_GetWindowSize(w, &ww, &wh);
        SDL_GL_GetDrawableSize(w, &dw, &dh);
        return {static_cast<int>(screen.x * static_cast<float>(ww) / static_cast<float>(dw) + 0.5f),
                static_cast<int>((static_cast<float>(dh) - screen.y) * static_cast<float>(wh) / static_cast<float>(dh) + 0.5f)};
    }

    static engine::Vector2 ScreenCentre(const engine::GameObject* go) {
        auto* rt = dynamic_cast<engine::RectTransform*>(go->transform());
        engine::Vector3 c = rt ? rt->worldCenter() : go->transform()->position();
        return {c.x, c.y};
    }

    /// The point `f` (0..1) of the way across an object's rect, on its middle line.
    static engine::Vector2 Across(const engine::GameObject* go, float f) {
        auto* rt = dynamic_cast<engine::RectTransform*>(go->transform());
        engine::Vector3 c = rt->worldCenter();
        float w = rt->rect().width * rt->lossyScale().x;
        return {c.x + (f - 0.5f) * w, c.y};
    }

    static void MouseMove(engine::Vector2 screen) {
        SDL_Point p = WindowPoint(screen);
        SDL_Event e{};
        e.type = SDL_MOUSEMOTION;
        e.motion.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
        e.motion.x = p.x;
        e.motion.y = p.y;
        SDL_PushEvent(&e);
    }

    static void MouseButton(engine::Vector2 screen, bool down) {
        SDL_Point p = WindowPoint(screen);
        SDL_Event e{};
        e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
        e.button.windowID = SDL_GetWindowID(SDL_GL_GetCurrentWindow());
        e.button.button = SDL_BUTTON_LEFT;
        e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
        e.button.clicks = 1;
        e.button.x = p.x;
        e.button.y = p.y;
        SDL_PushEvent(&e);
    }

    /// A quick click: move, press and release all before the next frame.
    static void Click(engine::Vector2 screen) {
        MouseMove(screen);
        MouseButton(screen, true);
        MouseButton(screen, false);
    }
    static void Click(const engine::GameObject* go) { Click(ScreenCentre(go)); }

    static void Key(SDL_Keycode key, bool down) {
        SDL_Event e{};
        e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
        e.key.keysym.sym = key;
        e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
        SDL_PushEvent(&e);
    }

    /// A finger event; SDL reports fingers in 0..1 of the window, top-left origin.
    static void Finger(Uint32 type, SDL_FingerID id, engine::Vector2 screen) {
        SDL_Window* w = SDL_GL_GetCurrentWindow();
        int dw = 1, dh = 1;
        SDL_GL_GetDrawableSize(w, &dw, &dh);
        SDL_Event e{};
        e.type = type;
        e.tfinger.fingerId = id;
        e.tfinger.x = screen.x / static_cast<float>(dw);
        e.tfinger.y = 1.0f - screen.y / static_cast<float>(dh);
        SDL_PushEvent(&e);
    }

    /// Steps that press at `from`, move evenly to `to` over `moves` frames and release there.
    /// The points are asked for at each step, since the layout follows the window's size.
    using PointFn = std::function<engine::Vector2()>;
    static std::vector<StepFn> Drag(PointFn from, PointFn to, int moves = 6) {
        std::vector<StepFn> s;
        s.push_back([from] {
            MouseMove(from());
            MouseButton(from(), true);
        });
        for (int i = 1; i <= moves; ++i) {
            float f = static_cast<float>(i) / static_cast<float>(moves);
            s.push_back([from, to, f] { MouseMove(from() + (to() - from()) * f); });
        }
        s.push_back([to] { MouseButton(to(), false); });
        return s;
    }

    /// Appends `more` to `steps`.
    static void Then(std::vector<StepFn>& steps, std::vector<StepFn> more) {
        for (auto& f : more) steps.push_back(std::move(f));
    }
    /// `n` frames with nothing pushed.
    static void Wait(std::vector<StepFn>& steps, int n) {
        for (int i = 0; i < n; ++i) steps.push_back([] {});
    }

private:
    class Script : public engine::EngineModule {
    public:
        std::vector<UntilFn> steps;
        size_t next = 0;
        int frame = 0;
        void EndFrame() override {
            if (next < steps.size() && steps[next]()) ++next;
            ++frame;
            // Nothing more to play: the run ends here rather than idling to its frame limit.
            if (next >= steps.size()) engine::Engine::Current().RequestQuit();
        }
    };
};

}  // namespace testing_support
