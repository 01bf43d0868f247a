// Camera conversions, the main-camera lookup, shared versus per-renderer materials and particle
// counts over time, on the null backend (which collects no draw items in its frames).
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/VideoPlayer.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class RenderUnit : public testing_support::EngineTest {
protected:
    // The conversion tests count on this portrait size for their aspect ratio and pixel values.
    void SetUp() override {
        EngineTest::SetUp();
        Application::SetScreen(1080, 1920, 60);
    }
    // From the default position the camera looks along +z, so the world origin is 10 units in
    // front of it.
    Camera* MakeCamera(const std::string& tag, Vector3 at = {0, 0, -10}) {
        GameObject* go = GameObject::Create("Camera");
        go->SetTag(tag);
        go->transform()->SetPosition(at);
        return go->AddComponent<Camera>();
    }
};

// Compares each axis with one absolute tolerance, used alike for world units, viewport fractions
// and pixels.
void ExpectNear(Vector3 a, Vector3 b, const std::string& what) {
    EXPECT_NEAR(a.x, b.x, 1e-2f) << what;
    EXPECT_NEAR(a.y, b.y, 1e-2f) << what;
    EXPECT_NEAR(a.z, b.z, 1e-2f) << what;
}

// Runs each pair of points both ways and through screen space, so that a conversion and its
// inverse are held to the same numbers.
TEST_F(RenderUnit, CameraConversionsTable) {
    Camera* cam = MakeCamera("MainCamera");
    // Half the visible height at distance d is d * tan(30°), about 5.77 at 10; half the width is
    // that times the aspect 0.5625, about 3.25.
    float tanHalf = std::tan(30.0f * Mathf::Deg2Rad);  // fov 60
    float aspect = 1080.0f / 1920.0f;
    struct Case {
        Vector3 world, viewport;
    } cases[] = {
        {{0, 0, 0}, {0.5f, 0.5f, 10}},
        {{0, 10 * tanHalf, 0}, {0.5f, 1.0f, 10}},
        {{-10 * tanHalf * aspect, -10 * tanHalf, 0}, {0, 0, 10}},
        {{0, 0, 10}, {0.5f, 0.5f, 20}},
        {{20 * tanHalf * aspect, 0, 10}, {1.0f, 0.5f, 20}},
    };
    for (auto& c : cases) {
        ExpectNear(cam->WorldToViewportPoint(c.world), c.viewport, "world to viewport");
        ExpectNear(cam->ViewportToWorldPoint(c.viewport), c.world, "viewport to world");
        // Screen x and y are the viewport fractions times the screen size, while z stays a
        // distance: (0.5, 1, 10) becomes (540, 1920, 10).
        Vector3 screen = cam->ViewportToScreenPoint(c.viewport);
        ExpectNear(screen, {c.viewport.x * 1080, c.viewport.y * 1920, c.viewport.z}, "viewport to screen");
        ExpectNear(cam->ScreenToWorldPoint(screen), c.world, "screen to world");
        ExpectNear(cam->WorldToScreenPoint(c.world), screen, "world to screen");
    }
    // The middle pixel must give a ray straight along the view direction.
    Ray r = cam->ScreenPointToRay({540, 960, 0});
    ExpectNear(r.direction, {0, 0, 1}, "ray");

    // A turned, orthographic camera of half-height 5 looking down.
    cam->orthographic = true;
    cam->orthographicSize = 5;
    // Pitched by 90 degrees the camera looks down and world +z becomes up in the view, so z = 5
    // lies on the top edge, 10 units away.
    cam->transform()->SetPositionAndRotation({0, 10, 0}, Quaternion::Euler(90, 0, 0));
    ExpectNear(cam->WorldToViewportPoint({0, 0, 5}), {0.5f, 1.0f, 10}, "ortho top");
    ExpectNear(cam->ViewportToWorldPoint({0.5f, 0.0f, 10}), {0, 0, -5}, "ortho bottom");
}

// Cameras are created in an order that differs from their depths, so the sorted list cannot come
// from creation order.
TEST_F(RenderUnit, MainCameraIsTheEnabledOneTaggedMainCameraAndCamerasDrawByDepth) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* ui = MakeCamera("Untagged");
    ui->depth = 5;
    Camera* main = MakeCamera("MainCamera");
    Camera* second = MakeCamera("Untagged");
    second->depth = -1;
    EXPECT_EQ(Camera::main(), main);
    // The main camera keeps its default depth, which sorts between -1 and 5.
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{second, main, ui}));
    main->SetEnabled(false);
    // The tag alone is not enough: a disabled camera is passed over, and the lookup does not fall
    // back to another one.
    EXPECT_EQ(Camera::main(), nullptr);
    main->SetEnabled(true);
    int hooks = 0;
    main->onPreRender.AddListener([&](Camera*) { ++hooks; });
    StepFrames(3);
    // The hook runs once per frame for its camera.
    EXPECT_EQ(hooks, 3);
    EXPECT_EQ(Renderer::Instance().lastFrameCameraCount(), 3);
    // The null backend has no picture to save, so the capture reports failure.
    EXPECT_FALSE(Renderer::Instance().CaptureScreenshot((world().dataDir() / "x.png").string()));
}

// Renderers given the same material pointer see each other's edits until one asks for its own copy
// through material().
TEST_F(RenderUnit, SharedMaterialEditsReachEveryRendererCopiesDoNot) {
    GameObject* a = CreatePrimitive(PrimitiveType::Cube, Color(1, 0, 0, 1));
    auto shared = a->GetComponent<MeshRenderer>()->sharedMaterial();
    GameObject* b = CreatePrimitive(PrimitiveType::Cube);
    b->GetComponent<MeshRenderer>()->SetSharedMaterial(shared);

    // The first call to material() replaces the shared material on this renderer with a private
    // copy.
    auto own = b->GetComponent<MeshRenderer>()->material();
    EXPECT_NE(own, shared);
    EXPECT_EQ(b->GetComponent<MeshRenderer>()->material(), own);  // made once
    own->SetColor("_TintColor", Color(1, 1, 1, 0.5f));
    // The edit stays on the copy; the shared material still reads zero.
    EXPECT_EQ(shared->GetColor("_TintColor"), Color(0, 0, 0, 0));
    // The opposite direction: an edit to the shared material reaches the renderer still using it,
    // but not the copy made before.
    shared->SetFloat("_HsvShift", 180);
    EXPECT_EQ(a->GetComponent<MeshRenderer>()->sharedMaterial()->GetFloat("_HsvShift"), 180);
    EXPECT_EQ(own->GetFloat("_HsvShift"), 0);

    auto sand = std::make_shared<Material>(Shader::Find("Fairlune/Lit"));
    sand->SetColorMain(Color(0.9f, 0.8f, 0.5f, 1));
    sand->SetTextureOffset("_MainTex", {0.25f, 0});
    sand->EnableKeyword("_ALPHATEST_ON");
    sand->SetRenderQueue(RenderQueue::kTransparent);
    // Copies values into the existing object, so holders of the pointer keep it; colour, texture
    // offset, keywords and render queue all come across.
    shared->CopyPropertiesFromMaterial(*sand);
    EXPECT_EQ(shared->color(), Color(0.9f, 0.8f, 0.5f, 1));
    EXPECT_EQ(shared->mainTextureOffset(), Vector2(0.25f, 0));
    EXPECT_TRUE(shared->IsKeywordEnabled("_ALPHATEST_ON"));
    // The copied queue makes the material count as transparent.
    EXPECT_TRUE(shared->isTransparent());

    auto sky = std::make_shared<Material>(Shader::Find("Fairlune/Sky"));
    // With no queue set on the material, it takes the one of its shader.
    EXPECT_EQ(sky->renderQueue(), RenderQueue::kBackground);
    auto pixel = std::make_shared<Material>(Shader::Find("Fairlune/Pixelate"));
    EXPECT_EQ(pixel->GetInt("_PixelDensity"), 64);
    // Must exist before the failed lookup below in order to count its error.
    testing_support::LogCapture capture;
    // An unknown name gives null and one logged error, so callers have to check the result.
    EXPECT_EQ(Shader::Find("Nope"), nullptr);
    EXPECT_EQ(capture.Count(LogType::Error, "Nope"), 1);
}

TEST_F(RenderUnit, ParticleCountsFollowRateBurstsLifetimeAndStops) {
    constexpr float kFrame = 0.0625f;  // exact in binary, so the counts are exact
    GameObject* go = GameObject::Create("Dust");
    auto* ps = go->AddComponent<ParticleSystem>();
    // 8 per second is one particle every 0.125 s, or every second frame of 0.0625 s.
    ps->rateOverTime = 8;
    ps->startLifetime = 1.0f;
    ps->duration = 2.0f;
    ps->loop = false;
    ps->bursts.push_back({0.5f, 5});
    EXPECT_TRUE(ps->isPlaying());  // play on awake
    StepFrames(8, kFrame);         // 0.5 s: one every 0.125 s
    EXPECT_EQ(ps->particleCount(), 4);
    // The ninth frame ends at 0.5625 s and passes the burst time of 0.5 s. The rate has produced
    // 4.5 by then, so still 4 whole particles.
    Step(kFrame);  // the burst
    EXPECT_EQ(ps->particleCount(), 4 + 5);
    StepFrames(23, kFrame);  // 2 s: only those of the last second live; emission is over
    // 32 frames make 2 s. The burst died at about 1.5 s, and one second of emission at 8 per
    // second is still alive.
    EXPECT_EQ(ps->particleCount(), 8);
    EXPECT_FALSE(ps->isEmitting());
    // A system counts as playing while particles live, even after emission has ended.
    EXPECT_TRUE(ps->isPlaying());
    // One more second outlasts the lifetime of the last particle, and the system then stops by
    // itself.
    StepFrames(16, kFrame);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());

    // Slow motion halves the emission per real second.
    ps->Play();
    Time::SetTimeScale(0.5f);
    StepFrames(8, kFrame);
    // Half a second of frames is 0.25 s of scaled time, which gives 0.25 * 8 = 2 particles and
    // does not reach the burst.
    EXPECT_EQ(ps->particleCount(), 2);
    // The time scale is global, so it is put back before the steps that follow.
    Time::SetTimeScale(1.0f);

    // StopEmitting lets living particles finish, so the system still counts as playing; the
    // clearing variant below ends it at once.
    ps->Stop(true, ParticleStopBehavior::StopEmitting);
    EXPECT_TRUE(ps->isPlaying());
    EXPECT_GT(ps->particleCount(), 0);
    ps->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());

    // Simulate ahead: the state of 0.5625 s at once, then held there.
    ps->Simulate(0.5625f);
    // The same 4 + 5 as after nine separate frames.
    EXPECT_EQ(ps->particleCount(), 4 + 5);
    EXPECT_TRUE(ps->isPaused());
    StepFrames(5, kFrame);
    EXPECT_EQ(ps->particleCount(), 9);
    ps->Play();
    // Clear removes the particles without stopping the system.
    ps->Clear();
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isPlaying());
}

TEST_F(RenderUnit, StopWithChildrenReachesChildSystems) {
    GameObject* root = GameObject::Create("Explosion");
    auto* parent = root->AddComponent<ParticleSystem>();
    auto* child = GameObject::Create("Sparks", root)->AddComponent<ParticleSystem>();
    // Half a second with default settings is enough for the child to have particles to clear.
    StepFrames(5, 0.1f);
    EXPECT_GT(child->particleCount(), 0);
    parent->Stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(child->particleCount(), 0);
    EXPECT_TRUE(child->isStopped());
    // Passing false starts the parent alone and leaves the child stopped.
    parent->Play(false);
    EXPECT_TRUE(parent->isPlaying());
    EXPECT_TRUE(child->isStopped());
}

// Clip time advances by frame time times speed: a 2 s clip at speed 2 lasts 1 s, or ten frames of
// 0.1 s.
TEST_F(RenderUnit, VideoPlayerKeepsClipTimeAtItsSpeed) {
    GameObject* go = GameObject::Create("Splash");
    auto clip = std::make_shared<VideoClip>();
    clip->length = 2.0;
    auto* vp = go->AddComponent<VideoPlayer>();
    vp->clip = clip;
    vp->playbackSpeed = 2.0f;
    int ended = 0;
    vp->loopPointReached.AddListener([&](VideoPlayer*) { ++ended; });
    vp->Play();
    StepFrames(9, 0.1f);
    // After nine frames the clip is at about 1.8 s.
    EXPECT_TRUE(vp->isPlaying());
    EXPECT_EQ(ended, 0);
    Step(0.1f);
    EXPECT_FALSE(vp->isPlaying());
    // Reaching the end of a clip that does not loop stops the player and raises the event once.
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(vp->length(), 2.0);
}

// The mesh is a square of two triangles, one in each submesh, so the number of draw items shows
// how material slots are matched to submeshes.
TEST_F(RenderUnit, EachSubMeshDrawsWithItsMaterialSlot) {
    MakeCamera("MainCamera");
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices({{0, 0, 0}, {0, 1, 0}, {1, 1, 0}, {1, 0, 0}});
    mesh->SetSubMeshCount(2);
    mesh->SetTriangles({0, 1, 2}, 0);
    mesh->SetTriangles({0, 2, 3}, 1);
    GameObject* ball = GameObject::Create("Ball");
    ball->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    auto* r = ball->AddComponent<MeshRenderer>();
    auto lit = std::make_shared<Material>(Shader::Find("Fairlune/Lit"));
    struct Case {
        std::vector<std::shared_ptr<Material>> slots;
        // With one slot, both submeshes still draw. A null slot skips its submesh, and an empty
        // list draws nothing.
        int drawn;
    } cases[] = {{{lit, lit}, 2}, {{lit}, 2}, {{nullptr, lit}, 1}, {{}, 0}};
    // Builds the camera's pass directly, since frames on the null backend collect no draw items.
    // Opaque and transparent items are added so the count does not depend on the queue.
    auto drawn = [] {
        CameraPass pass = Renderer::Instance().BuildPass(*Camera::main());
        return static_cast<int>(pass.opaque.size() + pass.transparent.size());
    };
    for (auto& c : cases) {
        r->SetSharedMaterials(c.slots);
        Step();
        EXPECT_EQ(drawn(), c.drawn) << c.slots.size();
    }
    r->SetSharedMaterials({lit, lit});
    Step();
    EXPECT_EQ(Renderer::Instance().lastFrameDrawCount(), 0) << "a frame without pixels collects nothing";
    r->SetEnabled(false);
    Step();
    EXPECT_EQ(drawn(), 0);
    // Enabled again first, so that the zero below comes from the layer mask alone.
    r->SetEnabled(true);
    ball->SetLayer(8);
    // Bit 8 is cleared, so the camera skips the layer the object was just put on.
    Camera::main()->cullingMask = ~(1u << 8);
    Step();
    EXPECT_EQ(drawn(), 0);
    // World bounds follow the object.
    ball->transform()->SetPosition({5, 0, 0});
    // The vertices span x from 0 to 1, so the centre is 0.5 plus the object's 5. The bounds are
    // current without a step.
    EXPECT_NEAR(r->bounds().center.x, 5.5f, 1e-4f);
}

}  // namespace
