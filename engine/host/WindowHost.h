#pragma once
// Runs the frame loop in an SDL2 window drawn with OpenGL, with sound from the first device that
// opens (silence when none does).
//
// The window: resizable, opened at the portrait reference resolution scaled to fit the display;
// the screen size the game reads is the window's drawable size in pixels.
// Each frame: window events are fed to the input module (mouse as a pointer, touches as
// touches, never both for one touch; keys; typed text), the engine ticks by the real time since
// the last frame (paced at the target frame rate on a fixed schedule, with vsync where the
// display's refresh allows), and the picture is shown.
// Minimising sends the pause notice (restoring the resume notice); focus changes send the
// focus notice; closing the window quits. Clipboard and links go through the platform handlers;
// the sleep time-out "never" keeps the screen awake.
#include <string>

#include "engine/host/HeadlessHost.h"

namespace engine {

class Engine;

class WindowHost {
public:
    static constexpr int kReferenceWidth = 1080;
    static constexpr int kReferenceHeight = 1920;
    /// Part of the display's height the window takes at first.
    static constexpr float kInitialScreenShare = 0.85f;

    /// Whether a window can be opened: a display (DISPLAY or WAYLAND_DISPLAY) or SDL's offscreen
    /// driver chosen through SDL_VIDEODRIVER. With false, `why` says what is missing.
    static bool CanOpenWindow(std::string& why);

    /// Runs until the frame limit, a quit request or the window closes, then sends the quit
    /// notice. 0 on a normal end; 1 when the window or the OpenGL context cannot be made (the
    /// reason is printed).
    int Run(Engine& engine, const HostOptions& options);
};

}  // namespace engine
