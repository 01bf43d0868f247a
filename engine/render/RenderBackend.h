#pragma once
// What the renderer asks of a graphics backend. The null backend draws nothing; the OpenGL
// backend draws into the current GL context (a window's, or the offscreen driver's).
#include <memory>
#include <string>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Canvas2D.h"
#include "engine/render/RendererComponent.h"

namespace engine {

/// Everything one camera draws in one frame.
struct CameraPass {
    CameraView view;
    CameraClearFlags clearFlags = CameraClearFlags::Skybox;
    Color backgroundColor;
    /// Pixel rectangle inside the target.
    int x = 0, y = 0, width = 0, height = 0;
    RenderTexture* target = nullptr;  // none: the screen
    const Material* postProcess = nullptr;
    const Material* sky = nullptr;
    std::vector<DrawItem> opaque;       // sorted by queue, then front to back
    std::vector<DrawItem> transparent;  // sorted by queue, then back to front
    Vector3 sunDirection{0, -1, 0};     // direction the light travels
    Color sunColor = Color(0, 0, 0, 1);
    Color ambient;
    bool fog = false;
    Color fogColor;
    float fogStart = 0, fogEnd = 0;
    float time = 0;  // game seconds, for scrolling textures
    /// Colour grading of the picture, blended in by `gradeWeight` (0: none).
    float gradeWeight = 0;
    float gradeSaturation = 1, gradeContrast = 1;
    Color gradeFilter = Color(1, 1, 1, 1);
};

class RenderBackend {
public:
    virtual ~RenderBackend() = default;
    /// False for the null backend.
    virtual bool drawsPixels() const = 0;
    virtual std::string deviceName() const = 0;
    /// Size of the drawable surface in pixels.
    virtual void BeginFrame(int width, int height) = 0;
    virtual void DrawCamera(const CameraPass& pass) = 0;
    virtual void DrawCanvas(const Canvas2D& canvas) = 0;
    /// Flat drawing in `target`'s pixels, over what its camera drew this frame. Backends without
    /// render textures draw nothing.
    virtual void DrawCanvasInto(const Canvas2D& canvas, const RenderTexture& target) {}
    virtual void EndFrame() = 0;
    /// The frame drawn so far, bottom row first. False when there is nothing to read (none drawn,
    /// or a window kept nothing of it once it was shown).
    virtual bool ReadScreen(Texture2D& out) = 0;
    virtual bool ReadRenderTexture(const RenderTexture& rt, Texture2D& out) = 0;
};

class NullRenderBackend final : public RenderBackend {
public:
    bool drawsPixels() const override { return false; }
    std::string deviceName() const override { return "Null Device"; }
    void BeginFrame(int, int) override {}
    void DrawCamera(const CameraPass&) override {}
    void DrawCanvas(const Canvas2D&) override {}
    void EndFrame() override {}
    bool ReadScreen(Texture2D&) override { return false; }
    bool ReadRenderTexture(const RenderTexture&, Texture2D&) override { return false; }
};

}  // namespace engine
