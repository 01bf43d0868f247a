// Real drawing through SDL's offscreen driver: known scenes, their PNGs written beside the test
// program, and pixels checked by reading the frame back.
#include <SDL.h>

#include <cstdlib>
#include <filesystem>

#include "engine/render/Camera.h"
#include "engine/render/GLRenderBackend.h"
#include "engine/render/GlSurface.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/PostProcessVolume.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureLibrary.h"
#include "engine/render/TrailRenderer.h"
#include "tests/support/EngineTest.h"
#include "tests/support/gl/GlTest.h"

using namespace engine;

namespace render_gl_fixture {
// Scenes are drawn through the real backend and judged by colours at chosen pixels. A test makes a
// camera, adds objects or a UI pass, and calls Shot, which steps a frame, saves it as a PNG and
// returns the pixels read back. Near compares colours with a tolerance, and WorldToScreenPoint
// finds the pixel for a point in the scene. Pixel rows count from the bottom, as the floor and sky
// checks rely on. Render settings, the renderer and the texture library are shared, so passes and
// sprites are taken out after use.
void BuildMenuCanvas(SpriteRef picture);
}

namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 240;

class RenderGl : public testing_support::GlTest {
protected:
    RenderGl() : GlTest(kWidth, kHeight) {}
    void SetUp() override {
        GlTest::SetUp();
        if (HasFatalFailure()) return;
    }
    void TearDown() override {
        GlTest::TearDown();
    }

    // The tag is what lets Camera::main() find this camera later. It stands five units back on z,
    // so an object at the origin is 5 away. The game object owns the component; the returned
    // pointer is for changing settings between shots.
    Camera* MakeCamera(Color background) {
        GameObject* go = GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        go->transform()->SetPosition({0, 0, -5});
        auto* cam = go->AddComponent<Camera>();
        cam->clearFlags = CameraClearFlags::SolidColor;
        cam->backgroundColor = background;
        return cam;
    }

    // Ambient light is a global setting, so it stays at 0.3 when a test switches the sun off, and
    // that is the light left over.
    void MakeSun() {
        GameObject* sun = GameObject::Create("Sun");
        sun->SetTag("Sun");
        sun->transform()->SetRotation(Quaternion::Euler(30, 20, 0));
        sun->AddComponent<Light>();
        RenderSettings::ambientLight = Color(0.3f, 0.3f, 0.3f, 1);
    }

    // The step has to come first, since it draws the frame that both the PNG and the read-back are
    // taken from. ReadScreen resizes the 1 x 1 texture to the frame.
    Texture2D Shot(const std::string& name) {
        Step();
        EXPECT_TRUE(Renderer::Instance().CaptureScreenshot(name + ".png"));
        EXPECT_TRUE(std::filesystem::exists(name + ".png"));
        Texture2D pixels(1, 1);
        EXPECT_TRUE(Renderer::Instance().ReadScreen(pixels));
        return pixels;
    }

};

// Alpha is not compared. The default tolerance of 0.06 is about 15 steps out of 255, enough for
// rounding but not for a wrong colour.
bool Near(Color a, Color b, float tol = 0.06f) {
    return std::fabs(a.r - b.r) < tol && std::fabs(a.g - b.g) < tol && std::fabs(a.b - b.b) < tol;
}

TEST_F(RenderGl, ClearColourFillsTheFrameWhereNothingIsDrawn) {
    MakeCamera(Color(0.0f, 0.5f, 1.0f, 1));
    Texture2D px = Shot("render_gl_clear");
    ASSERT_EQ(px.width(), kWidth);
    ASSERT_EQ(px.height(), kHeight);
    // Two opposite corners and the middle: a viewport that is too small or shifted would miss at
    // least one of them.
    for (auto [x, y] : {std::pair{0, 0}, {kWidth - 1, kHeight - 1}, {kWidth / 2, kHeight / 2}})
        EXPECT_TRUE(Near(px.GetPixel(x, y), Color(0.0f, 0.5f, 1.0f))) << x << "," << y;
}

TEST_F(RenderGl, WhereNoCameraDrawsTheFrameIsBlack) {
    Camera* cam = MakeCamera(Color(1, 1, 1, 1));
    Texture2D whole = Shot("render_gl_whole_camera");
    EXPECT_TRUE(Near(whole.GetPixel(kWidth - 2, kHeight / 2), Color(1, 1, 1)));
    // The camera now covers the left half only: the right half is black again, not last frame's.
    cam->rect = Rect(0, 0, 0.5f, 1);
    Texture2D half = Shot("render_gl_half_camera");
    EXPECT_TRUE(Near(half.GetPixel(2, kHeight / 2), Color(1, 1, 1)));
    EXPECT_TRUE(Near(half.GetPixel(kWidth - 2, kHeight / 2), Color(0, 0, 0)));
    // And with no camera at all.
    cam->SetEnabled(false);
    Texture2D none = Shot("render_gl_no_camera");
    EXPECT_TRUE(Near(none.GetPixel(2, kHeight / 2), Color(0, 0, 0)));
}

TEST_F(RenderGl, LitRedCubeIsRedInTheMiddleAndShadedByTheSun) {
    MakeCamera(Color(0, 0, 1, 1));
    MakeSun();
    GameObject* cube = CreatePrimitive(PrimitiveType::Cube, Color(1, 0, 0, 1));
    cube->transform()->SetRotation(Quaternion::Euler(20, 30, 0));
    Texture2D px = Shot("render_gl_lit_cube");
    Color centre = px.GetPixel(kWidth / 2, kHeight / 2);
    // The exact red depends on the face's angle to the sun, so a lower bound is used, while green
    // and blue must stay near 0 to show that this is the cube and not the blue background.
    EXPECT_GT(centre.r, 0.3f);
    EXPECT_LT(centre.g, 0.1f);
    EXPECT_LT(centre.b, 0.1f);
    EXPECT_TRUE(Near(px.GetPixel(2, 2), Color(0, 0, 1)));

    // Without the sun only the ambient light is left: the face is darker.
    Light::Sun()->SetEnabled(false);
    // Taken from the same view, so any change at the centre comes from the light. The margin of
    // 0.1 keeps a rounding difference from passing as shading.
    Texture2D dark = Shot("render_gl_unlit_cube");
    EXPECT_LT(dark.GetPixel(kWidth / 2, kHeight / 2).r, centre.r - 0.1f);
}

TEST_F(RenderGl, MeshesReachingIntoTheViewAreDrawnWhereverTheirCornersLie) {
    MakeCamera(Color(0, 0, 1, 1));
    MakeSun();
    // A floor under the camera and far past it on every side: no corner of it is in view.
    GameObject* floor = CreatePrimitive(PrimitiveType::Cube, Color(1, 0, 0, 1));
    floor->transform()->SetPosition({0, -2, 0});
    // The cube becomes a slab from -100 to 100 in x and z with its top at y -1.75. A visibility
    // test that looked for corners in view would wrongly drop it.
    floor->transform()->SetLocalScale({200, 0.5f, 200});
    // A cube over the left edge, most of it outside.
    GameObject* edge = CreatePrimitive(PrimitiveType::Cube, Color(0, 1, 0, 1));
    edge->transform()->SetPosition({-2.4f, 1.5f, 0});
    Texture2D px = Shot("render_gl_reaching_meshes");
    // Row 4 is near the bottom of the picture, where the floor should be.
    Color under = px.GetPixel(kWidth / 2, 4);
    EXPECT_GT(under.r, 0.2f);
    EXPECT_LT(under.b, 0.1f);
    int green = 0;
    // Looks down the leftmost column for pixels that are green without blue, which neither the red
    // floor nor the blue background can be. A count is used because the cube's exact rows depend
    // on the projection.
    for (int y = 0; y < kHeight; ++y) green += px.GetPixel(0, y).g > 0.2f && px.GetPixel(0, y).b < 0.1f ? 1 : 0;
    EXPECT_GT(green, 5) << "the edge cube shows at the left edge";
    EXPECT_TRUE(Near(px.GetPixel(kWidth - 2, kHeight - 2), Color(0, 0, 1)));
}

TEST_F(RenderGl, PixelationPassMakesBlocksOfOneColour) {
    Camera* cam = MakeCamera(Color(0, 0, 0, 1));
    MakeSun();
    GameObject* sphere = CreatePrimitive(PrimitiveType::Sphere, Color(1, 1, 1, 1));
    sphere->transform()->SetLocalScale({3, 3, 3});
    auto mat = std::make_shared<Material>(Shader::Find("Fairlune/Pixelate"));
    // Eight cells over the height of 240 make a cell 30 pixels high.
    mat->SetFloat("_PixelDensity", 8);
    // Portrait: the multiplier is (w / h, 1).
    mat->SetVector("_AspectRatioMultiplier", Vector4(static_cast<float>(kWidth) / kHeight, 1, 0, 0));
    cam->postProcessMaterial = mat;
    Texture2D px = Shot("render_gl_pixelated");
    // 8 cells high, 5.33 -> 5 across: every pixel in a cell has the cell's colour.
    int cellW = kWidth / 5, cellH = kHeight / 8;
    int differing = 0;
    for (int cy = 0; cy < 8; ++cy)
        for (int cx = 0; cx < 5; ++cx) {
            // Two pixels near opposite corners stand for the cell. With cells of 32 x 30, the
            // first cell is read at (2, 2) and (29, 27), a little inside so that rounding at a
            // border cannot pick up the neighbour.
            Color first = px.GetPixel(cx * cellW + 2, cy * cellH + 2);
            Color last = px.GetPixel(cx * cellW + cellW - 3, cy * cellH + cellH - 3);
            if (!Near(first, last, 0.01f)) ++differing;
        }
    EXPECT_EQ(differing, 0);
    // The sphere is still there: the middle cell is lit, the corner cell black.
    EXPECT_GT(px.GetPixel(kWidth / 2, kHeight / 2).r, 0.2f);
    EXPECT_TRUE(Near(px.GetPixel(1, 1), Color(0, 0, 0)));
}

TEST_F(RenderGl, TrailParticlesAndCanvasTextDrawOverTheBackground) {
    MakeCamera(Color(0, 0, 0, 1));
    GameObject* mover = GameObject::Create("Mover");
    auto* trail = mover->AddComponent<TrailRenderer>();
    trail->startWidth = trail->endWidth = 0.5f;
    trail->startColor = trail->endColor = Color(0, 1, 0, 1);
    trail->SetSharedMaterial(std::make_shared<Material>(Shader::Find("Fairlune/Unlit")));
    // Moves from x -1.5 to 1.5 in steps of 0.3. The trail needs a frame at each stop to record the
    // path; setting just the last position would leave it nothing to draw between. The mover
    // passes x 0 at i = 5, where the trail is sampled later.
    for (int i = 0; i <= 10; ++i) {
        mover->transform()->SetPosition({-1.5f + 0.3f * static_cast<float>(i), -2.0f, 0});
        Step();
    }
    GameObject* sparks = GameObject::Create("Sparks");
    sparks->transform()->SetPosition({0, 2, 0});
    auto* ps = sparks->AddComponent<ParticleSystem>();
    // With no speed the particles stay within 0.1 of the emitter, and at size 0.5 they cover its
    // centre, which is the point sampled.
    ps->startSpeed = 0;
    ps->startSize = 0.5f;
    ps->startColor = Color(1, 1, 0, 1);
    ps->bursts.push_back({0, 20});
    ps->shapeRadius = 0.1f;
    ps->SetSharedMaterial(std::make_shared<Material>(Shader::Find("Fairlune/Particles")));
    // The pass stays registered with the shared renderer until its number is given to
    // RemoveUiPass, so that call has to follow the shot or later tests would draw these shapes
    // too.
    int pass = Renderer::Instance().AddUiPass([](Canvas2D& c) {
        c.DrawRect({10, 10, 60, 30}, Color(1, 1, 1, 1));
        c.DrawText({"Fairlune", {10, kHeight - 10}, 24, Color(1, 0, 1, 1)});
    });
    Texture2D px = Shot("render_gl_trail_particles_text");
    Renderer::Instance().RemoveUiPass(pass);
    EXPECT_GT(ps->particleCount(), 0);
    // The screen point is in the same pixels as GetPixel, so it needs no flip or scaling, just a
    // cast to int.
    Vector3 trailPt = Camera::main()->WorldToScreenPoint({0, -2, 0});
    EXPECT_GT(px.GetPixel(static_cast<int>(trailPt.x), static_cast<int>(trailPt.y)).g, 0.5f);
    Vector3 sparkPt = Camera::main()->WorldToScreenPoint({0, 2, 0});
    Color spark = px.GetPixel(static_cast<int>(sparkPt.x), static_cast<int>(sparkPt.y));
    EXPECT_GT(spark.r, 0.5f);
    EXPECT_GT(spark.g, 0.5f);
    // The middle of the white rectangle, which spans x 10 to 70 and y 10 to 40.
    EXPECT_TRUE(Near(px.GetPixel(40, 25), Color(1, 1, 1)));
    int textPixels = 0;
    for (int y = kHeight - 40; y < kHeight - 10; ++y)
        for (int x = 10; x < 120; ++x)
            if (!Near(px.GetPixel(x, y), Color(0, 0, 0), 0.2f)) ++textPixels;
    EXPECT_GT(textPixels, 30);
}

TEST_F(RenderGl, AScreenOfMoreThanSixtyFiveThousandVerticesIsDrawnWhole) {
    MakeCamera(Color(0, 0, 0, 1));
    // 20,000 one-pixel quads (80,000 vertices) in red, then one green one that lies past the
    // 16-bit index range.
    int pass = Renderer::Instance().AddUiPass([](Canvas2D& c) {
        // The quads fill a 100 x 100 block twice: i / 100 runs to 199 and the second % 100 wraps
        // it back to row 0. At four vertices each, the green quad starts at vertex 80,000. Cut to
        // 16 bits that would be 14,464, a vertex of an early red quad, and the green one would not
        // appear.
        for (int i = 0; i < 20000; ++i) c.DrawRect({static_cast<float>(i % 100), static_cast<float>(i / 100 % 100), 1, 1}, Color(1, 0, 0, 1));
        c.DrawRect({120, 200, 20, 20}, Color(0, 1, 0, 1));
    });
    Texture2D px = Shot("render_gl_many_vertices");
    Renderer::Instance().RemoveUiPass(pass);
    EXPECT_TRUE(Near(px.GetPixel(50, 50), Color(1, 0, 0)));
    EXPECT_TRUE(Near(px.GetPixel(130, 210), Color(0, 1, 0)));
}

TEST_F(RenderGl, CameraIntoRenderTextureLeavesTheScreenAlone) {
    Camera* screenCam = MakeCamera(Color(0, 0, 0, 1));
    // The higher depth puts the screen camera after the preview, so green left over from the
    // preview's target would have to be cleared or kept apart to pass.
    screenCam->depth = 1;
    GameObject* previewGo = GameObject::Create("Preview");
    previewGo->transform()->SetPosition({0, 0, -5});
    auto* preview = previewGo->AddComponent<Camera>();
    preview->clearFlags = CameraClearFlags::SolidColor;
    preview->backgroundColor = Color(0, 1, 0, 1);
    // Setting a target texture is what sends this camera away from the screen. Its size of 32 x 32
    // is independent of the frame's.
    preview->targetTexture = std::make_shared<RenderTexture>(32, 32);
    Texture2D screen = Shot("render_gl_preview_screen");
    EXPECT_TRUE(Near(screen.GetPixel(5, 5), Color(0, 0, 0)));
    Texture2D rt(1, 1);
    // A failed read would leave the 1 x 1 texture, so the test stops here before it looks at pixel
    // (16, 16).
    ASSERT_TRUE(Renderer::Instance().ReadRenderTexture(*preview->targetTexture, rt));
    EXPECT_EQ(rt.width(), 32);
    EXPECT_TRUE(Near(rt.GetPixel(16, 16), Color(0, 1, 0)));
}

TEST_F(RenderGl, CanvasImageAndTextDrawOverTheCameras) {
    MakeCamera(Color(0, 0, 0, 1));
    auto red = std::make_shared<Texture2D>(4, 4, Color(1, 0, 0, 1));
    render_gl_fixture::BuildMenuCanvas(TextureLibrary::MakeSprite("red-button", red));
    Step();
    Texture2D px = Shot("render_gl_canvas");
    // The library is shared between tests, so the name is freed once the frame has been drawn and
    // read.
    TextureLibrary::Remove("red-button");
    // The image covers 60 x 60 around (80, 60).
    EXPECT_TRUE(Near(px.GetPixel(80, 60), Color(1, 0, 0)));
    // The image ends at y 90, so this point five pixels above it must be background: an image
    // drawn too large would show here.
    EXPECT_TRUE(Near(px.GetPixel(80, 95), Color(0, 0, 0)));
    // The label's area around (80, 190) is no longer all background.
    int lit = 0;
    for (int y = 170; y < 210; ++y)
        for (int x = 10; x < 150; ++x)
            if (px.GetPixel(x, y).r > 0.5f) ++lit;
    // Glyph shapes depend on the font, so the test asks for enough bright pixels and not for
    // particular ones.
    EXPECT_GT(lit, 50);
}

TEST_F(RenderGl, ColourGradingOfTheVolumeBlendsByWeightAndCanBeSwitchedOff) {
    MakeCamera(Color(1, 0, 0, 1));
    auto profile = std::make_shared<PostProcessProfile>();
    profile->AddColorGrading().saturation = 0.0f;  // grey
    auto* volume = GameObject::Create("PostProcess")->AddComponent<PostProcessVolume>();
    volume->profile = profile;
    // At saturation 0 the three channels all take the colour's luminance, and pure red contributes
    // 0.2126 of it.
    float grey = 0.2126f;
    // The weight mixes the original with the graded colour. At 0.5, red is 0.5 + 0.1063 = 0.606
    // and the other channels are 0.106; at 0 the grading has no effect, and the last case shows
    // the same result at full weight once the effect is disabled.
    struct Case {
        float weight;
        bool enabled;
        Color expected;
    } cases[] = {{1.0f, true, Color(grey, grey, grey)},
                 {0.5f, true, Color(0.5f + grey * 0.5f, grey * 0.5f, grey * 0.5f)},
                 {0.0f, true, Color(1, 0, 0)},
                 {1.0f, false, Color(1, 0, 0)}};
    for (auto& c : cases) {
        volume->weight = c.weight;
        // The profile and volume are reused, so weight and switch are both set for each case. The
        // scene has no objects: the graded colour is the camera's clear colour.
        profile->colorGrading()->enabled = c.enabled;
        Texture2D px = Shot("render_gl_grading");
        EXPECT_TRUE(Near(px.GetPixel(kWidth / 2, kHeight / 2), c.expected)) << c.weight << " " << c.enabled;
    }
}

TEST_F(RenderGl, LinearFogHidesFarMeshesAndTheSkyTakesItsTint) {
    Camera* cam = MakeCamera(Color(0, 0, 0, 1));
    // Replaces the solid clear set by MakeCamera, so the black passed to it should not be seen at
    // the top of the picture.
    cam->clearFlags = CameraClearFlags::Skybox;
    auto sky = std::make_shared<Material>(Shader::Find("Fairlune/Sky"));
    sky->SetColor("_Tint", Color(1, 0, 1, 1));
    RenderSettings::skybox = sky;
    GameObject* nearCube = CreatePrimitive(PrimitiveType::Cube, Color(1, 0, 0, 1));
    nearCube->transform()->SetPosition({-0.6f, 0, 0});
    // Unlit, because there is no sun here and shading would darken the red that is compared below.
    nearCube->GetComponent<MeshRenderer>()->sharedMaterial()->SetShader(Shader::Find("Fairlune/Unlit"));
    GameObject* farCube = CreatePrimitive(PrimitiveType::Cube, Color(1, 0, 0, 1));
    farCube->transform()->SetPosition({3, 0, 40});
    farCube->transform()->SetLocalScale({8, 8, 8});
    RenderSettings::fog = true;
    RenderSettings::fogColor = Color(0, 1, 0, 1);
    // From the camera at z -5, the near cube's front at -0.5 is 4.5 away, short of the fog's
    // start. The far cube's front at 36 is 41 away, beyond the end, so it is wholly fog colour.
    RenderSettings::fogStartDistance = 10;
    RenderSettings::fogEndDistance = 30;
    Texture2D px = Shot("render_gl_fog_sky");
    // The points lie on the front faces, half the cube's size before its centre: 0 - 0.5 and 40 -
    // 4.
    Vector3 nearPt = cam->WorldToScreenPoint({-0.6f, 0, -0.5f});
    Vector3 farPt = cam->WorldToScreenPoint({3, 0, 36});
    EXPECT_TRUE(Near(px.GetPixel(static_cast<int>(nearPt.x), static_cast<int>(nearPt.y)), Color(1, 0, 0)));
    EXPECT_TRUE(Near(px.GetPixel(static_cast<int>(farPt.x), static_cast<int>(farPt.y)), Color(0, 1, 0)));
    // Looking level, the top of the picture is sky: magenta-tinted, not the clear colour.
    Color top = px.GetPixel(kWidth / 2, kHeight - 2);
    EXPECT_GT(top.r, 0.3f);
    EXPECT_GT(top.b, 0.3f);
    // Fog is pure green, so less green than red shows that the sky keeps its own tint and is not
    // fogged over.
    EXPECT_LT(top.g, top.r);
}

TEST_F(RenderGl, NamedMaterialPropertiesChangeWhatIsDrawn) {
    MakeCamera(Color(0, 0, 0, 1));
    GameObject* quad = CreatePrimitive(PrimitiveType::Quad, Color(1, 0, 0, 1));
    // Large enough for the quad to cover both the centre and the point 2.5 units left of it.
    quad->transform()->SetLocalScale({20, 20, 1});
    auto* renderer = quad->GetComponent<MeshRenderer>();
    // The cases start from unlit red and change one thing. A hue turn of 120 makes it green, a
    // tint of alpha 0.5 goes halfway to blue, and an emission colour is added on top, giving (1,
    // 0.5, 0).
    struct Case {
        const char* what;
        std::function<void(Material&)> set;
        Color expected;
    } cases[] = {
        {"plain", [](Material&) {}, Color(1, 0, 0)},
        {"hue shift", [](Material& m) { m.SetFloat("_HsvShift", 120); }, Color(0, 1, 0)},
        {"brightness", [](Material& m) { m.SetFloat("_HsvBright", 0.5f); }, Color(0.5f, 0, 0)},
        {"tint flash", [](Material& m) { m.SetColor("_TintColor", Color(0, 0, 1, 0.5f)); }, Color(0.5f, 0, 0.5f)},
        {"emission", [](Material& m) { m.SetColor("_EmissionColor", Color(0, 0.5f, 0, 1)); }, Color(1, 0.5f, 0)},
        {"emission strength",
         [](Material& m) {
             m.SetColorMain(Color(0.4f, 0, 0, 1));
             // The strength adds the colour to itself once more: 0.4 * (1 + 1) = 0.8. The darker
             // red is needed because full red would already be at the limit.
             m.SetFloat("_Emission", 1);
         },
         Color(0.8f, 0, 0)},
        {"texture offset",
         [](Material& m) {
             auto tex = std::make_shared<Texture2D>(2, 1, Color(0, 0, 0, 1));
             tex->SetPixel(1, 0, Color(1, 1, 1, 1));
             // Without point filtering the black and white texels would blend, and the sample
             // would be some shade between.
             tex->filterMode = FilterMode::Point;
             m.SetMainTexture(tex);
             // The quad spans x -10 to 10, so the point at -2.5 has u 0.375, in the black left
             // texel. Adding 0.5 makes it 0.875, in the white one, which leaves the red unchanged.
             m.SetMainTextureOffset({0.5f, 0});
         },
         Color(1, 0, 0)},  // left of centre: the black texel, shifted onto the white one
        {"alpha blend",
         [](Material& m) {
             m.SetShader(Shader::Find("Fairlune/LitTransparent"));
             m.SetRenderQueue(RenderQueue::kTransparent);
             // The source counts by its alpha and the background by the rest: 0.5 * red + 0.5 *
             // black gives (0.5, 0, 0).
             m.SetFloat("_SrcBlend", static_cast<float>(BlendFactor::SrcAlpha));
             m.SetFloat("_DstBlend", static_cast<float>(BlendFactor::OneMinusSrcAlpha));
             m.SetColorMain(Color(1, 0, 0, 0.5f));
             RenderSettings::ambientLight = Color(1, 1, 1, 1);  // unlit by any sun: full colour
         },
         Color(0.5f, 0, 0)},
    };
    for (auto& c : cases) {
        // A new material for each case keeps the settings of one from carrying over into the next.
        auto m = std::make_shared<Material>(Shader::Find("Fairlune/Unlit"));
        m->SetColorMain(Color(1, 0, 0, 1));
        c.set(*m);
        renderer->SetSharedMaterial(m);
        Texture2D px = Shot("render_gl_material");
        Vector3 left = Camera::main()->WorldToScreenPoint({-2.5f, 0, 0});
        // At the centre u is exactly 0.5, on the border between the two texels, so the texture
        // case reads a point to the left instead.
        int x = std::string(c.what) == "texture offset" ? static_cast<int>(left.x) : kWidth / 2;
        EXPECT_TRUE(Near(px.GetPixel(x, kHeight / 2), c.expected, 0.08f)) << c.what;
    }
}

}  // namespace
