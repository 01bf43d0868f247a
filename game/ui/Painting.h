#pragma once
// The painting helpers of the game's own pictures (the enemies, the items and icons): shapes
// tested per subsample into a canvas with soft edges, a dark rim and light from above, turned
// into a texture once.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Texture.h"

namespace game::paint {

/// The dark rim every picture is finished with and the near-black of its details, one for the
/// enemies and the items alike so that they read as one set.
inline constexpr engine::Color OUTLINE{0.10f, 0.08f, 0.12f, 1};
inline constexpr engine::Color SHADE{0.14f, 0.11f, 0.16f, 1};

/// Whether a point of the canvas (pixel units, y up) lies inside a shape.
using Shape = std::function<bool(float, float)>;

bool InEllipse(float x, float y, float cx, float cy, float rx, float ry);
/// A box of half sizes `hw`, `hh` with corners rounded by `r`.
bool InBox(float x, float y, float cx, float cy, float hw, float hh, float r);
bool InTriangle(float x, float y, float ax, float ay, float bx, float by, float cx, float cy);
bool InCapsule(float x, float y, float ax, float ay, float bx, float by, float r);

class Painter {
public:
    /// Subsamples per pixel side, for soft edges.
    static constexpr int SUBSAMPLES = 2;

    Painter(int width, int height);

    int width() const { return w_; }
    int height() const { return h_; }

    /// Lays `c` over the picture wherever `inside` holds.
    void Fill(const Shape& inside, engine::Color c) { FillWith(inside, c); }
    /// The same for any callable: a lambda called straight, without a Shape's indirection at
    /// every subsample, paints a picture several times faster.
    template <class Inside> void FillWith(const Inside& inside, engine::Color c) {
        for (int y = 0; y < h_; ++y)
            for (int x = 0; x < w_; ++x) {
                int hits = 0;
                for (int sy = 0; sy < SUBSAMPLES; ++sy)
                    for (int sx = 0; sx < SUBSAMPLES; ++sx)
                        if (inside(x + (sx + 0.5f) / SUBSAMPLES, y + (sy + 0.5f) / SUBSAMPLES)) ++hits;
                if (hits) Over(x, y, c, static_cast<float>(hits) / (SUBSAMPLES * SUBSAMPLES));
            }
    }
    /// A rim of `outline` around the whole figure, `rimPixels` wide, and light from above.
    void Finish(engine::Color outline, int rimPixels);
    /// Multiplies the whole picture's opacity by `k`.
    void Fade(float k);
    /// The picture, or its white silhouette (for hit flashes).
    std::shared_ptr<engine::Texture2D> Texture(bool silhouette = false) const;
    engine::Color At(int x, int y) const { return px_[static_cast<size_t>(y * w_ + x)]; }

private:
    engine::Color& Ref(int x, int y) { return px_[static_cast<size_t>(y * w_ + x)]; }
    void Over(int x, int y, engine::Color c, float cover);
    /// Behind what is already there.
    void Under(int x, int y, engine::Color c, float cover);

    int w_, h_;
    std::vector<engine::Color> px_;
};

}  // namespace game::paint
