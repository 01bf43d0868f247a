// Texture pixels: reading and writing by coordinate, PNG files both ways, and bad input.
#include "engine/render/Texture.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

TEST(Texture, MirroringAFourPixelRowSwapsTheEndColumns) {
    Texture2D src(4, 2);
    // Only row 1 is painted, with red running 0, 1/3, 2/3, 1 so that its end columns differ; row 0
    // keeps the constructor's fill.
    for (int x = 0; x < 4; ++x) src.SetPixel(x, 1, Color(static_cast<float>(x) / 3.0f, 0, 1, 1));
    Texture2D flipped(src.width(), src.height());
    for (int y = 0; y < src.height(); ++y)
        for (int x = 0; x < src.width(); ++x) flipped.SetPixel(src.width() - 1 - x, y, src.GetPixel(x, y));
    EXPECT_EQ(flipped.GetPixel(3, 1), src.GetPixel(0, 1));
    EXPECT_EQ(flipped.GetPixel(0, 1), src.GetPixel(3, 1));
    // Without this, a row of one colour would pass both checks above even if nothing had been
    // mirrored.
    EXPECT_NE(flipped.GetPixel(0, 1), flipped.GetPixel(3, 1));
    // Outside the picture reads clamp to the edge; writes are ignored.
    EXPECT_EQ(src.GetPixel(9, 9), src.GetPixel(3, 1));
    // If writes clamped as reads do, this would land on (0, 0) and replace its white.
    src.SetPixel(-1, 0, Color(0, 0, 0, 0));
    EXPECT_EQ(src.GetPixel(0, 0), Color(1, 1, 1, 1));
}

TEST(Texture, PngRoundTripKeepsRowsBottomUp) {
    testing_support::TempDir dir;
    Texture2D t(3, 2, Color(0, 0, 1, 1));
    t.SetPixel(0, 0, Color(1, 0, 0, 1));  // bottom-left
    // The marks sit in opposite corners, so a flip along either axis changes the raw data, and the
    // half alpha exposes a lost alpha channel.
    t.SetPixel(2, 1, Color(0, 1, 0, 0.5f));
    std::string path = (dir.path() / "pic.png").string();
    ASSERT_TRUE(t.EncodeToPNGFile(path));
    auto back = Texture2D::LoadFromFile(path);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->name, "pic");
    EXPECT_EQ(back->rawData(), t.rawData());

    // The capture must exist before the failing load, whose single error has to name the file.
    testing_support::LogCapture log;
    EXPECT_FALSE(Texture2D::LoadFromFile((dir.path() / "none.png").string()));
    EXPECT_EQ(log.Count(LogType::Error, "none.png"), 1);
    // A 3 x 2 texture needs six colours, so five are refused.
    EXPECT_FALSE(t.SetPixels(std::vector<Color>(5)));
    EXPECT_FALSE(Texture2D(0, 0).EncodeToPNGFile(path));
}

}  // namespace
