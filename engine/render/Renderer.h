#pragma once
// The rendering module: each frame it draws every enabled camera in depth order (their
// pre-render hooks first; a camera that draws into a texture is followed by its canvases, into
// the same texture), then the UI pass on top, through the current backend.
//
// The backend is the null one until a host sets another (the window host sets the OpenGL one).
// With the null backend a frame does no drawing work: cameras' pre-render hooks and the added UI
// passes still run, particle and trail simulations advance, but no draw list is collected.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/render/Canvas2D.h"
#include "engine/render/RenderBackend.h"

namespace engine {

class Camera;
class Light;
class RendererComponent;

class Renderer final : public EngineModule {
public:
    static constexpr int kOrder = 1000;
    Renderer();
    ~Renderer() override;
    int Order() const override { return kOrder; }
    void Render() override;

    /// The module of the current engine (made on first use).
    static Renderer& Instance();

    void SetBackend(std::unique_ptr<RenderBackend> backend);
    RenderBackend& backend() { return *backend_; }

    // Registration, done by the components in OnEnable/OnDisable.
    void Register(Camera* c);
    void Unregister(Camera* c);
    void Register(Light* l);
    void Unregister(Light* l);
    void Register(RendererComponent* r);
    void Unregister(RendererComponent* r);
    /// Enabled cameras in draw order.
    std::vector<Camera*> cameras() const;
    std::vector<Light*> lights() const;
    std::vector<RendererComponent*> renderers() const;

    /// The UI pass: fills the frame's flat drawing on top of the cameras with every canvas of
    /// the UI toolkit that shows on the screen (at order 0) and the passes added with AddUiPass
    /// (the splash video below, at a negative order), in ascending order; equal orders keep the
    /// order added. The null backend skips the canvases (nothing would be drawn) but runs the
    /// added passes.
    void DrawUiCanvases(Canvas2D& canvas);
    int AddUiPass(std::function<void(Canvas2D&)> pass, int order = 0);
    void RemoveUiPass(int id);

    /// Writes the next drawn frame (or, with the frame already drawn, this one) to a PNG file.
    /// False (and an error) when the backend has no pixels or the file cannot be written.
    bool CaptureScreenshot(const std::string& path);
    /// The last drawn frame; false with the null backend. A window that kept nothing of the frame
    /// it shows gets the scene drawn again as it stands.
    bool ReadScreen(Texture2D& out);
    bool ReadRenderTexture(const RenderTexture& rt, Texture2D& out) { return backend_->ReadRenderTexture(rt, out); }

    /// Items drawn in the last frame, all cameras together (none with the null backend).
    int lastFrameDrawCount() const { return lastDrawCount_; }
    int lastFrameCameraCount() const { return lastCameraCount_; }
    const Canvas2D& lastCanvas() const { return canvas_; }

    /// What `cam` would draw now: its view and its sorted draw items.
    CameraPass BuildPass(Camera& cam);

private:
    std::unique_ptr<RenderBackend> backend_;
    std::vector<Ref<Camera>> cameras_;
    std::vector<Ref<Light>> lights_;
    std::vector<Ref<RendererComponent>> renderers_;
    struct UiPass {
        int id;
        int order;
        std::function<void(Canvas2D&)> fn;
    };
    std::vector<UiPass> uiPasses_;
    int nextUiPass_ = 1;
    Canvas2D canvas_;
    int lastDrawCount_ = 0;
    int lastCameraCount_ = 0;
    bool drewFrame_ = false;
};

}  // namespace engine
