/*
 * Opens the window, connects graphics, sound and platform handlers to the engine, then repeats one
 * cycle: drain events, check for quit, pace, tick, swap. Events change the engine through
 * InputFeed, Application and the pause, focus and quit calls, with coordinates first turned into
 * bottom-left pixels. The Window struct carries what must persist between frames, and the swap
 * interval and pacer together hold the frame rate. Set-up and tear-down mirror each other, because
 * the backend uses the surface and the surface needs SDL.
 */
#include "engine/host/WindowHost.h"

#include <SDL.h>

#include <cstdlib>
#include <iostream>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Application.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/host/FramePacer.h"
#include "engine/input/Input.h"
#include "engine/render/GLRenderBackend.h"
#include "engine/render/GlSurface.h"
#include "engine/render/Renderer.h"

namespace engine {

namespace {

constexpr int kFallbackRefreshRate = 60;

// Keys outside this list become None, which the callers drop; typed characters reach the game as
// text events instead. Both Enter keys give Return.
KeyCode KeyOf(SDL_Keycode k) {
    switch (k) {
        case SDLK_r: return KeyCode::R;
        case SDLK_ESCAPE: return KeyCode::Escape;
        case SDLK_RETURN:
        case SDLK_KP_ENTER: return KeyCode::Return;
        case SDLK_BACKSPACE: return KeyCode::Backspace;
        case SDLK_DELETE: return KeyCode::Delete;
        case SDLK_LEFT: return KeyCode::LeftArrow;
        case SDLK_RIGHT: return KeyCode::RightArrow;
        case SDLK_TAB: return KeyCode::Tab;
        case SDLK_SPACE: return KeyCode::Space;
        default: return KeyCode::None;
    }
}

// Returns -1 for further buttons, such as the side ones, and the caller then sends no press.
int MouseButtonOf(Uint8 b) {
    switch (b) {
        case SDL_BUTTON_LEFT: return 0;
        case SDL_BUTTON_RIGHT: return 1;
        case SDL_BUTTON_MIDDLE: return 2;
        default: return -1;
    }
}

/// Window state between frames: sizes for the coordinate change and the notices already sent.
struct Window {
    // Borrowed from Run, which sets it before any event is handled and destroys the surface after
    // the loop.
    GlSurface* surface = nullptr;
    int refreshRate = kFallbackRefreshRate;
    // Remembers the last pause notice, so that pause and resume strictly alternate.
    bool paused = false;
    int sleepTimeout = -1;

    // Window points (top-left origin) to screen pixels (bottom-left origin).
    Vector2 ToScreen(float x, float y) const {
        // The initial 1s and the checks below keep the division valid if the window reports no
        // size.
        int ww = 1, wh = 1;
        SDL_GetWindowSize(surface->window(), &ww, &wh);
        // Pixels per window point, above 1 on high-density displays. With a 1080x1920 window and a
        // 2160x3840 surface both scales are 2, so point (100, 200) becomes (200, 3440).
        float sx = static_cast<float>(surface->width()) / static_cast<float>(ww > 0 ? ww : 1);
        float sy = static_cast<float>(surface->height()) / static_cast<float>(wh > 0 ? wh : 1);
        return {x * sx, static_cast<float>(surface->height()) - y * sy};
    }
    // SDL gives finger positions as fractions of the window from its top left, so no window size
    // is needed: ny 0.25 on a 1920-pixel surface gives 1440 from the bottom.
    Vector2 TouchToScreen(float nx, float ny) const {
        return {nx * static_cast<float>(surface->width()), (1.0f - ny) * static_cast<float>(surface->height())};
    }
    void UpdateScreen() const { Application::SetScreen(surface->width(), surface->height(), refreshRate); }
};

void HandleEvent(const SDL_Event& e, Window& w, Engine& engine) {
    switch (e.type) {
        case SDL_QUIT: engine.RequestQuit(); break;
        case SDL_WINDOWEVENT:
            switch (e.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                // One resize can raise both events; the sizes are read afresh from the surface, so
                // a second update does no harm.
                case SDL_WINDOWEVENT_RESIZED: w.UpdateScreen(); break;
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    // Minimising may report both minimised and hidden; the flag lets one pause
                    // notice through.
                    if (!w.paused) {
                        w.paused = true;
                        engine.SendApplicationPause(true);
                    }
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_SHOWN:
                    if (w.paused) {
                        w.paused = false;
                        engine.SendApplicationPause(false);
                    }
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED: engine.SendApplicationFocus(true); break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    // Held keys and buttons would stay down forever otherwise; a click queued
                    // before the focus went is kept.
                    InputFeed::ReleaseAll();
                    engine.SendApplicationFocus(false);
                    break;
                case SDL_WINDOWEVENT_CLOSE: engine.RequestQuit(); break;
                default: break;
            }
            break;
        case SDL_MOUSEMOTION:
            if (e.motion.which != SDL_TOUCH_MOUSEID)
                InputFeed::MouseMove(w.ToScreen(static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches arrive as touch events; their mouse copies would deliver them twice.
            if (e.button.which != SDL_TOUCH_MOUSEID) {
                int b = MouseButtonOf(e.button.button);
                // The pointer moves first, so the press or release lands where it happened even if
                // no motion event came before it.
                InputFeed::MouseMove(w.ToScreen(static_cast<float>(e.button.x), static_cast<float>(e.button.y)));
                if (b >= 0) InputFeed::MouseButton(b, e.type == SDL_MOUSEBUTTONDOWN);
            }
            break;
        case SDL_MOUSEWHEEL:
            if (e.wheel.which != SDL_TOUCH_MOUSEID) InputFeed::MouseScroll({e.wheel.preciseX, e.wheel.preciseY});
            break;
        case SDL_FINGERDOWN:
            InputFeed::TouchDown(static_cast<int>(e.tfinger.fingerId), w.TouchToScreen(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERMOTION:
            InputFeed::TouchMove(static_cast<int>(e.tfinger.fingerId), w.TouchToScreen(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_FINGERUP:
            InputFeed::TouchUp(static_cast<int>(e.tfinger.fingerId), w.TouchToScreen(e.tfinger.x, e.tfinger.y));
            break;
        case SDL_KEYDOWN:
            // The desktop's paste types the clipboard into the focused field (SDL sends no text for it).
            if (e.key.keysym.sym == SDLK_v && (e.key.keysym.mod & KMOD_CTRL) != 0) {
                // This runs ahead of the repeat check, so holding Ctrl+V pastes again with each
                // key repeat.
                InputFeed::Text(Application::clipboard());
                break;
            }
            // Auto-repeat is dropped, giving one KeyDown for each physical press.
            if (!e.key.repeat)
                if (KeyCode k = KeyOf(e.key.keysym.sym); k != KeyCode::None) InputFeed::KeyDown(k);
            break;
        case SDL_KEYUP:
            if (KeyCode k = KeyOf(e.key.keysym.sym); k != KeyCode::None) InputFeed::KeyUp(k);
            break;
        case SDL_TEXTINPUT: InputFeed::Text(e.text.text); break;
        default: break;
    }
}

void ApplySleepTimeout(Window& w) {
    int want = Application::sleepTimeout();
    // Calls SDL just when the setting changes. Both sides start from -1 here, so a setting of -1
    // leaves SDL's default alone until it changes.
    if (want == w.sleepTimeout) return;
    w.sleepTimeout = want;
    // Zero is the value that keeps the screen awake; others let the screen saver run.
    if (want == 0) SDL_DisableScreenSaver();
    else SDL_EnableScreenSaver();
}

float FrameSeconds(const Window& w) {
    int fps = Application::targetFrameRate();
    // With no target the display's rate decides: 144 Hz gives about 6.9 ms a frame.
    if (fps <= 0) fps = w.refreshRate;
    if (fps <= 0) fps = kFallbackRefreshRate;
    return 1.0f / static_cast<float>(fps);
}

/// Turns vsync on (no tearing) when the target frame rate is the refresh rate or divides it
/// (every second refresh for 30 on 60 Hz), off otherwise; chosen again when the target changes.
/// Frames still sleep to the schedule: where the swap waits for the display the schedule is met
/// without sleeping, and where it does not (a virtual display, a hidden window) the schedule
/// still holds the rate.
class SwapInterval {
public:
    void Update(const Window& w) {
        const int target = Application::targetFrameRate();
        // The chosen_ flag lets the first call through even when the target is 0, which equals
        // target_'s initial value.
        if (chosen_ && target == target_) return;
        chosen_ = true;
        target_ = target;
        const int rate = w.refreshRate > 0 ? w.refreshRate : kFallbackRefreshRate;
        int interval = 0;
        // At 60 Hz, targets 0 and 60 give interval 1, 30 gives 2 and 20 gives 3; 45 and 120 leave
        // it at 0, so the pacer alone sets the rate.
        if (target <= 0 || target == rate) interval = 1;
        else if (target < rate && rate % target == 0) interval = rate / target;
        // A driver may refuse an interval, in which case vsync is turned off and the pacer's sleep
        // still holds the rate.
        if (interval == 0 || SDL_GL_SetSwapInterval(interval) != 0) SDL_GL_SetSwapInterval(0);
    }

private:
    int target_ = 0;
    bool chosen_ = false;
};

}  // namespace

bool WindowHost::CanOpenWindow(std::string& why) {
    auto set = [](const char* name) {
        const char* v = std::getenv(name);
        // A variable set to an empty string counts as unset.
        return v && *v;
    };
    if (set("DISPLAY") || set("WAYLAND_DISPLAY")) return true;
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    if (driver && std::string(driver) == "offscreen") return true;
    why = "no display found (DISPLAY and WAYLAND_DISPLAY are not set)";
    return false;
}

int WindowHost::Run(Engine& engine, const HostOptions& options) {
    // Touch and mouse stay separate streams; the input module makes the mouse a touch itself.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        std::cerr << "fairlune: cannot start the window system: " << SDL_GetError() << "\n";
        return 1;
    }
    Window w;
    GlSurface::Options o;
    SDL_DisplayMode mode;
    // If the display cannot be queried, the 60 Hz fallback and the surface's default size stay in
    // force.
    if (SDL_GetCurrentDisplayMode(0, &mode) == 0) {
        if (mode.refresh_rate > 0) w.refreshRate = mode.refresh_rate;
        SDL_Rect usable;
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.h > 0) {
            // Scales by height alone, keeping the portrait shape: 1920 usable pixels give a scale
            // of 0.85 and a window of about 918 by 1632.
            float scale = static_cast<float>(usable.h) * kInitialScreenShare / static_cast<float>(kReferenceHeight);
            o.height = static_cast<int>(static_cast<float>(kReferenceHeight) * scale);
            o.width = static_cast<int>(static_cast<float>(kReferenceWidth) * scale);
        }
    }
    std::string error;
    auto surface = GlSurface::Create(o, error);
    if (!surface) {
        std::cerr << "fairlune: " << error << "\n";
        SDL_Quit();
        return 1;
    }
    w.surface = surface.get();
    auto backend = std::make_unique<GLRenderBackend>(surface.get());
    if (!backend->ok()) {
        std::cerr << "fairlune: " << backend->error() << "\n";
        // Released by hand in this order because the backend holds a raw pointer to the surface;
        // left to scope exit, both would be destroyed after SDL_Quit.
        backend.reset();
        surface.reset();
        SDL_Quit();
        return 1;
    }
    Renderer::Instance().SetBackend(std::move(backend));
    AudioSystem::Instance().OpenDevice();
    InputFeed::SetMousePresent(true);
    Application::SetPlatformHandlers(
        [](const std::string& url) {
            if (SDL_OpenURL(url.c_str()) != 0) Debug::LogWarning("Cannot open the link " + url + ": " + SDL_GetError());
        },
        [](const std::string& text) { SDL_SetClipboardText(text.c_str()); },
        []() {
            // SDL allocates this string, so it is copied before SDL_free releases it; null becomes
            // an empty string.
            char* t = SDL_GetClipboardText();
            std::string out = t ? t : "";
            SDL_free(t);
            return out;
        });
    // Gives the game its screen size before the first tick, without relying on a resize event.
    w.UpdateScreen();

    // Created after the set-up, so the time spent opening the window is not counted in the first
    // frame.
    FramePacer pacer(options.clock ? *options.clock : FrameClock::Real());
    SwapInterval swap;
    for (int64_t frame = 0; options.frames < 0 || frame < options.frames; ++frame) {
        SDL_Event e;
        while (SDL_PollEvent(&e)) HandleEvent(e, w, engine);
        // Comes after the events, so closing the window ends the loop without another tick.
        if (engine.quitRequested()) break;
        ApplySleepTimeout(w);
        float dt = FrameSeconds(w);
        if (options.realtime) {
            // Runs that are not real-time leave the swap interval untouched and tick by the
            // nominal frame time.
            swap.Update(w);
            dt = pacer.Wait(FramePacer::PeriodOf(dt));
        }
        engine.Tick(dt);
        surface->Swap();
    }
    // Sent while graphics, sound and the platform handlers are still in place, so code answering
    // the notice can use them.
    engine.SendApplicationQuit();
    // The GL objects go before their context, the mixer before SDL.
    Application::SetPlatformHandlers(nullptr, nullptr, nullptr);
    Renderer::Instance().SetBackend(nullptr);
    AudioSystem::Instance().SetBackend(nullptr);
    SDL_EnableScreenSaver();
    surface.reset();
    SDL_Quit();
    return 0;
}

}  // namespace engine
