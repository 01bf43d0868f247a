// What the UI pass hands the backend, without a GL context: the stencil sequence around shape
// masks and the bound on tiles.
#include "engine/render/Canvas2D.h"
#include "engine/render/TextureLibrary.h"
#include "engine/render/UiPass.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Mask.h"
#include "engine/ui/UIDrawList.h"
#include "tests/engine/render/UiCommandFixture.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class UiPassCommands : public render_test::UiCommandTest {
protected:
    /// The commands as letters: W1 / T1 / O for stencil writes, tests and off, Q for a quad.
    static std::string Trace(const Canvas2D& c) {
        std::string s;
        for (const auto& cmd : c.commands()) {
            if (cmd.stencil) {
                s += StencilLetters(*cmd.stencil);
            }
            if (cmd.quad) s += "Q";
            s += " ";
        }
        return s;
    }
};

TEST_F(UiPassCommands, ShapeMasksWriteTheStencilOnceForTheirChildrenAndEndAfterThem) {
    struct Case {
        const char* what;
        bool showMaskGraphic;
        bool nested;
        const char* trace;
    } cases[] = {
        // The hidden mask draws only into the stencil; two children share it; the sibling is free.
        {"hidden mask", false, false, "W1 Q T1 Q Q O Q "},
        {"shown mask", true, false, "Q W1 Q T1 Q Q O Q "},
        // A mask inside a mask writes both levels for its own child, then goes back to one.
        {"nested", false, true, "W1 Q T1 Q W1 Q W2 Q T2 Q W1 Q T1 Q O Q "},
    };
    for (auto& c : cases) {
        for (int i = root_->childCount() - 1; i >= 0; --i) Object::DestroyImmediate(root_->GetChild(i));
        GameObject* mask = Place(nullptr, "Mask", {50, 50});
        mask->AddComponent<Image>();
        mask->AddComponent<Mask>()->showMaskGraphic = c.showMaskGraphic;
        Place(mask, "A", {10, 10})->AddComponent<Image>();
        if (c.nested) {
            GameObject* inner = Place(mask, "Inner", {20, 20});
            inner->AddComponent<Image>();
            inner->AddComponent<Mask>()->showMaskGraphic = false;
            Place(inner, "InnerChild", {10, 10})->AddComponent<Image>();
        }
        Place(mask, "B", {10, 10})->AddComponent<Image>();
        Place(nullptr, "After", {10, 10})->AddComponent<Image>();
        EXPECT_EQ(Trace(Draw()), c.trace) << c.what;
    }
}

TEST_F(UiPassCommands, ATinySpriteTiledOverAHugeRectStaysBoundedAndCoversIt) {
    auto tex = std::make_shared<Texture2D>(1, 1, Color(1, 1, 1, 1));
    auto* img = Place(nullptr, "Floor", {1000, 1000})->AddComponent<Image>();
    img->SetSprite(TextureLibrary::MakeSprite("dot", tex));
    img->type = ImageType::Tiled;
    Canvas2D c = Draw();
    ASSERT_FALSE(c.commands().empty());
    EXPECT_LE(c.commands().size(), 64u * 64u);
    float minX = 1e9f, maxX = -1e9f;
    for (const auto& cmd : c.commands())
        for (const Vector2& p : cmd.quad->corners) {
            minX = std::min(minX, p.x);
            maxX = std::max(maxX, p.x);
        }
    EXPECT_NEAR(maxX - minX, 1000.0f, 0.5f);
}

}  // namespace
