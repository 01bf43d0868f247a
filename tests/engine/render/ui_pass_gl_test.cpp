// The UI pass's image kinds, masks, materials, inline sprites and camera canvases, drawn through
// SDL's offscreen driver; each scene's PNG is written beside the test program.
#include <SDL.h>

#include <cstdlib>
#include <filesystem>

#include "engine/render/Camera.h"
#include "engine/render/GLRenderBackend.h"
#include "engine/render/GlSurface.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureLibrary.h"
#include "engine/render/UiInlineSprites.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDrawList.h"
#include "tests/support/EngineTest.h"
#include "tests/support/gl/GlTest.h"

using namespace engine;

namespace {

constexpr int kWidth = 160;
constexpr int kHeight = 240;
const Color kBackground(0, 0, 0, 1);
const Color kRed(1, 0, 0, 1), kGreen(0, 1, 0, 1), kBlue(0, 0, 1, 1), kYellow(1, 1, 0, 1);

bool Near(Color a, Color b, float tol = 0.08f) {
    return std::fabs(a.r - b.r) < tol && std::fabs(a.g - b.g) < tol && std::fabs(a.b - b.b) < tol;
}

struct Probe {
    int x, y;
    Color expected;
    const char* what;
};

class UiPassGl : public testing_support::GlTest {
protected:
    UiPassGl() : GlTest(kWidth, kHeight) {}
    void SetUp() override {
        GlTest::SetUp();
        if (HasFatalFailure()) return;
        camera_ = GameObject::Create("Main Camera");
        camera_->SetTag("MainCamera");
        camera_->transform()->SetPosition({0, 0, -5});
        auto* cam = camera_->AddComponent<Camera>();
        cam->clearFlags = CameraClearFlags::SolidColor;
        cam->backgroundColor = kBackground;
    }
    void TearDown() override {
        TextureLibrary::Clear();
        UiInlineSprites::Clear();
        GlTest::TearDown();
    }

    Camera* camera() { return camera_->GetComponent<Camera>(); }

    GameObject* MakeCanvas(RenderMode mode = RenderMode::ScreenSpaceOverlay) {
        GameObject* root = GameObject::CreateWith<RectTransform>("Canvas");
        root->AddComponent<Canvas>()->renderMode = mode;
        return root;
    }
    /// A child rect centred at `pos` from its parent's centre.
    static GameObject* Place(GameObject* parent, const char* name, Vector2 pos, Vector2 size) {
        GameObject* go = GameObject::CreateWith<RectTransform>(name, parent);
        auto* rt = dynamic_cast<RectTransform*>(go->transform());
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(pos);
        return go;
    }
    static Image* AddImage(GameObject* go, Color c, SpriteRef sprite = nullptr, ImageType type = ImageType::Simple) {
        auto* img = go->AddComponent<Image>();
        img->SetColor(c);
        if (sprite) img->SetSprite(std::move(sprite));
        img->type = type;
        return img;
    }
    /// A point-filtered sprite from a w x h picture given per pixel.
    static SpriteRef MakeSprite(const std::string& id, int w, int h, const std::function<Color(int, int)>& at,
                                Vector4 border = {}) {
        auto tex = std::make_shared<Texture2D>(w, h, Color(1, 1, 1, 1));
        tex->filterMode = FilterMode::Point;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) tex->SetPixel(x, y, at(x, y));
        tex->Apply();
        auto s = std::make_shared<Sprite>(*TextureLibrary::MakeSprite(id, tex));
        s->border = border;
        return s;
    }

    Texture2D Shot(const std::string& name) {
        Step();
        EXPECT_TRUE(Renderer::Instance().CaptureScreenshot(name + ".png"));
        EXPECT_TRUE(std::filesystem::exists(name + ".png"));
        Texture2D pixels(1, 1);
        EXPECT_TRUE(Renderer::Instance().ReadScreen(pixels));
        return pixels;
    }
    static void ExpectProbes(const Texture2D& px, std::initializer_list<Probe> probes) {
        for (const Probe& p : probes) {
            Color got = px.GetPixel(p.x, p.y);
            EXPECT_TRUE(Near(got, p.expected)) << p.what << " at " << p.x << "," << p.y << ": " << got.r << " " << got.g
                                               << " " << got.b;
        }
    }

    GameObject* camera_ = nullptr;
};

TEST_F(UiPassGl, SlicedImagesKeepTheirBordersAndStretchTheMiddle) {
    // 9 x 9 pixels: a red frame 3 pixels wide around green.
    auto framed = MakeSprite("framed", 9, 9, [](int x, int y) {
        return x < 3 || y < 3 || x >= 6 || y >= 6 ? kRed : kGreen;
    }, {3, 3, 3, 3});
    GameObject* canvas = MakeCanvas();
    // 100 x 60 centred at (80, 160): spans x 30..130, y 130..190.
    AddImage(Place(canvas, "Panel", {0, 40}, {100, 60}), Color(1, 1, 1, 1), framed, ImageType::Sliced);
    // 4 x 4 is smaller than the 6 pixels of borders: both halves shrink to 2, no middle left.
    AddImage(Place(canvas, "Tiny", {0, -60}, {4, 4}), Color(1, 1, 1, 1), framed, ImageType::Sliced);
    Texture2D px = Shot("ui_pass_sliced");
    ExpectProbes(px, {
        {31, 160, kRed, "left border stays 3 wide"},
        {34, 160, kGreen, "just inside the left border (stretched it would be red)"},
        {128, 160, kRed, "right border"},
        {80, 188, kRed, "top border"},
        {80, 132, kRed, "bottom border"},
        {80, 160, kGreen, "middle"},
        {29, 160, kBackground, "outside"},
        {79, 59, kRed, "tiny: all border"},
        {80, 60, kRed, "tiny: all border"},
    });
}

TEST_F(UiPassGl, TiledImagesRepeatTheSpriteAndCutTheLastTile) {
    // 10 x 10 pixels, left half red, right half blue: one tile is 10 canvas units.
    auto stripes = MakeSprite("stripes", 10, 10, [](int x, int) { return x < 5 ? kRed : kBlue; });
    // The same picture inside a 2-pixel yellow frame: the frame is not repeated.
    auto framed = MakeSprite("framed-stripes", 14, 14, [](int x, int y) {
        if (x < 2 || y < 2 || x >= 12 || y >= 12) return kYellow;
        return x - 2 < 5 ? kRed : kBlue;
    }, {2, 2, 2, 2});
    GameObject* canvas = MakeCanvas();
    // 35 x 20 from x = 20 (its left edge) at y 150..170.
    GameObject* strip = Place(canvas, "Strip", {-42.5f, 40}, {35, 20});
    AddImage(strip, Color(1, 1, 1, 1), stripes, ImageType::Tiled);
    // 44 x 24 from x = 20 at y 48..72: frame 2, then tiles from x = 22.
    AddImage(Place(canvas, "Framed", {-38, -60}, {44, 24}), Color(1, 1, 1, 1), framed, ImageType::Tiled);
    Texture2D px = Shot("ui_pass_tiled");
    ExpectProbes(px, {
        {22, 160, kRed, "first tile, left half"},
        {27, 160, kBlue, "first tile, right half"},
        {32, 160, kRed, "second tile"},
        {47, 160, kBlue, "third tile"},
        {52, 160, kRed, "last tile shows only its left half"},
        {56, 160, kBackground, "past the rect"},
        {20, 60, kYellow, "frame left"},
        {24, 60, kRed, "framed tile 1"},
        {29, 60, kBlue, "framed tile 1"},
        {34, 60, kRed, "framed tile 2"},
        {62, 60, kYellow, "frame right"},
        {40, 49, kYellow, "frame bottom stretched, not tiled"},
    });
}

TEST_F(UiPassGl, ShapeMasksClipChildrenToTheMaskSpritesAlpha) {
    // Opaque left half, clear right half.
    auto leftHalf = MakeSprite("left-half", 8, 8, [](int x, int) { return Color(1, 1, 1, x < 4 ? 1.0f : 0.0f); });
    // Opaque bottom half.
    auto bottomHalf = MakeSprite("bottom-half", 8, 8, [](int, int y) { return Color(1, 1, 1, y < 4 ? 1.0f : 0.0f); });
    GameObject* canvas = MakeCanvas();
    // Mask at x 40..120, y 80..160; its colour is all but invisible and it still masks.
    GameObject* maskGo = Place(canvas, "Mask", {0, 0}, {80, 80});
    AddImage(maskGo, Color(1, 1, 1, 1.0f / 255.0f), leftHalf);
    maskGo->AddComponent<Mask>()->showMaskGraphic = false;
    AddImage(Place(maskGo, "Fill", {0, 0}, {140, 140}), kGreen);
    Image* free = AddImage(Place(maskGo, "Unmasked", {30, -30}, {10, 10}), kBlue);
    free->maskable = false;
    // A mask inside the mask: only where both are opaque (the bottom-left quarter).
    GameObject* inner = Place(maskGo, "InnerMask", {0, 0}, {80, 80});
    AddImage(inner, Color(1, 1, 1, 1), bottomHalf);
    inner->AddComponent<Mask>()->showMaskGraphic = false;
    AddImage(Place(inner, "Quarter", {0, 0}, {140, 140}), kYellow);
    // Drawn after the masked ones, outside any mask.
    AddImage(Place(canvas, "After", {0, 90}, {20, 20}), kRed);
    Texture2D px = Shot("ui_pass_shape_mask");
    ExpectProbes(px, {
        {60, 150, kGreen, "opaque half of the mask"},
        {100, 150, kBackground, "clear half of the mask"},
        {20, 120, kBackground, "outside the mask's rect"},
        {110, 90, kBlue, "not maskable"},
        {60, 90, kYellow, "inside both masks"},
        {100, 90, kBackground, "inside the inner, outside the outer mask's shape"},
        {80, 210, kRed, "after the masks: unclipped"},
    });
}

TEST_F(UiPassGl, WhatComesAfterAMaskedScrollListCoversItsContent) {
    auto opaque = MakeSprite("opaque", 4, 4, [](int, int) { return Color(1, 1, 1, 1); });
    GameObject* canvas = MakeCanvas();
    // Two lists side by side, one clipped by its rect, one by a shape mask, each with a scrolling
    // content of a cell and an outlined label; a pop-up drawn after both lies over them.
    GameObject* rectList = Place(canvas, "Rect List", {-40, 0}, {60, 120});
    rectList->AddComponent<RectMask2D>();
    GameObject* shapeList = Place(canvas, "Shape List", {40, 0}, {60, 120});
    AddImage(shapeList, Color(1, 1, 1, 1), opaque);
    shapeList->AddComponent<Mask>()->showMaskGraphic = false;
    for (GameObject* list : {rectList, shapeList}) {
        GameObject* content = Place(list, "Content", {0, 0}, {60, 200});
        auto* scroll = list->AddComponent<ScrollRect>();
        scroll->content = dynamic_cast<RectTransform*>(content->transform());
        scroll->horizontal = false;
        AddImage(Place(content, "Cell", {0, 40}, {50, 30}), kGreen);
        auto* label = Place(content, "Label", {0, -10}, {60, 50})->AddComponent<Text>();
        label->SetFontSize(40);
        label->SetColor(kYellow);
        label->SetText("WW");
        auto outline = std::make_shared<UIMaterial>();
        outline->SetVector("_OutlineColor", {1, 0, 0, 1});
        outline->SetFloat("_OutlineWidth", 0.6f);
        label->material = outline;
    }
    AddImage(Place(canvas, "Pop-up", {0, -10}, {150, 60}), kBlue);
    Texture2D px = Shot("ui_pass_after_scroll_list");
    ExpectProbes(px, {
        {40, 160, kGreen, "a cell of the rect-clipped list"},
        {120, 160, kGreen, "a cell of the shape-masked list"},
    });
    // Nothing of either label shows over the pop-up.
    int through = 0;
    for (int y = 92; y < 128; ++y)
        for (int x = 10; x < 150; ++x) through += Near(px.GetPixel(x, y), kBlue) ? 0 : 1;
    EXPECT_EQ(through, 0) << "pixels of the lists' labels drawn over the pop-up after them";
}

TEST_F(UiPassGl, AnImagesOwnMaterialShiftsHueSaturationAndBrightness) {
    GameObject* canvas = MakeCanvas();
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, float>> floats;
        Color expected;
    } cases[] = {
        {"no material", {}, kRed},
        {"hue +120", {{"_HsvShift", 120}}, kGreen},
        {"hue -120", {{"_HsvShift", -120}}, kBlue},
        {"half bright", {{"_HsvBright", 0.5f}}, Color(0.5f, 0, 0, 1)},
        {"no saturation", {{"_HsvSaturation", 0}}, Color(1, 1, 1, 1)},
    };
    int n = 0;
    for (auto& c : cases) {
        Image* img = AddImage(Place(canvas, c.what, {-64.0f + 32.0f * static_cast<float>(n++), 0}, {20, 20}), kRed);
        if (!c.floats.empty()) {
            img->material = std::make_shared<UIMaterial>();
            for (auto& [name, v] : c.floats) img->material->SetFloat(name, v);
        }
    }
    Texture2D px = Shot("ui_pass_hsv");
    n = 0;
    for (auto& c : cases) EXPECT_TRUE(Near(px.GetPixel(16 + 32 * n++, 120), c.expected)) << c.what;
}

TEST_F(UiPassGl, InlineSpritesInTextShowTheirSheetsPictureOrAColouredSquare) {
    auto magenta = std::make_shared<Texture2D>(4, 4, Color(1, 0, 1, 1));
    TextureLibrary::Register("icon", magenta);
    UiInlineSprites::Set(0, "icon");
    GameObject* canvas = MakeCanvas();
    auto* text = Place(canvas, "Label", {0, 0}, {150, 60})->AddComponent<Text>();
    text->SetFontSize(40);
    text->SetText("<sprite index=0>A<sprite index=1 color=#00FF00>");
    Texture2D px = Shot("ui_pass_inline_sprites");
    std::vector<Vector2> centres;
    float top = 0;
    for (const UIDrawLayer& layer : UIDrawList::Build())
        for (const UIDrawItem& it : layer.items)
            for (const UIGlyphQuad& g : it.glyphs)
                if (g.spriteIndex >= 0) {
                    centres.push_back(Vector2(g.corners[0].x + g.corners[2].x, g.corners[0].y + g.corners[2].y) * 0.5f);
                    if (centres.size() == 1) top = g.corners[1].y;
                    ASSERT_GT(g.corners[2].x - g.corners[0].x, 4.0f);
                    ASSERT_GT(g.corners[2].y - g.corners[0].y, 4.0f);
                }
    ASSERT_EQ(centres.size(), 2u);
    EXPECT_TRUE(Near(px.GetPixel(static_cast<int>(centres[0].x), static_cast<int>(centres[0].y)), Color(1, 0, 1, 1)))
        << "the sheet's picture";
    // The character's box is taller than wide: the square picture keeps its shape inside it.
    ASSERT_GT(top - centres[0].y, 4.0f);
    EXPECT_FALSE(Near(px.GetPixel(static_cast<int>(centres[0].x), static_cast<int>(top) - 2), Color(1, 0, 1, 1)));
    EXPECT_TRUE(Near(px.GetPixel(static_cast<int>(centres[1].x), static_cast<int>(centres[1].y)), kGreen))
        << "unset index: a square of the tag's colour";
    // A font with its own sheet takes its picture before the default one.
    TextureLibrary::Register("own-icon", std::make_shared<Texture2D>(4, 4, Color(0, 1, 1, 1)));
    UiInlineSprites::Set("Title", 0, "own-icon");
    text->SetFontId("Title");
    Texture2D own = Shot("ui_pass_inline_sprites_font");
    EXPECT_TRUE(Near(own.GetPixel(static_cast<int>(centres[0].x), static_cast<int>(centres[0].y)), Color(0, 1, 1, 1)));
}

TEST_F(UiPassGl, CameraCanvasesDrawThroughTheirCameraAndWorldCanvasesInTheWorld) {
    // A second camera on the right half of the screen carries a camera canvas.
    GameObject* sideGo = GameObject::Create("Side Camera");
    sideGo->transform()->SetPosition({0, 0, -5});
    auto* side = sideGo->AddComponent<Camera>();
    side->clearFlags = CameraClearFlags::Nothing;
    side->rect = Rect(0.5f, 0, 0.5f, 1);
    side->depth = 1;
    GameObject* camCanvas = MakeCanvas(RenderMode::ScreenSpaceCamera);
    camCanvas->GetComponent<Canvas>()->worldCamera = side;
    camCanvas->GetComponent<Canvas>()->planeDistance = 10;
    // The canvas covers only the camera's half: a band as wide as the canvas fills that half.
    AddImage(Place(camCanvas, "Band", {0, 0}, {kWidth / 2, 20}), kRed);

    // A world canvas two metres wide at the origin, seen by the main camera; another behind it.
    GameObject* world = MakeCanvas(RenderMode::WorldSpace);
    auto* worldRt = dynamic_cast<RectTransform*>(world->transform());
    worldRt->SetSizeDelta({2, 2});
    worldRt->SetPosition({0, 1.5f, 0});
    AddImage(Place(world, "Board", {0, 0}, {2, 2}), kGreen);
    GameObject* behind = MakeCanvas(RenderMode::WorldSpace);
    auto* behindRt = dynamic_cast<RectTransform*>(behind->transform());
    behindRt->SetSizeDelta({50, 50});
    behindRt->SetPosition({0, 0, -20});
    AddImage(Place(behind, "Hidden", {0, 0}, {50, 50}), kBlue);

    Texture2D px = Shot("ui_pass_camera_canvases");
    Vector3 boardCentre = camera()->WorldToScreenPoint({0, 1.5f, 0});
    Vector3 beyondBoard = camera()->WorldToScreenPoint({1.4f, 1.5f, 0});
    ExpectProbes(px, {
        {85, 120, kRed, "camera canvas: left end of the band, in the camera's half"},
        {155, 120, kRed, "camera canvas: right end"},
        {75, 120, kBackground, "left of the camera's picture"},
        {static_cast<int>(boardCentre.x), static_cast<int>(boardCentre.y), kGreen, "world canvas through the main camera"},
        {static_cast<int>(beyondBoard.x), static_cast<int>(beyondBoard.y), kBackground, "beside the world canvas"},
        {20, 20, kBackground, "the canvas behind the camera draws nothing"},
    });
}

TEST_F(UiPassGl, ACameraCanvasSitsAtItsPlaneDistanceAmongTheMeshes) {
    // A unit cube 5 m in front of the camera, a full-screen camera canvas behind or before it.
    GameObject* cube = CreatePrimitive(PrimitiveType::Cube, kRed);
    cube->GetComponent<MeshRenderer>()->sharedMaterial()->SetShader(Shader::Find("Fairlune/Unlit"));
    GameObject* canvasGo = MakeCanvas(RenderMode::ScreenSpaceCamera);
    auto* canvas = canvasGo->GetComponent<Canvas>();
    canvas->worldCamera = camera();
    auto* rt = dynamic_cast<RectTransform*>(Place(canvasGo, "Cover", {0, 0}, {0, 0})->transform());
    rt->SetAnchors({0, 0}, {1, 1});
    AddImage(rt->gameObject(), kBlue);
    auto* label = Place(canvasGo, "Label", {0, 0}, {150, 80})->AddComponent<Text>();
    label->SetText("MM");
    label->SetFontSize(60);
    label->SetColor(kYellow);
    label->SetAlignment(TextAlignment::Center);
    struct Case {
        float planeDistance;
        Color atCentre;
        const char* what;
    } cases[] = {
        {10, kRed, "canvas behind the cube: the cube hides it"},
        {2, kYellow, "canvas before the cube: its text covers it"},
    };
    for (auto& c : cases) {
        canvas->planeDistance = c.planeDistance;
        Texture2D px = Shot("ui_pass_camera_canvas_depth_" + std::to_string(static_cast<int>(c.planeDistance)));
        // Across the cube (x 60..100): the legs of the two letters cross the centre row there.
        bool sawYellow = false, sawRed = false;
        for (int x = 62; x < 98; ++x) {
            Color p = px.GetPixel(x, kHeight / 2);
            sawYellow = sawYellow || Near(p, kYellow, 0.2f);
            sawRed = sawRed || Near(p, kRed, 0.2f);
        }
        EXPECT_EQ(sawYellow, c.atCentre == kYellow) << c.what;
        EXPECT_EQ(sawRed, c.atCentre == kRed) << c.what;
        EXPECT_TRUE(Near(px.GetPixel(5, 5), kBlue)) << c.what << ": the canvas fills the rest";
    }
}

TEST_F(UiPassGl, ACameraCanvasOfATextureCameraIsDrawnIntoTheTextureNotOnTheScreen) {
    // A 64 x 32 texture, shaped unlike the screen, so a canvas laid out over the screen would land
    // elsewhere in it.
    auto target = std::make_shared<RenderTexture>(64, 32);
    GameObject* previewGo = GameObject::Create("Preview Camera");
    previewGo->transform()->SetPosition({0, 100, -5});
    auto* preview = previewGo->AddComponent<Camera>();
    preview->clearFlags = CameraClearFlags::SolidColor;
    preview->backgroundColor = kBlue;
    preview->depth = -1;
    preview->targetTexture = target;
    GameObject* camCanvas = MakeCanvas(RenderMode::ScreenSpaceCamera);
    camCanvas->GetComponent<Canvas>()->worldCamera = preview;
    camCanvas->GetComponent<Canvas>()->planeDistance = 1;
    // The texture's top-left quarter: x 0..32, y 16..32.
    AddImage(Place(camCanvas, "Corner", {-16, 8}, {32, 16}), kRed);

    // The texture shown on the screen at twice its size: x 16..144, y 8..72.
    TextureLibrary::Register("preview", target);
    GameObject* screen = MakeCanvas();
    auto* shown = Place(screen, "Shown", {0, -80}, {128, 64})->AddComponent<RawImage>();
    shown->textureId = "preview";

    Texture2D px = Shot("ui_pass_texture_camera_canvas");
    Texture2D tex(1, 1);
    ASSERT_TRUE(Renderer::Instance().ReadRenderTexture(*target, tex));
    ASSERT_EQ(tex.width(), 64);
    ExpectProbes(tex, {
        {2, 30, kRed, "texture: the image's top-left corner"},
        {30, 18, kRed, "texture: the image's bottom-right corner"},
        {34, 24, kBlue, "texture: right of the image"},
        {8, 13, kBlue, "texture: below the image"},
        {48, 8, kBlue, "texture: the camera's own picture elsewhere"},
    });
    ExpectProbes(px, {
        {32, 56, kRed, "screen: the image, through the raw image"},
        {112, 24, kBlue, "screen: the rest of the texture"},
        {64, 128, kBackground, "screen: where the canvas would lie as an overlay"},
        {80, 200, kBackground, "screen: elsewhere"},
    });
}

}  // namespace
