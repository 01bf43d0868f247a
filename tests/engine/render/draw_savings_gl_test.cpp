// The OpenGL backend's draw savings (colour worked once per draw, flat faces lit per triangle,
// far faces of closed solids culled, fog skipped where none reaches) leave every pixel as the
// long way draws it: each scene is drawn both ways and read back.
#include <cmath>
#include <cstdlib>
#include <functional>
#include <string>

#include "engine/render/Camera.h"
#include "engine/render/GLRenderBackend.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "tests/support/gl/GlTest.h"

using namespace engine;

namespace {

// Scenes are drawn twice from the same state, once with the backend's savings off and once with
// them on, and the two read-backs are compared pixel by pixel. SetUp supplies the camera, sun and
// ambient light; a case adds its objects under a root that is destroyed before the next case.
// DrawBothWays steps once and calls Draw for each way, which leaves the savings on again. The last
// test looks at one centre pixel instead, to check the depth that a second camera meets.
constexpr int kWidth = 160;
constexpr int kHeight = 240;
const Color kBackground(0, 0, 0.25f, 1);

class DrawSavingsGl : public testing_support::GlTest {
protected:
    DrawSavingsGl() : GlTest(kWidth, kHeight) {}

    void SetUp() override {
        GlTest::SetUp();
        // A fatal failure in the base SetUp only returns from that function, so it has to be
        // checked here before objects are made for a renderer that did not start.
        if (HasFatalFailure()) return;
        GameObject* go = GameObject::Create("Main Camera");
        go->SetTag("MainCamera");
        go->transform()->SetPosition({0, 0, -5});
        camera_ = go->AddComponent<Camera>();
        camera_->clearFlags = CameraClearFlags::SolidColor;
        camera_->backgroundColor = kBackground;
        GameObject* sun = GameObject::Create("Sun");
        sun->SetTag("Sun");
        sun->transform()->SetRotation(Quaternion::Euler(30, 20, 0));
        sun->AddComponent<Light>();
        RenderSettings::ambientLight = Color(0.3f, 0.3f, 0.3f, 1);
    }

    // The cast is to a reference, so a backend of another kind throws std::bad_cast instead of
    // giving null.
    GLRenderBackend& backend() { return dynamic_cast<GLRenderBackend&>(Renderer::Instance().backend()); }

    Texture2D Draw(bool savings) {
        backend().SetDrawSavings(savings);
        Renderer::Instance().Render();
        Texture2D px(1, 1);
        EXPECT_TRUE(Renderer::Instance().ReadScreen(px));
        // The backend outlives this call, so the switch is put back on for whatever draws next.
        backend().SetDrawSavings(true);
        return px;
    }

    /// Pixels where the two ways differ by more than a rounding step, and where the long way
    /// drew anything at all.
    struct Comparison {
        // Both are counts of pixels, not of channels: a pixel that differs in red and blue adds
        // one.
        int differing = 0, drawn = 0;
    };
    Comparison DrawBothWays() {
        // Stepping happens once, before both draws. A step between them could move the scene on
        // and show up as a difference that the savings did not cause.
        Step();
        const Texture2D longWay = Draw(false), saved = Draw(true);
        Comparison c;
        const auto& a = longWay.rawData();
        const auto& b = saved.rawData();
        // Images of different sizes cannot be compared by index, so the long way's whole byte
        // count is reported as differing.
        if (a.size() != b.size()) return {static_cast<int>(a.size()), 0};
        // Four bytes make a pixel; the inner loop reads the first three, so alpha is not compared.
        for (size_t i = 0; i + 3 < a.size(); i += 4) {
            bool differs = false, drawn = false;
            for (size_t k = 0; k < 3; ++k) {
                // The bytes are widened to int so that the difference can go negative before abs.
                // 100 against 101 passes, 100 against 102 counts as differing.
                differs = differs || std::abs(static_cast<int>(a[i + k]) - static_cast<int>(b[i + k])) > 1;
                // Indexing from the address of r relies on Color holding r, g and b as floats in a
                // row. The background's blue is 0.25 * 255 = 63.75, rounded to 64, so blue bytes
                // 62 to 66 still count as background.
                drawn = drawn || std::abs(static_cast<int>(a[i + k]) - static_cast<int>(std::lround(255 * (&kBackground.r)[k]))) > 2;
            }
            c.differing += differs;
            c.drawn += drawn;
        }
        return c;
    }

    Camera* camera_ = nullptr;
};

// The default turn shows the camera several faces at different angles to the sun. A null scene is
// allowed and is passed on to CreatePrimitive.
GameObject* Cube(GameObject* scene, Color colour, Vector3 position, Vector3 scale = {1, 1, 1}, Vector3 euler = {20, 30, 0}) {
    GameObject* go = CreatePrimitive(PrimitiveType::Cube, colour, scene);
    go->transform()->SetPosition(position);
    go->transform()->SetLocalScale(scale);
    go->transform()->SetRotation(Quaternion::Euler(euler.x, euler.y, euler.z));
    return go;
}

Material& MaterialOf(GameObject* go) { return *go->GetComponent<MeshRenderer>()->sharedMaterial(); }
Mesh& MeshOf(GameObject* go) { return *go->GetComponent<MeshFilter>()->sharedMesh(); }

// Texels whose x + y is odd get b, so (0, 0) is a and (1, 0) is b. Point filtering keeps the two
// from blending at their borders, which also keeps alpha at one of the two given values.
std::shared_ptr<Texture2D> Checker(Color a, Color b) {
    auto tex = std::make_shared<Texture2D>(4, 4, a);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            if ((x + y) % 2) tex->SetPixel(x, y, b);
    tex->filterMode = FilterMode::Point;
    tex->Apply();
    return tex;
}

// Covers draws that can take a saving and draws where taking it wrongly would show. In the box
// around the camera, z -7 to -1 about a camera at -5, the faces turned inward are all there is to
// see. The box at the near plane starts 0.05 right of the camera and spans z -5.3 to -4.3, so its
// inside shows through the cut. The mirrored cube's negative x scale reverses its winding on
// screen.
TEST_F(DrawSavingsGl, EveryKindOfDrawLooksTheSameWithTheSavingsAsWithout) {
    struct Case {
        const char* what;
        std::function<void(GameObject* scene)> build;
    } cases[] = {
        {"hue-shifted, tinted, glowing cube of one vertex colour",
         [](GameObject* scene) {
             GameObject* go = Cube(scene, Color(1, 0.2f, 0.1f, 1), {0, 0, 0});
             // The cube has 24 vertices, and giving all of them the same colour is what lets the
             // colour be worked once for the draw.
             MeshOf(go).SetColors(std::vector<Color>(24, Color(0.5f, 1, 0.8f, 1)));
             Material& m = MaterialOf(go);
             m.SetFloat("_HsvShift", 100);
             m.SetFloat("_HsvSaturation", 0.7f);
             m.SetFloat("_HsvBright", 1.2f);
             m.SetColor("_TintColor", Color(0, 0, 1, 0.3f));
             m.SetColor("_EmissionColor", Color(0.1f, 0, 0, 1));
             m.SetFloat("_Emission", 0.2f);
         }},
        {"unlit hue-shifted cube",
         [](GameObject* scene) {
             GameObject* go = Cube(scene, Color(0.2f, 0.6f, 0.9f, 1), {0, 0, 0});
             MaterialOf(go).SetShader(Shader::Find("Fairlune/Unlit"));
             MaterialOf(go).SetFloat("_HsvShift", 200);
         }},
        {"textured hue-shifted cube of one vertex colour",
         [](GameObject* scene) {
             GameObject* go = Cube(scene, Color(1, 1, 1, 1), {0, 0, 0});
             MeshOf(go).SetColors(std::vector<Color>(24, Color(1, 0.5f, 0.5f, 1)));
             // With a texture the base colour changes from texel to texel, so a hue shift worked
             // once for the whole draw could not give both checker colours.
             MaterialOf(go).SetMainTexture(Checker(Color(1, 0, 0, 1), Color(0, 1, 0, 1)));
             MaterialOf(go).SetFloat("_HsvShift", 60);
         }},
        {"flat-lit floor running into the fog",
         [](GameObject* scene) {
             RenderSettings::fog = true;
             RenderSettings::fogColor = Color(0.8f, 0.8f, 0.9f, 1);
             RenderSettings::fogStartDistance = 3;
             RenderSettings::fogEndDistance = 25;
             // The floor is 30 long about z 10, so it runs from roughly beside the camera at z -5
             // to about 30 away, across both the fog's start at 3 and its end at 25.
             Cube(scene, Color(0.2f, 0.8f, 0.3f, 1), {0, -1.5f, 10}, {12, 0.5f, 30}, {0, 10, 0});
         }},
        {"cubes before the fog, reaching into it, wholly in it and reaching out of it",
         [](GameObject* scene) {
             RenderSettings::fog = true;
             RenderSettings::fogColor = Color(0, 1, 0, 1);
             RenderSettings::fogStartDistance = 10;
             RenderSettings::fogEndDistance = 30;
             // Seen from z -5 the four lie about 5, 10, 45 and 30 away, against fog from 10 to 30:
             // short of it, across its start, beyond its end and across its end.
             Cube(scene, Color(1, 0, 0, 1), {-0.6f, 0, 0});
             Cube(scene, Color(1, 0, 1, 1), {1.2f, 1, 5}, {2, 2, 2});
             Cube(scene, Color(1, 0, 0, 1), {3, 0, 40}, {8, 8, 8});
             Cube(scene, Color(1, 1, 0, 1), {-3, -3, 25}, {6, 6, 6}, {0, 0, 0});
         }},
        {"smooth-lit sphere",
         [](GameObject* scene) {
             GameObject* go = CreatePrimitive(PrimitiveType::Sphere, Color(0.8f, 0.8f, 0.8f, 1), scene);
             go->transform()->SetLocalScale({2, 2, 2});
         }},
        {"mirrored cube", [](GameObject* scene) { Cube(scene, Color(0.9f, 0.5f, 0.1f, 1), {0, 0, 0}, {-1, 1.5f, 1}); }},
        {"inside-out cube seen from outside",
         [](GameObject* scene) {
             GameObject* go = Cube(scene, Color(0.9f, 0.9f, 0.1f, 1), {0, 0, 0});
             std::vector<uint32_t> t = MeshOf(go).GetTriangles(0);
             // Swapping two corners turns a triangle's winding round while the vertices and
             // normals stay. A cull that assumed the ordinary cube's winding would drop the near
             // faces and keep the far ones.
             for (size_t i = 0; i < t.size(); i += 3) std::swap(t[i + 1], t[i + 2]);
             MeshOf(go).SetTriangles(t, 0);
         }},
        {"camera inside a box", [](GameObject* scene) { Cube(scene, Color(0.7f, 0.3f, 0.6f, 1), {0, 0, -4}, {6, 6, 6}, {0, 0, 0}); }},
        {"box cut open by the near plane", [](GameObject* scene) { Cube(scene, Color(0.3f, 0.9f, 0.9f, 1), {0.55f, 0, -4.8f}, {1, 1, 1}, {0, 0, 0}); }},
        {"cube with holes cut by its texture's alpha",
         [](GameObject* scene) {
             GameObject* go = Cube(scene, Color(1, 1, 1, 1), {0, 0, 0});
             // The second colour has alpha 0, so those texels are cut away and the inside of the
             // far faces can be seen through the holes.
             MaterialOf(go).SetMainTexture(Checker(Color(1, 0.5f, 0, 1), Color(0, 0, 0, 0)));
             MaterialOf(go).EnableKeyword("_ALPHATEST_ON");
         }},
        {"see-through cube",
         [](GameObject* scene) {
             GameObject* go = Cube(scene, Color(0.2f, 0.9f, 0.4f, 0.5f), {0, 0, 0});
             Material& m = MaterialOf(go);
             m.SetShader(Shader::Find("Fairlune/LitTransparent"));
             m.SetRenderQueue(RenderQueue::kTransparent);
             m.SetFloat("_SrcBlend", static_cast<float>(BlendFactor::SrcAlpha));
             m.SetFloat("_DstBlend", static_cast<float>(BlendFactor::OneMinusSrcAlpha));
             m.SetFloat("_ZWrite", 0);
         }},
    };
    for (const Case& c : cases) {
        GameObject* root = GameObject::Create("Scene");
        c.build(root);
        const Comparison result = DrawBothWays();
        EXPECT_EQ(result.differing, 0) << c.what;
        // Two blank pictures would also agree, so a case must cover more than 100 of the 38,400
        // pixels to count.
        EXPECT_GT(result.drawn, 100) << c.what;
        Object::DestroyImmediate(root);
        // Fog is global state and is not destroyed with the root, so a case that turned it on
        // would otherwise fog the next ones.
        RenderSettings::fog = false;
    }
}

}  // namespace

TEST_F(DrawSavingsGl, ACameraAfterAPassDrawnInPlaceDrawsOverItsPictureNotBehindIt) {
    // A pixelation that changes nothing is drawn in place, and its depth is to read as cleared
    // after it, as after a copy. The clear waits until something tests depth: here the camera after.
    auto pixelate = std::make_shared<Material>(Shader::Find("Fairlune/Pixelate"));
    pixelate->SetFloat("_PixelDensity", 0);
    camera_->postProcessMaterial = pixelate;
    // Bit 0 is layer 0, and the overlay's mask below is bit 8, so each camera draws just its own
    // cube.
    camera_->cullingMask = 1u;
    Cube(nullptr, Color(1, 0, 0, 1), {0, 0, 0}, {1, 1, 1}, {0, 0, 0})->SetLayer(0);
    GameObject* go = GameObject::Create("Overlay Camera");
    go->transform()->SetPosition({0, 0, -5});
    auto* overlay = go->AddComponent<Camera>();
    overlay->depth = 1;
    // The overlay clears nothing itself, so it depends on the depth left by the first camera. The
    // red cube's front is 4.5 away and the blue one's 9.5: against the red cube's old depth, blue
    // would fail at the centre.
    overlay->clearFlags = CameraClearFlags::Nothing;
    overlay->cullingMask = 1u << 8;
    GameObject* behind = Cube(nullptr, Color(0, 0, 1, 1), {0, 0, 5}, {6, 6, 1}, {0, 0, 0});
    MaterialOf(behind).SetShader(Shader::Find("Fairlune/Unlit"));
    behind->SetLayer(8);
    // The second frame starts from whatever state the first one left, so a clear that worked just
    // once would show.
    for (int frame = 0; frame < 2; ++frame) {
        Step();
        Texture2D px(1, 1);
        ASSERT_TRUE(Renderer::Instance().ReadScreen(px));
        const Color centre = px.GetPixel(kWidth / 2, kHeight / 2);
        EXPECT_GT(centre.b, 0.9f) << frame;
        EXPECT_LT(centre.r, 0.1f) << frame;
    }
}
