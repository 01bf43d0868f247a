// Without a GL context: text effects are a picture of their own, drawn on the text's shape masks
// without touching them, so the faces and later items stay clipped to them; a camera canvas draws
// by its own rect.
#include "engine/render/Camera.h"
#include "engine/render/Canvas2D.h"
#include "engine/render/UiPass.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIDrawList.h"
#include "tests/engine/render/UiCommandFixture.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class UiTextEffectsCommands : public render_test::UiCommandTest {
protected:
    /// Stencil changes as W1 / T1 / O, a run of glyphs as G, a quad as Q, a picture as [ ... ].
    static std::string Trace(const Canvas2D& c) {
        std::string s;
        for (const auto& cmd : c.commands()) {
            if (cmd.stencil) {
                s += StencilLetters(*cmd.stencil);
                s += " ";
            }
            if (cmd.picture) s += cmd.picture->begin ? "[ " : "] ";
            if (cmd.quad) s += "Q ";
            if (cmd.glyph && (s.size() < 2 || s.substr(s.size() - 2) != "G ")) s += "G ";
        }
        return s;
    }
    Text* Label(GameObject* parent) {
        auto* t = Place(parent, "Label", {100, 40})->AddComponent<Text>();
        t->SetFontSize(30);
        t->SetText("AB");
        auto mat = std::make_shared<UIMaterial>();
        mat->SetFloat("_OutlineWidth", 0.2f);
        mat->SetVector("_OutlineColor", {1, 0, 0, 1});
        t->material = mat;
        return t;
    }
};

TEST_F(UiTextEffectsCommands, AnOutlineIsOneStencilledQuadUnderTheFaces) {
    Label(nullptr);
    Canvas2D c = Draw();
    // The spread glyphs shape the stencil, one quad of the outline's colour fills it, faces on top.
    EXPECT_EQ(Trace(c), "[ W1 G T1 Q O ] G ");
    const Canvas2D::Quad* fill = nullptr;
    for (const auto& cmd : c.commands())
        if (cmd.quad) fill = &*cmd.quad;
    ASSERT_TRUE(fill);
    EXPECT_EQ(fill->color.r, 1.0f);
    EXPECT_EQ(fill->color.g, 0.0f);
}

TEST_F(UiTextEffectsCommands, InsideAShapeMaskTheEffectIsAPictureLaidOnTheMask) {
    GameObject* mask = Place(nullptr, "Mask", {50, 50});
    mask->AddComponent<Image>();
    mask->AddComponent<Mask>()->showMaskGraphic = false;
    Label(mask);
    Place(mask, "After", {10, 10})->AddComponent<Image>();
    // The mask; the effect's picture, its stencil its own, tested against the mask like the faces
    // and the image after it, which need no mask rewritten.
    EXPECT_EQ(Trace(Draw()), "W1 Q T1 [ W1 G T1 Q O ] G Q O ");
}

TEST_F(UiTextEffectsCommands, KeywordEffectsNeedTheirKeyword) {
    Text* t = Label(nullptr);
    t->material->SetFloat("_OutlineWidth", 0.0f);
    t->material->SetFloat("_GlowOuter", 1.0f);
    t->material->SetFloat("_UnderlayOffsetX", 1.0f);
    t->material->SetFloat("_BevelWidth", 1.0f);
    EXPECT_EQ(Trace(Draw()), "G ");
    t->material->EnableKeyword("UNDERLAY_ON");
    EXPECT_EQ(Trace(Draw()), "[ W1 G T1 Q O ] G ");
}

TEST_F(UiTextEffectsCommands, ACameraCanvasLaidOutAtItsCamerasSizeKeepsItsPixelsOneToOne) {
    GameObject* camGo = GameObject::Create("Right Camera");
    camGo->transform()->SetPosition({0, 0, -5});
    auto* cam = camGo->AddComponent<Camera>();
    cam->rect = {0.5f, 0, 0.5f, 1};  // the right half: 80 x 240 pixels from x = 80
    auto* canvas = root_->GetComponent<Canvas>();
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = cam;
    canvas->planeDistance = 10;
    Place(nullptr, "Box", {20, 20})->AddComponent<Image>();
    Step();
    // Laid out over the camera's own picture, as the UI does for a camera canvas of that size.
    auto* rt = canvas->rectTransform();
    rt->SetSizeDelta({80, 240});
    rt->SetPosition({120, 120, 0});
    Canvas2D out;
    DrawUiLayer(UIDrawList::BuildLayer(*canvas), out);
    ASSERT_EQ(out.commands().size(), 1u);
    ASSERT_TRUE(out.commands()[0].quad);
    const auto& q = *out.commands()[0].quad;
    EXPECT_NEAR(q.corners[0].x, 110, 0.05f);
    EXPECT_NEAR(q.corners[0].y, 110, 0.05f);
    EXPECT_NEAR(q.corners[2].x, 130, 0.05f) << "twenty pixels wide, not squeezed";
    EXPECT_NEAR(q.corners[2].y, 130, 0.05f);
}

}  // namespace
