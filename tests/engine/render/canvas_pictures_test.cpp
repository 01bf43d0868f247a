// Cutting a flat canvas's pictures out: equal keys exactly when the same pixels would be drawn,
// boxes inside the target, and the content moved onto its box.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/CanvasPictures.h"

using namespace engine;

namespace {

// Canvases are recorded, cut for a 320 x 200 target and checked by box, key and content. Scene
// puts a picture between a blue and a green quad, and Only cuts the canvas, expects a single
// picture and hands it to the test. The tests then move, recolour or push the same scene over an
// edge, so their numbers trace back to Scene's x and y.
constexpr int kWidth = 320, kHeight = 200;

/// A picture of a stencilled glyph and a fill at (x, y), between two quads that are not in it.
Canvas2D Scene(float x, float y, Color fill = Color(1, 0, 0, 1), char32_t codepoint = U'A') {
    Canvas2D c;
    c.DrawRect(Rect(0, 0, 10, 10), Color(0, 0, 1, 1));
    c.BeginPicture(Rect(0, 0, 100, 100));
    c.SetStencil({Canvas2D::Stencil::Op::Write, 1});
    Canvas2D::Glyph g;
    g.codepoint = codepoint;
    g.corners[0] = {x, y};
    g.corners[1] = {x, y + 20};
    g.corners[2] = {x + 12, y + 20};
    g.corners[3] = {x + 12, y};
    for (Color& col : g.colors) col = Color(1, 1, 1, 1);
    c.DrawGlyph(g, Rect(0, 0, 5, 5));
    c.SetStencil({Canvas2D::Stencil::Op::Test, 1});
    // Reaches 3 past the 12 x 20 glyph on each side, so the fill sets the picture's extent: x - 3
    // to x + 15 by y - 3 to y + 23.
    c.DrawRect(Rect(x - 3, y - 3, 18, 26), fill);
    c.SetStencil({Canvas2D::Stencil::Op::Off, 0});
    c.EndPicture();
    c.DrawRect(Rect(50, 50, 10, 10), Color(0, 1, 0, 1));
    return c;
}

CanvasPicture Only(const Canvas2D& c) {
    auto cut = CutPictures(c, kWidth, kHeight);
    EXPECT_EQ(cut.size(), 1u);
    // ASSERT cannot be used in a function that returns a value, so a wrong count carries on to
    // here and front() must not be called on an empty vector.
    return cut.empty() ? CanvasPicture{} : cut.front();
}

TEST(CanvasPictures, APictureSpansItsCommandsAndItsBoxHoldsWhatTheyDraw) {
    Canvas2D c = Scene(40.25f, 60.5f);
    CanvasPicture p = Only(c);
    EXPECT_EQ(p.open, 1u);
    // Commands count from 0: the blue quad is 0, BeginPicture 1, the stencil changes and draws 2
    // to 6, EndPicture 7. The content checked below is therefore five commands, with the glyph
    // second.
    EXPECT_EQ(p.close, 7u);
    // The fill reaches 37.25 .. 55.25 by 57.5 .. 83.5; a few pixels more round it.
    EXPECT_LE(p.x, 37);
    EXPECT_LE(p.y, 57);
    EXPECT_GE(p.x + p.width, 56);
    EXPECT_GE(p.y + p.height, 84);
    EXPECT_LE(p.width, 18 + 12);

    Canvas2D inside = PictureContent(c, p);
    ASSERT_EQ(inside.commands().size(), 5u) << "the picture's own commands only";
    const auto& glyph = inside.commands()[1];
    ASSERT_TRUE(glyph.glyph);
    EXPECT_FLOAT_EQ(glyph.glyph->corners[0].x, 40.25f - static_cast<float>(p.x));
    EXPECT_FLOAT_EQ(glyph.glyph->corners[0].y, 60.5f - static_cast<float>(p.y));
    EXPECT_FALSE(glyph.clip) << "a picture's clip is its opening command's";
}

TEST(CanvasPictures, KeysMatchExactlyWhenTheSamePixelsWouldBeDrawn) {
    // Only the fraction of the position may count: 40.25 to 97.25 is 57 whole pixels and 60.5 to
    // 20.5 is 40, so the first case keeps .25 and .5 and must give this key.
    const std::string base = Only(Scene(40.25f, 60.5f)).key;
    ASSERT_FALSE(base.empty());
    const std::vector<std::pair<const char*, std::function<Canvas2D()>>> same = {
        {"moved by whole pixels", [] { return Scene(97.25f, 20.5f); }},
        {"moved back", [] { return Scene(40.25f, 60.5f); }},
    };
    for (const auto& [name, make] : same) EXPECT_EQ(Only(make()).key, base) << name;
    const std::vector<std::pair<const char*, std::function<Canvas2D()>>> differ = {
        {"moved by a fraction", [] { return Scene(40.5f, 60.5f); }},
        {"another colour", [] { return Scene(40.25f, 60.5f, Color(1, 0, 0, 0.5f)); }},
        {"another character", [] { return Scene(40.25f, 60.5f, Color(1, 0, 0, 1), U'B'); }},
        {"cut by the target's edge", [] { return Scene(-5.25f, 60.5f); }},
    };
    for (const auto& [name, make] : differ) EXPECT_NE(Only(make()).key, base) << name;
}

TEST(CanvasPictures, BoxesStayInsideTheTargetAndAPictureOffItIsEmpty) {
    // The fill spans 311 to 329 by -13 to 13, so the box has to stop at x 320 and start at y 0.
    CanvasPicture edge = Only(Scene(kWidth - 6.0f, -10.0f));
    EXPECT_GE(edge.x, 0);
    EXPECT_EQ(edge.y, 0);
    EXPECT_EQ(edge.x + edge.width, kWidth);
    EXPECT_FALSE(edge.empty());
    EXPECT_TRUE(Only(Scene(kWidth + 50.0f, 10.0f)).empty());

    Canvas2D nothing;
    nothing.BeginPicture();
    nothing.EndPicture();
    EXPECT_TRUE(Only(nothing).empty());
    // One left open runs to the end.
    Canvas2D open;
    open.BeginPicture();
    open.DrawRect(Rect(1, 1, 5, 5), Color(1, 1, 1, 1));
    // BeginPicture is command 0 and the quad 1, so the close is one past the last command.
    EXPECT_EQ(Only(open).close, 2u);
}

}  // namespace
