#pragma once
// An SDL window with an OpenGL 3.3 core context: the window host's, or a hidden one for
// offscreen drawing (SDL's offscreen driver needs no X server).
#include <cstdint>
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
    /// The window's own framebuffer has depth 24 and stencil 8 (or more), so frames can be drawn
    /// straight into it instead of into an offscreen one that is then copied.
    bool hasDepthStencil() const { return depthStencil_; }
    /// Swaps so far; a frame drawn before the last one has been shown.
    uint64_t swaps() const { return swaps_; }
    /// After a swap the back buffer still holds the shown frame: the offscreen driver's surfaces
    /// are pixel buffers, whose swap does nothing. Other windows promise nothing.
    bool swapKeepsBackBuffer() const { return swapKeepsBack_; }
    /// The video driver SDL chose ("x11", "wayland", "offscreen", ...).
    static std::string VideoDriver();

private:
    GlSurface() = default;
    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;
    bool depthStencil_ = false;
    bool swapKeepsBack_ = false;
    uint64_t swaps_ = 0;
};

}  // namespace engine
