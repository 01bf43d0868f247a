#pragma once
// An SDL window with an OpenGL 3.3 core context: the window host's, or a hidden one for
// offscreen drawing (SDL's offscreen driver needs no X server).
#include <memory>
#include <string>

struct SDL_Window;

namespace engine {

class GlSurface {
public:
    struct Options {
        std::string title = "Fairlune";
        int width = 540;
        int height = 960;
        bool resizable = true;
        bool hidden = false;
        bool vsync = false;
    };
    /// None, with the reason in `error`, when no window or context can be made.
    static std::unique_ptr<GlSurface> Create(const Options& options, std::string& error);
    ~GlSurface();

    SDL_Window* window() const { return window_; }
    /// Drawable size in pixels.
    int width() const;
    int height() const;
    void MakeCurrent();
    void Swap();
    /// The video driver SDL chose ("x11", "wayland", "offscreen", ...).
    static std::string VideoDriver();

private:
    GlSurface() = default;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace engine
