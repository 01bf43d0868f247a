// The font material's effects on text (outline, underlay, glow, bevel), drawn through SDL's
// offscreen driver and checked against the same text drawn plain; PNGs beside the test program.
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Canvas2D.h"
#include "engine/render/GLRenderBackend.h"
#include "engine/render/GlSurface.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextureLibrary.h"
#include "engine/render/UiPass.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "tests/support/EngineTest.h"
#include "tests/support/gl/GlTest.h"

using namespace engine;

namespace {

constexpr int kWidth = 200;
constexpr int kHeight = 120;
// Effect units are tenths of the font size: at 60 points one unit is 6 pixels.
constexpr float kFontSize = 60.0f;
constexpr float kUnitPx = 6.0f;
constexpr float kBigFontSize = 100.0f;

class UiTextEffectsGl : public testing_support::GlTest {
protected:
    UiTextEffectsGl() : GlTest(kWidth, kHeight) {}
    void SetUp() override {
        GlTest::SetUp();
        if (HasFatalFailure()) return;
        GameObject* camGo = GameObject::Create("Main Camera");
        camGo->SetTag("MainCamera");
        camGo->transform()->SetPosition({0, 0, -5});
        auto* cam = camGo->AddComponent<Camera>();
        cam->clearFlags = CameraClearFlags::SolidColor;
        cam->backgroundColor = Color(0, 0, 0, 1);
        GameObject* root = GameObject::CreateWith<RectTransform>("Canvas");
        root->AddComponent<Canvas>()->renderMode = RenderMode::ScreenSpaceOverlay;
        GameObject* go = GameObject::CreateWith<RectTransform>("Label", root);
        auto* rt = dynamic_cast<RectTransform*>(go->transform());
        rt->SetSizeDelta({180, 100});
        text_ = go->AddComponent<Text>();
        text_->SetFontSize(kFontSize);
        text_->SetColor(Color(1, 1, 1, 1));
        text_->SetText("HI");
        plain_ = Shot("ui_text_effects_plain");
    }
    void TearDown() override {
        TextureLibrary::Clear();
        GlTest::TearDown();
    }

    Texture2D Shot(const std::string& name) {
        Step();
        EXPECT_TRUE(Renderer::Instance().CaptureScreenshot(name + ".png"));
        Texture2D pixels(1, 1);
        EXPECT_TRUE(Renderer::Instance().ReadScreen(pixels));
        return pixels;
    }
    /// A copy of the text's material with the effect set, as the game sets it at run time.
    Texture2D ShotWith(const std::string& name, const std::function<void(UIMaterial&)>& set) {
        auto mat = text_->material ? text_->material->Copy() : std::make_shared<UIMaterial>();
        set(*mat);
        text_->material = mat;
        return Shot(name);
    }

    bool Face(int x, int y) const { return In(x, y) && plain_.GetPixel(x, y).r > 0.9f; }
    bool Empty(int x, int y) const { return In(x, y) && std::max({plain_.GetPixel(x, y).r, plain_.GetPixel(x, y).g}) < 0.02f; }
    /// Any of the glyphs' coverage, edges included.
    bool Ink(int x, int y) const { return In(x, y) && !Empty(x, y); }
    static bool In(int x, int y) { return x >= 0 && y >= 0 && x < kWidth && y < kHeight; }
    /// Pixels empty in the plain picture whose nearest inked pixel is within [from, to] pixels.
    std::vector<std::pair<int, int>> Band(float from, float to) const {
        std::vector<std::pair<int, int>> out;
        int r = static_cast<int>(std::ceil(to));
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                if (!Empty(x, y)) continue;
                float best = 1e9f;
                for (int dy = -r; dy <= r; ++dy)
                    for (int dx = -r; dx <= r; ++dx)
                        if (Ink(x + dx, y + dy)) best = std::min(best, std::sqrt(static_cast<float>(dx * dx + dy * dy)));
                if (best >= from && best <= to) out.emplace_back(x, y);
            }
        return out;
    }
    /// The share of `pixels` that pass `test` in `shot`.
    static float Share(const Texture2D& shot, const std::vector<std::pair<int, int>>& pixels,
                       const std::function<bool(Color)>& test) {
        if (pixels.empty()) return 0.0f;
        int n = 0;
        for (auto [x, y] : pixels) n += test(shot.GetPixel(x, y)) ? 1 : 0;
        return static_cast<float>(n) / static_cast<float>(pixels.size());
    }
    float FaceShare(const Texture2D& shot) const {
        std::vector<std::pair<int, int>> face;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x)
                if (Face(x, y)) face.emplace_back(x, y);
        return Share(shot, face, [](Color c) { return c.r > 0.9f && c.g > 0.9f && c.b > 0.9f; });
    }

    /// Steps of (dx, dy) from a pixel to the first one without ink, up to `most` + 1: how deep
    /// inside the glyphs it lies, seen from that side.
    int InkDepth(int x, int y, int dx, int dy, int most) const {
        for (int k = 1; k <= most; ++k)
            if (!Ink(x + dx * k, y + dy * k)) return k;
        return most + 1;
    }
    /// Mean red of the face pixels at each ink depth from the top-left (light) rim of a 6-pixel
    /// bevel, away from its bottom-right (dark) rim; and of the dark rim's likewise. The glyphs'
    /// soft edges take the first three pixels, so whole face pixels start at depth 4.
    static constexpr int kRim = 6;
    struct RimReds {
        float light[kRim + 1] = {}, dark[kRim + 1] = {};
        int lightCount[kRim + 1] = {}, darkCount[kRim + 1] = {};
    };
    RimReds Rims(const Texture2D& shot) const {
        RimReds out;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                if (!Face(x, y)) continue;
                int up = InkDepth(x, y, -1, 1, kRim), down = InkDepth(x, y, 1, -1, kRim);
                float r = shot.GetPixel(x, y).r;
                if (up <= kRim && down > kRim) {
                    out.light[up] += r;
                    ++out.lightCount[up];
                } else if (down <= kRim && up > kRim) {
                    out.dark[down] += r;
                    ++out.darkCount[down];
                }
            }
        for (int k = 1; k <= kRim; ++k) {
            if (out.lightCount[k]) out.light[k] /= static_cast<float>(out.lightCount[k]);
            if (out.darkCount[k]) out.dark[k] /= static_cast<float>(out.darkCount[k]);
        }
        return out;
    }
    /// Text big enough that a bevel's two rims leave the strokes' middles apart, drawn plain.
    void BigText() {
        text_->SetFontSize(kBigFontSize);
        plain_ = Shot("ui_text_effects_plain_big");
    }
    /// A 6-pixel bevel on the big text, on a grey face so both its rims show.
    Texture2D GreyBevel(const std::string& name, float roundness, float clamp) {
        text_->SetColor(Color(0.5f, 0.5f, 0.5f, 1));
        return ShotWith(name, [&](UIMaterial& m) {
            m.SetFloat("_Bevel", 1.0f);
            m.SetFloat("_BevelWidth", 0.6f);  // at 100 points, 6 pixels
            m.SetFloat("_BevelRoundness", roundness);
            m.SetFloat("_BevelClamp", clamp);
            m.EnableKeyword("BEVEL_ON");
        });
    }

    Text* text_ = nullptr;
    Texture2D plain_{1, 1};
};

auto IsRed = [](Color c) { return c.r > 0.8f && c.g < 0.2f && c.b < 0.2f; };
auto IsBlack = [](Color c) { return c.r < 0.03f && c.g < 0.03f && c.b < 0.03f; };

TEST_F(UiTextEffectsGl, AnOutlineRingsTheGlyphsInItsColourAndLeavesTheFace) {
    ASSERT_GT(FaceShare(plain_), 0.99f);
    ASSERT_GT(Band(1, 2).size(), 50u) << "the plain text shows";
    Texture2D px = ShotWith("ui_text_effects_outline", [](UIMaterial& m) {
        m.SetVector("_OutlineColor", {1, 0, 0, 1});
        m.SetFloat("_OutlineWidth", 0.5f);  // 3 pixels
    });
    EXPECT_GT(Share(px, Band(1, 2.5f), IsRed), 0.95f) << "the ring just outside the glyphs";
    EXPECT_GT(Share(px, Band(6, 12), IsBlack), 0.99f) << "nothing past the outline's width";
    EXPECT_GT(FaceShare(px), 0.99f) << "the face stays on top";
}

TEST_F(UiTextEffectsGl, AnUnderlayIsTheGlyphShiftedByItsOffsetAndGrownByItsDilation) {
    Texture2D px = ShotWith("ui_text_effects_underlay", [](UIMaterial& m) {
        m.SetVector("_UnderlayColor", {0, 0, 1, 1});
        m.SetFloat("_UnderlayOffsetX", 1.0f);   // 6 pixels right
        m.SetFloat("_UnderlayOffsetY", -1.0f);  // and down
        m.EnableKeyword("UNDERLAY_ON");
    });
    // An empty pixel is shadow exactly where the face sits one offset back from it.
    int dx = static_cast<int>(kUnitPx), dy = -static_cast<int>(kUnitPx);
    int under = 0, blue = 0, clear = 0, stray = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            if (!Empty(x, y)) continue;
            Color c = px.GetPixel(x, y);
            if (Face(x - dx, y - dy)) {
                ++under;
                blue += c.b > 0.8f && c.r < 0.2f ? 1 : 0;
            }
            bool nearSource = false;
            for (int j = -2; j <= 2; ++j)
                for (int i = -2; i <= 2; ++i) nearSource |= Ink(x - dx + i, y - dy + j);
            if (!nearSource) {
                ++clear;
                stray += c.b > 0.05f ? 1 : 0;
            }
        }
    ASSERT_GT(under, 50);
    EXPECT_GT(static_cast<float>(blue) / static_cast<float>(under), 0.95f) << "the face's shape moved by the offset";
    EXPECT_EQ(stray, 0) << "nowhere else, of " << clear;
    EXPECT_GT(FaceShare(px), 0.99f);

    // Dilated and softened, it reaches further: the band around the glyphs is blue-ish too.
    Texture2D grown = ShotWith("ui_text_effects_underlay_soft", [](UIMaterial& m) {
        m.SetFloat("_UnderlayOffsetX", 0.0f);
        m.SetFloat("_UnderlayOffsetY", 0.0f);
        m.SetFloat("_UnderlayDilate", 0.5f);
        m.SetFloat("_UnderlaySoftness", 0.5f);
    });
    EXPECT_GT(Share(grown, Band(1, 2.5f), [](Color c) { return c.b > 0.8f; }), 0.95f) << "dilated by 3 pixels";
    auto fading = Band(4, 5.5f);
    EXPECT_GT(Share(grown, fading, [](Color c) { return c.b > 0.02f && c.b < 0.8f; }), 0.5f) << "a soft edge past it";
    EXPECT_GT(Share(grown, Band(8, 14), IsBlack), 0.99f);
}

TEST_F(UiTextEffectsGl, AGlowFadesOutAroundTheGlyphs) {
    Texture2D px = ShotWith("ui_text_effects_glow", [](UIMaterial& m) {
        m.SetVector("_GlowColor", {0, 1, 0, 1});
        m.SetFloat("_GlowOffset", 0.0f);
        m.SetFloat("_GlowOuter", 1.0f);  // 6 pixels
        m.SetFloat("_GlowPower", 1.0f);
        m.EnableKeyword("GLOW_ON");
    });
    auto green = [&](float from, float to) {
        auto band = Band(from, to);
        float sum = 0;
        for (auto [x, y] : band) sum += px.GetPixel(x, y).g;
        return band.empty() ? 0.0f : sum / static_cast<float>(band.size());
    };
    float near = green(1, 2), mid = green(3, 4), far = green(9, 14);
    EXPECT_GT(near, 0.3f);
    EXPECT_GT(near, mid + 0.05f) << "brightest next to the glyph";
    EXPECT_GT(mid, 0.02f);
    EXPECT_LT(far, 0.01f) << "gone past its reach";
    EXPECT_GT(Share(px, Band(1, 12), [](Color c) { return c.r < 0.05f && c.b < 0.05f; }), 0.99f) << "in its own colour";
    EXPECT_GT(FaceShare(px), 0.99f);
}

TEST_F(UiTextEffectsGl, ABevelLightsOneEdgeAndDarkensTheOther) {
    // On a grey face, so both the light and the dark rim show.
    text_->SetColor(Color(0.5f, 0.5f, 0.5f, 1));
    Texture2D px = ShotWith("ui_text_effects_bevel", [](UIMaterial& m) {
        m.SetFloat("_Bevel", 1.0f);
        m.SetFloat("_BevelWidth", 0.5f);  // 3 pixels
        m.EnableKeyword("BEVEL_ON");
    });
    // Lit from the top-left: light inside the upper-left edges, dark inside the lower-right ones,
    // the face's own grey between; nothing outside.
    int lightAt = 0, light = 0, darkAt = 0, dark = 0, midAt = 0, mid = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            if (!Face(x, y)) continue;
            float r = px.GetPixel(x, y).r;
            bool upLeft = Empty(x - 3, y + 3), downRight = Empty(x + 3, y - 3);
            if (upLeft && !downRight) {
                ++lightAt;
                light += r > 0.8f ? 1 : 0;
            } else if (downRight && !upLeft) {
                ++darkAt;
                dark += r < 0.2f ? 1 : 0;
            } else if (Face(x - 4, y + 4) && Face(x + 4, y - 4)) {
                ++midAt;
                mid += std::fabs(r - 0.5f) < 0.1f ? 1 : 0;
            }
        }
    ASSERT_GT(lightAt, 20);
    ASSERT_GT(darkAt, 20);
    EXPECT_GT(static_cast<float>(light) / static_cast<float>(lightAt), 0.8f);
    EXPECT_GT(static_cast<float>(dark) / static_cast<float>(darkAt), 0.8f);
    if (midAt > 0) {
        EXPECT_GT(static_cast<float>(mid) / static_cast<float>(midAt), 0.8f);
    }
    EXPECT_GT(Share(px, Band(1, 12), IsBlack), 0.99f);
}

TEST_F(UiTextEffectsGl, InnerShadowsAndInnerGlowsStayInsideTheFaces) {
    // The inner shadow: on the face where the face moved by the offset is not.
    Texture2D shadow = ShotWith("ui_text_effects_underlay_inner", [](UIMaterial& m) {
        m.SetVector("_UnderlayColor", {0, 0, 1, 1});
        m.SetFloat("_UnderlayOffsetX", 0.5f);  // 3 pixels right
        m.SetFloat("_UnderlayOffsetY", 0.0f);
        m.EnableKeyword("UNDERLAY_INNER");
    });
    int d = static_cast<int>(kUnitPx * 0.5f);
    int shaded = 0, shadedBlue = 0, kept = 0, keptWhite = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            if (!Face(x, y)) continue;
            Color c = shadow.GetPixel(x, y);
            if (Empty(x - d, y)) {
                ++shaded;
                shadedBlue += c.b > 0.8f && c.r < 0.2f ? 1 : 0;
            } else if (Face(x - d, y)) {
                ++kept;
                keptWhite += c.r > 0.9f ? 1 : 0;
            }
        }
    ASSERT_GT(shaded, 30);
    ASSERT_GT(kept, 30);
    EXPECT_GT(static_cast<float>(shadedBlue) / static_cast<float>(shaded), 0.9f) << "shadow on the left edges";
    EXPECT_GT(static_cast<float>(keptWhite) / static_cast<float>(kept), 0.9f) << "the rest of the face untouched";
    EXPECT_GT(Share(shadow, Band(1, 12), IsBlack), 0.99f) << "nothing outside";

    // The inner glow: a rim of the glow's colour just inside every edge, the core left white.
    text_->material = nullptr;
    Texture2D glow = ShotWith("ui_text_effects_glow_inner", [](UIMaterial& m) {
        m.SetVector("_GlowColor", {0, 1, 0, 1});
        m.SetFloat("_GlowOuter", 0.0f);
        m.SetFloat("_GlowInner", 0.5f);  // 3 pixels
        m.EnableKeyword("GLOW_ON");
    });
    int edge = 0, edgeGreen = 0, core = 0, coreWhite = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            if (!Face(x, y)) continue;
            bool atEdge = !Face(x - 1, y) || !Face(x + 1, y) || !Face(x, y - 1) || !Face(x, y + 1);
            bool deep = true;
            for (int j = -3; j <= 3; ++j)
                for (int i = -3; i <= 3; ++i) deep &= Face(x + i, y + j);
            Color c = glow.GetPixel(x, y);
            if (atEdge) {
                ++edge;
                edgeGreen += c.g > 0.8f && c.r < 0.3f ? 1 : 0;
            } else if (deep) {
                ++core;
                coreWhite += c.r > 0.9f ? 1 : 0;
            }
        }
    ASSERT_GT(edge, 50);
    EXPECT_GT(static_cast<float>(edgeGreen) / static_cast<float>(edge), 0.6f) << "a rim inside the edges";
    if (core > 0) {
        EXPECT_GT(static_cast<float>(coreWhite) / static_cast<float>(core), 0.9f) << "the core stays white";
    }
    EXPECT_GT(Share(glow, Band(1, 12), IsBlack), 0.99f) << "no outer glow with no outer width";
}

TEST_F(UiTextEffectsGl, EffectsWhoseKeywordIsOffDrawNothing) {
    Texture2D px = ShotWith("ui_text_effects_off", [](UIMaterial& m) {
        m.SetVector("_GlowColor", {0, 1, 0, 1});
        m.SetFloat("_GlowOuter", 1.0f);
        m.SetVector("_UnderlayColor", {0, 0, 1, 1});
        m.SetFloat("_UnderlayOffsetX", 1.0f);
        m.SetFloat("_UnderlayDilate", 0.5f);
        m.SetFloat("_Bevel", 1.0f);
        m.SetFloat("_BevelWidth", 0.5f);
        m.SetFloat("_OutlineWidth", 0.0f);
        m.DisableKeyword("GLOW_ON");
        m.DisableKeyword("UNDERLAY_ON");
        m.DisableKeyword("BEVEL_ON");
    });
    int differ = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            Color a = plain_.GetPixel(x, y), b = px.GetPixel(x, y);
            differ += std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b) > 0.02f ? 1 : 0;
        }
    EXPECT_EQ(differ, 0);
}

// The stencil the effects leave behind is cleared only where they drew; marks from the frame
// before must not hold back the next frame's layers.
TEST_F(UiTextEffectsGl, EffectsDrawTheSameAfterOtherTextsEffects) {
    const std::vector<std::pair<const char*, std::function<void(UIMaterial&)>>> cases = {
        {"outline", [](UIMaterial& m) {
             m.SetVector("_OutlineColor", {1, 0, 0, 1});
             m.SetFloat("_OutlineWidth", 0.5f);
         }},
        {"soft_underlay", [](UIMaterial& m) {
             m.SetVector("_UnderlayColor", {0, 0, 1, 1});
             m.SetFloat("_UnderlayOffsetX", 0.5f);
             m.SetFloat("_UnderlaySoftness", 0.5f);
             m.EnableKeyword("UNDERLAY_ON");
         }},
        {"bevel", [](UIMaterial& m) {
             m.SetFloat("_Bevel", 1.0f);
             m.SetFloat("_BevelWidth", 0.5f);
             m.SetFloat("_BevelRoundness", 1.0f);
             m.EnableKeyword("BEVEL_ON");
         }},
    };
    auto differing = [](const Texture2D& a, const Texture2D& b) {
        int n = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                Color p = a.GetPixel(x, y), q = b.GetPixel(x, y);
                n += std::fabs(p.r - q.r) + std::fabs(p.g - q.g) + std::fabs(p.b - q.b) > 0.02f ? 1 : 0;
            }
        return n;
    };
    for (const auto& [name, set] : cases) {
        const std::string shot = std::string("ui_text_effects_again_") + name;
        text_->SetText("IH");
        Texture2D fresh = ShotWith(shot, set);
        // Another text's layers in between leave their marks elsewhere.
        text_->SetText("HI");
        Texture2D other = Shot(shot + "_other");
        text_->SetText("IH");
        Texture2D again = Shot(shot + "_again");
        EXPECT_GT(differing(fresh, other), 50) << name << ": the texts differ";
        EXPECT_EQ(differing(fresh, again), 0) << name;
    }
}

TEST_F(UiTextEffectsGl, RoundnessFadesTheBevelsLightTowardsItsInnerEnd) {
    BigText();
    RimReds flat = Rims(GreyBevel("ui_text_effects_bevel_flat", 0.0f, 0.0f));
    Texture2D roundShot = GreyBevel("ui_text_effects_bevel_round", 1.0f, 0.0f);
    RimReds round = Rims(roundShot);
    for (int k = 4; k <= kRim; ++k) {
        ASSERT_GT(flat.lightCount[k], 10) << "depth " << k;
        ASSERT_GT(flat.darkCount[k], 10) << "depth " << k;
        EXPECT_GT(flat.light[k], 0.9f) << "a straight ramp lights its whole width, depth " << k;
        EXPECT_LT(flat.dark[k], 0.1f) << "and shades it, depth " << k;
    }
    // Rounded, the slope is steepest at the edge and levels off towards the inner end.
    for (int k = 4; k < kRim; ++k) {
        EXPECT_GT(round.light[k], round.light[k + 1] + 0.04f) << "depth " << k;
        EXPECT_LT(round.dark[k], round.dark[k + 1] - 0.04f) << "depth " << k;
    }
    EXPECT_GT(round.light[4], 0.7f) << "still lit near the edge";
    EXPECT_LT(round.light[kRim], flat.light[kRim] - 0.3f);
    EXPECT_GT(round.dark[kRim], flat.dark[kRim] + 0.3f);
    EXPECT_GT(Share(roundShot, Band(1, 12), IsBlack), 0.99f) << "nothing outside";
}

TEST_F(UiTextEffectsGl, ClampLimitsHowDeepTheBevelReaches) {
    BigText();
    // A quarter off the top of the 6-pixel ramp leaves four and a half pixels of it.
    RimReds clamped = Rims(GreyBevel("ui_text_effects_bevel_clamped", 0.0f, 0.25f));
    ASSERT_GT(clamped.lightCount[4], 10);
    ASSERT_GT(clamped.darkCount[4], 10);
    EXPECT_GT(clamped.light[4], 0.9f);
    EXPECT_LT(clamped.dark[4], 0.1f);
    // Where the unclamped ramp still rises, the clamped face is flat.
    EXPECT_NEAR(clamped.light[kRim], 0.5f, 0.08f);
    EXPECT_NEAR(clamped.dark[kRim], 0.5f, 0.08f);
    // Clamped all the way, there is no bevel left.
    RimReds none = Rims(GreyBevel("ui_text_effects_bevel_clamped_whole", 0.0f, 1.0f));
    for (int k = 4; k <= kRim; ++k) {
        EXPECT_NEAR(none.light[k], 0.5f, 0.08f) << "depth " << k;
        EXPECT_NEAR(none.dark[k], 0.5f, 0.08f) << "depth " << k;
    }
}

}  // namespace

class UiTextPicturesGl : public UiTextEffectsGl {
protected:
    /// The UI pass's commands over a background: with their pictures, or with what is inside
    /// them drawn straight onto the frame; `pictures` is how many there should be.
    Texture2D Draw(bool inPlace, int pictures) {
        Step();
        Canvas2D ui;
        DrawUiLayers(ui);
        Canvas2D c;
        c.DrawRect(Rect(0, 0, kWidth, kHeight), Color(0.3f, 0.7f, 0.4f, 1));
        for (const auto& cmd : ui.commands()) {
            if (cmd.picture) {
                pictures -= cmd.picture->begin ? 1 : 0;
                if (inPlace) continue;
                if (cmd.picture->begin) c.BeginPicture(cmd.clip);
                else c.EndPicture();
            }
            if (cmd.stencil) c.SetStencil(*cmd.stencil);
            if (cmd.quad) c.DrawQuad(*cmd.quad, cmd.clip);
            if (cmd.glyph) c.DrawGlyph(*cmd.glyph, cmd.clip);
        }
        EXPECT_EQ(pictures, 0);
        backend().BeginFrame(kWidth, kHeight);
        backend().DrawCanvas(c);
        backend().EndFrame();
        Texture2D px(1, 1);
        EXPECT_TRUE(backend().ReadScreen(px));
        return px;
    }
    static GLRenderBackend& backend() { return dynamic_cast<GLRenderBackend&>(Renderer::Instance().backend()); }
    /// The largest difference of any channel, and how many pixels differ by more than `tolerance`.
    static std::pair<float, int> Difference(const Texture2D& a, const Texture2D& b, float tolerance) {
        float most = 0;
        int count = 0;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                Color p = a.GetPixel(x, y), q = b.GetPixel(x, y);
                float d = std::max({std::fabs(p.r - q.r), std::fabs(p.g - q.g), std::fabs(p.b - q.b)});
                most = std::max(most, d);
                count += d > tolerance ? 1 : 0;
            }
        return {most, count};
    }
    // Each layer's rounding to bytes falls a little differently when the layers are gathered in
    // a texture first and laid over the frame together.
    static constexpr float kRounding = 2.5f / 255.0f;
};

// The effects are a picture drawn once into a texture and laid over the frame while they stay
// the same; the frame must look as if their layers were drawn on it one by one, wherever the
// label moves by whole pixels and however it fades.
TEST_F(UiTextPicturesGl, EffectsDrawnThroughTheirPictureLookAsDrawnInPlace) {
    auto mat = std::make_shared<UIMaterial>();
    mat->SetVector("_OutlineColor", {1, 0, 0, 0.8f});
    mat->SetFloat("_OutlineWidth", 0.3f);
    mat->SetVector("_UnderlayColor", {0, 0, 1, 0.6f});
    mat->SetFloat("_UnderlayOffsetX", 0.5f);
    mat->SetFloat("_UnderlayOffsetY", -0.5f);
    mat->SetFloat("_UnderlaySoftness", 0.5f);
    mat->EnableKeyword("UNDERLAY_ON");
    mat->SetFloat("_Bevel", 1.0f);
    mat->SetFloat("_BevelWidth", 0.3f);
    mat->EnableKeyword("BEVEL_ON");
    text_->material = mat;
    text_->SetColor(Color(0.6f, 0.6f, 0.6f, 1));
    // One picture for the layers under the faces, one for those over them.
    const Texture2D still = Draw(false, 2);
    EXPECT_EQ(Difference(still, Draw(false, 2), 0.0f).second, 0) << "drawn again from the kept pictures";
    EXPECT_EQ(backend().uiPicturesKept(), 2u);
    auto [most, off] = Difference(still, Draw(true, 2), kRounding);
    EXPECT_EQ(off, 0) << "at most " << most * 255.0f << " of 255 apart";

    text_->rectTransform()->SetAnchoredPosition({7, -3});
    const Texture2D moved = Draw(false, 2);
    EXPECT_GT(Difference(still, moved, 0.1f).second, 100) << "the label moved";
    std::tie(most, off) = Difference(moved, Draw(true, 2), kRounding);
    EXPECT_EQ(off, 0) << "moved: at most " << most * 255.0f << " of 255 apart";

    text_->SetColor(Color(0.6f, 0.6f, 0.6f, 0.4f));
    const Texture2D faded = Draw(false, 2);
    EXPECT_EQ(backend().uiPicturesKept(), 2u) << "those of the label as it was have gone";
    EXPECT_GT(Difference(moved, faded, 0.1f).second, 100) << "the effects fade with the text";
    std::tie(most, off) = Difference(faded, Draw(true, 2), kRounding);
    EXPECT_EQ(off, 0) << "faded: at most " << most * 255.0f << " of 255 apart";

    Draw(false, 2);
    text_->gameObject()->SetActive(false);
    Draw(false, 0);
    EXPECT_EQ(backend().uiPicturesKept(), 0u) << "and with the label";
}

// More outlined labels in a frame than the textures kept for them: all are drawn, the surplus
// let go at once.
TEST_F(UiTextPicturesGl, PastTheBoundPicturesAreStillDrawnAndNotKept) {
    constexpr int kLabels = 80;
    auto mat = std::make_shared<UIMaterial>();
    mat->SetVector("_OutlineColor", {1, 0, 0, 1});
    mat->SetFloat("_OutlineWidth", 0.2f);
    text_->gameObject()->SetActive(false);
    Transform* root = text_->transform()->parent();
    for (int i = 0; i < kLabels; ++i) {
        GameObject* go = GameObject::CreateWith<RectTransform>("Number", root->gameObject());
        auto* rt = dynamic_cast<RectTransform*>(go->transform());
        rt->SetSizeDelta({20, 15});
        rt->SetAnchoredPosition({static_cast<float>(i % 10 * 20 - 90), static_cast<float>(i / 10 * 15 - 52)});
        auto* t = go->AddComponent<Text>();
        t->SetFontSize(12);
        t->SetText(std::to_string(i));
        t->material = mat;
    }
    const Texture2D pictures = Draw(false, kLabels);
    EXPECT_LE(backend().uiPicturesKept(), 64u);
    EXPECT_GT(backend().uiPicturesKept(), 0u);
    auto [most, off] = Difference(pictures, Draw(true, kLabels), kRounding);
    EXPECT_EQ(off, 0) << "at most " << most * 255.0f << " of 255 apart";
}
