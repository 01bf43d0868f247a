/*
 * Keeps the registered cameras, lights and drawable components and turns them into a frame on the
 * backend. Render goes through the cameras in depth order; for each, BuildPass gathers settings
 * and sorted draw items, and the backend draws them before the next pass is built. The UI passes
 * are then recorded into one canvas that is drawn last. Registered objects are held as Refs that
 * may have gone empty, so reading goes through Live, which skips those and whatever is inactive.
 */
#include "engine/render/Renderer.h"

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/RendererComponent.h"
#include "engine/render/UiPass.h"

namespace engine {

namespace {
template <class T> void AddUnique(std::vector<Ref<T>>& list, T* p) {
    for (auto& r : list)
        if (r.get() == p) return;
    list.emplace_back(p);
}
template <class T> void RemoveRef(std::vector<Ref<T>>& list, T* p) {
    std::erase_if(list, [p](const Ref<T>& r) { return !r || r.get() == p; });
}
template <class T> std::vector<T*> Live(const std::vector<Ref<T>>& list) {
    std::vector<T*> out;
    for (auto& r : list)
        if (T* p = r.get(); p && p->isActiveAndEnabled()) out.push_back(p);
    return out;
}
}  // namespace

Renderer::Renderer() : backend_(std::make_unique<NullRenderBackend>()) {}
Renderer::~Renderer() = default;

Renderer& Renderer::Instance() { return Engine::Current().GetOrAddModule<Renderer>(); }

void Renderer::SetBackend(std::unique_ptr<RenderBackend> backend) {
    // A null argument becomes the null backend, so the other methods can use backend_ without a
    // check.
    backend_ = backend ? std::move(backend) : std::make_unique<NullRenderBackend>();
    // Keeps screenshots from being read until Render has run on the new backend.
    drewFrame_ = false;
    if (backend_->drawsPixels()) Application::SetGraphicsDeviceName(backend_->deviceName());
}

void Renderer::Register(Camera* c) { AddUnique(cameras_, c); }
void Renderer::Unregister(Camera* c) { RemoveRef(cameras_, c); }
void Renderer::Register(Light* l) { AddUnique(lights_, l); }
void Renderer::Unregister(Light* l) { RemoveRef(lights_, l); }
void Renderer::Register(RendererComponent* r) { AddUnique(renderers_, r); }
void Renderer::Unregister(RendererComponent* r) { RemoveRef(renderers_, r); }

std::vector<Camera*> Renderer::cameras() const {
    auto out = Live(cameras_);
    std::stable_sort(out.begin(), out.end(), [](Camera* a, Camera* b) {
        if (a->depth != b->depth) return a->depth < b->depth;
        return a->enableSequence() < b->enableSequence();
    });
    return out;
}
std::vector<Light*> Renderer::lights() const { return Live(lights_); }
std::vector<RendererComponent*> Renderer::renderers() const { return Live(renderers_); }

CameraPass Renderer::BuildPass(Camera& cam) {
    CameraPass pass;
    pass.view = cam.view();
    pass.clearFlags = cam.clearFlags;
    pass.backgroundColor = cam.backgroundColor;
    // rect is in fractions of the target: an x of 0.5 on a width of 1281 gives 640, the half pixel
    // being cut off.
    pass.x = static_cast<int>(cam.rect.x * static_cast<float>(cam.targetWidth()));
    pass.y = static_cast<int>(cam.rect.y * static_cast<float>(cam.targetHeight()));
    pass.width = cam.pixelWidth();
    pass.height = cam.pixelHeight();
    // Borrowed pointers: the camera and RenderSettings hold the objects, and Render drops the pass
    // before it goes on to the next camera.
    pass.target = cam.targetTexture.get();
    pass.postProcess = cam.postProcessMaterial.get();
    pass.sky = RenderSettings::skybox.get();
    if (Light* sun = Light::Sun()) {
        pass.sunDirection = sun->transform()->forward();
        pass.sunColor = Color(sun->color.r * sun->intensity, sun->color.g * sun->intensity,
                              sun->color.b * sun->intensity, 1);
    }
    pass.ambient = RenderSettings::ambientLight;
    pass.fog = RenderSettings::fog;
    pass.fogColor = RenderSettings::fogColor;
    pass.fogStart = RenderSettings::fogStartDistance;
    pass.fogEnd = RenderSettings::fogEndDistance;
    pass.time = Time::time();
    ColorGrading grading;
    float weight = 0;
    if (PostProcessVolume::ActiveGrading(grading, weight)) {
        pass.gradeWeight = weight;
        pass.gradeSaturation = grading.saturation;
        pass.gradeContrast = grading.contrast;
        pass.gradeFilter = grading.colorFilter;
    }

    std::vector<DrawItem> items;
    for (RendererComponent* r : renderers()) {
        // Layer n is bit n of the mask, so layer 3 is drawn when the bit worth 8 is set.
        if (!(cam.cullingMask & (1u << r->gameObject()->layer()))) continue;
        Engine::Current().SafeCall("Render", r, [&] { r->Collect(pass.view, items); });
    }
    // The material is read without a check, so each Collect must leave out items that have none,
    // as MeshRenderer and ParticleSystem do.
    for (auto& it : items) (it.material->isTransparent() ? pass.transparent : pass.opaque).push_back(it);
    // Drawing near surfaces first lets a depth test reject the hidden pixels behind them. Equal
    // keys keep the order of collection.
    std::stable_sort(pass.opaque.begin(), pass.opaque.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.material->renderQueue() != b.material->renderQueue()) return a.material->renderQueue() < b.material->renderQueue();
        return a.depth < b.depth;
    });
    // Blending needs what lies behind to be drawn already, so far goes first. sortingOrder comes
    // before distance: within a queue, an item of order 1 is drawn after one of order 0 even when
    // it is farther away.
    std::stable_sort(pass.transparent.begin(), pass.transparent.end(), [](const DrawItem& a, const DrawItem& b) {
        if (a.material->renderQueue() != b.material->renderQueue()) return a.material->renderQueue() < b.material->renderQueue();
        if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
        return a.depth > b.depth;
    });
    return pass;
}

void Renderer::Render() {
    // At least one pixel each way, so a window without area still gives the backend a usable size.
    int w = std::max(Application::screenWidth(), 1), h = std::max(Application::screenHeight(), 1);
    backend_->BeginFrame(w, h);
    lastDrawCount_ = 0;
    auto cams = cameras();
    lastCameraCount_ = static_cast<int>(cams.size());
    // Without pixels, collecting and sorting draw items would only be thrown away.
    const bool draws = backend_->drawsPixels();
    for (Camera* cam : cams) {
        // Called without pixels too. It may switch its own camera off, which is why the active
        // check comes after it.
        Engine::Current().SafeCall("OnPreRender", cam, [&] { cam->onPreRender.Invoke(cam); });
        if (!cam->isActiveAndEnabled() || !draws) continue;
        CameraPass pass = BuildPass(*cam);
        lastDrawCount_ += static_cast<int>(pass.opaque.size() + pass.transparent.size());
        backend_->DrawCamera(pass);
        // Its canvases go into its texture now, so whatever shows the texture this frame (a
        // later camera, a raw image) shows them too.
        if (cam->targetTexture) {
            Canvas2D flat;
            Engine::Current().SafeCall("UI pass", cam, [&] { DrawUiLayersOf(*cam, flat); });
            backend_->DrawCanvasInto(flat, *cam->targetTexture);
        }
    }
    canvas_.Clear();
    DrawUiCanvases(canvas_);
    backend_->DrawCanvas(canvas_);
    backend_->EndFrame();
    drewFrame_ = true;
}

void Renderer::DrawUiCanvases(Canvas2D& canvas) {
    // A copy, so a pass that adds or removes passes while drawing does not disturb the loop; the
    // change counts from the next run.
    auto passes = uiPasses_;
    // The UI toolkit's canvases sit at order 0: passes below it draw first, passes above after.
    // Without pixels the canvases' draw list would be built only to be thrown away.
    if (backend_->drawsPixels()) passes.push_back({0, 0, [](Canvas2D& c) { DrawUiLayers(c); }});
    // The toolkit's entry was added last and the sort is stable, so a registered pass of order 0
    // draws before it: orders 5, 0 and -1 run as -1, 0, toolkit, 5.
    std::stable_sort(passes.begin(), passes.end(), [](const UiPass& a, const UiPass& b) { return a.order < b.order; });
    for (auto& p : passes) {
        // Each pass has its own try, so one that throws a std::exception does not keep the later
        // ones from drawing.
        try {
            p.fn(canvas);
        } catch (const std::exception& e) {
            Debug::LogException(e, "UI pass");
        }
    }
}

int Renderer::AddUiPass(std::function<void(Canvas2D&)> pass, int order) {
    int id = nextUiPass_++;
    uiPasses_.push_back({id, order, std::move(pass)});
    return id;
}

void Renderer::RemoveUiPass(int id) {
    std::erase_if(uiPasses_, [id](const UiPass& p) { return p.id == id; });
}

bool Renderer::ReadScreen(Texture2D& out) {
    if (backend_->ReadScreen(out)) return true;
    // Between frames, after the window was swapped: screenshots (error reports take them from
    // the game's updates) are the scene as the next frame would show it.
    if (!drewFrame_ || !backend_->drawsPixels()) return false;
    // This runs a whole frame again, with its onPreRender callbacks and UI passes.
    Render();
    return backend_->ReadScreen(out);
}

bool Renderer::CaptureScreenshot(const std::string& path) {
    Texture2D shot(1, 1);
    // drewFrame_ is tested first, so nothing is read before the first frame. With the null backend
    // the read itself fails.
    if (!drewFrame_ || !ReadScreen(shot)) {
        Debug::LogError("Screenshot not taken: no drawn frame to read (" + path + ")");
        return false;
    }
    if (!shot.EncodeToPNGFile(path)) {
        Debug::LogError("Screenshot not written: " + path);
        return false;
    }
    return true;
}

}  // namespace engine
