#pragma once
// OpenGL 3.3 core backend (through libepoxy). Needs a current GL context for its whole life
// (GlSurface makes one). Each frame is drawn straight into the window when its framebuffer has
// the frame's size, depth and stencil; otherwise into an offscreen frame buffer, then copied to
// the window. Either way the finished frame can be read back for screenshots.
#include <map>
#include <memory>
#include <string>

#include "engine/render/RenderBackend.h"

namespace engine {

class GlSurface;

class GLRenderBackend final : public RenderBackend {
public:
    /// `window`: the surface whose context is current, for drawing straight into it; it must
    /// outlive the backend. None: every frame goes through the offscreen frame buffer.
    explicit GLRenderBackend(GlSurface* window = nullptr);
    ~GLRenderBackend() override;
    /// False (with the reason in `error()`) when the context lacks what we need.
    bool ok() const { return ok_; }
    const std::string& error() const { return error_; }

    bool drawsPixels() const override { return true; }
    std::string deviceName() const override { return deviceName_; }
    void BeginFrame(int width, int height) override;
    void DrawCamera(const CameraPass& pass) override;
    void DrawCanvas(const Canvas2D& canvas) override;
    void DrawCanvasInto(const Canvas2D& canvas, const RenderTexture& target) override;
    void EndFrame() override;
    bool ReadScreen(Texture2D& out) override;
    bool ReadRenderTexture(const RenderTexture& rt, Texture2D& out) override;
    /// The canvas pictures kept in textures for the next frame (see Canvas2D::Picture).
    size_t uiPicturesKept() const;
    /// The work each mesh draw leaves out where the picture stays the same: a colour shared by
    /// the whole draw worked once on the CPU, flat faces lit per triangle, far faces of closed
    /// solids culled, fog skipped where none reaches. On by default; off draws every mesh the
    /// long way, to check that the savings change nothing.
    void SetDrawSavings(bool on);

    struct Impl;

private:
    std::unique_ptr<Impl> impl_;
    GlSurface* window_ = nullptr;
    bool ok_ = false;
    std::string error_;
    std::string deviceName_;
};

}  // namespace engine
