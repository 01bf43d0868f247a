/*
 * Cuts a canvas into its pictures and gives each a pixel box and a byte key, so that a backend can
 * recognise one it has already drawn. CutPictures scans the commands once, finds each picture's
 * range and box, then writes its contents into the key relative to the box's corner.
 * PictureContent later replays one range, moved by that same corner. Anything it replays that
 * affects pixels must therefore also go into the key, or a stale picture would be reused.
 */
#include "engine/render/CanvasPictures.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <type_traits>

namespace engine {

namespace {

// Pixels kept round the corners' box: a glyph drawn from a pixel-sized bake is moved onto whole
// pixels and its bake's box differs a little from the one it was laid out by.
constexpr int kPicturePadPx = 4;

// Appends the value's raw bytes. Floats compare bit for bit, so 0 and -0 give different keys,
// which costs a redraw but never a wrong match.
template <typename T>
void Put(std::string& key, const T& v) {
    static_assert(std::is_trivially_copyable_v<T>);
    char bytes[sizeof(T)];
    std::memcpy(bytes, &v, sizeof(T));
    key.append(bytes, sizeof(T));
}

void PutCorners(std::string& key, const Vector2 (&c)[4], Vector2 origin) {
    for (const Vector2& p : c) {
        // Less a whole number, exactly: the picture drawn anywhere else by whole pixels is the same.
        Put(key, p.x - origin.x);
        Put(key, p.y - origin.y);
    }
}

void PutColor(std::string& key, const Color& c) {
    Put(key, c.r);
    Put(key, c.g);
    Put(key, c.b);
    Put(key, c.a);
}

template <size_t N>
void PutFloats(std::string& key, const float (&v)[N]) {
    for (float f : v) Put(key, f);
}

// The box holds least x, least y, greatest x, greatest y.
void Grow(float (&box)[4], const Vector2 (&c)[4]) {
    for (const Vector2& p : c) {
        box[0] = std::min(box[0], p.x), box[1] = std::min(box[1], p.y);
        box[2] = std::max(box[2], p.x), box[3] = std::max(box[3], p.y);
    }
}

}  // namespace

std::vector<CanvasPicture> CutPictures(const Canvas2D& canvas, int width, int height) {
    std::vector<CanvasPicture> out;
    const auto& cmds = canvas.commands();
    for (size_t i = 0; i < cmds.size(); ++i) {
        if (!cmds[i].picture || !cmds[i].picture->begin) continue;
        CanvasPicture p;
        p.open = i;
        // Stops at the next picture command of either kind, or at cmds.size() when none follows.
        p.close = i + 1;
        while (p.close < cmds.size() && !cmds[p.close].picture) ++p.close;
        // Starts inside out, so the first corner sets all four sides. With no quad, glyph or text
        // it stays so, fails the test below and leaves the picture empty.
        float box[4] = {1e30f, 1e30f, -1e30f, -1e30f};
        bool anyText = false;
        for (size_t k = i + 1; k < p.close; ++k) {
            if (cmds[k].quad) Grow(box, cmds[k].quad->corners);
            if (cmds[k].glyph) Grow(box, cmds[k].glyph->corners);
            anyText = anyText || cmds[k].text;
        }
        // Laid out by the backend's font, a text's reach is not known here.
        if (anyText) box[0] = box[1] = -1e30f, box[2] = box[3] = 1e30f;
        // Clamped before the cast, because the 1e30 bounds do not fit in an int.
        auto pixel = [](float v, int most) {
            return static_cast<int>(std::clamp(v, 0.0f, static_cast<float>(most)));
        };
        // Corners from 10.3 to 50.2 across give x = 10 - 4 = 6 and a right edge of 51 + 4 = 55, so
        // width 49. Clamping each edge before subtracting makes a picture wholly off the target
        // come out with no width or height. With text inside, the box is the whole target, so
        // moving such a picture changes its key.
        if (box[0] <= box[2]) {
            p.x = pixel(std::floor(box[0]) - kPicturePadPx, width);
            p.y = pixel(std::floor(box[1]) - kPicturePadPx, height);
            p.width = pixel(std::ceil(box[2]) + kPicturePadPx, width) - p.x;
            p.height = pixel(std::ceil(box[3]) + kPicturePadPx, height) - p.y;
        }
        if (!p.empty()) {
            const Vector2 origin(static_cast<float>(p.x), static_cast<float>(p.y));
            std::string& key = p.key;
            // The size goes in because the target's edge can cut the box, giving like contents a
            // different texture size.
            Put(key, p.width);
            Put(key, p.height);
            // Clips are left out of the key, as PictureContent drops them too. The letter before
            // each kind keeps the bytes of different commands apart.
            for (size_t k = i + 1; k < p.close; ++k) {
                const Canvas2D::Command& c = cmds[k];
                if (c.stencil) {
                    key += 's';
                    Put(key, static_cast<int>(c.stencil->op));
                    Put(key, c.stencil->level);
                }
                if (c.quad) {
                    const Canvas2D::Quad& q = *c.quad;
                    key += 'q';
                    PutCorners(key, q.corners, origin);
                    PutColor(key, q.color);
                    const Texture* t = q.texture.get();
                    Put(key, t);
                    // The version changes the key when a texture at the same address gets new
                    // contents.
                    Put(key, t ? t->version() : uint64_t{0});
                    // Holding the texture keeps its address from being given to another while the
                    // key is in use.
                    if (q.texture) p.textures.push_back(q.texture);
                    Put(key, q.uv.x), Put(key, q.uv.y), Put(key, q.uv.width), Put(key, q.uv.height);
                    Put(key, q.hsv.x), Put(key, q.hsv.y), Put(key, q.hsv.z);
                    Put(key, q.depthTested);
                    PutFloats(key, q.depth);
                }
                if (c.glyph) {
                    const Canvas2D::Glyph& g = *c.glyph;
                    key += 'g';
                    Put(key, g.codepoint);
                    PutCorners(key, g.corners, origin);
                    for (const Color& col : g.colors) PutColor(key, col);
                    Put(key, g.bold);
                    Put(key, g.depthTested);
                    PutFloats(key, g.depth);
                }
                if (c.text) {
                    const Canvas2D::Text& t = *c.text;
                    key += 't';
                    // The length comes first so that the text's end cannot be confused with the
                    // bytes after it.
                    Put(key, t.text.size());
                    key += t.text;
                    Put(key, t.position.x - origin.x), Put(key, t.position.y - origin.y);
                    Put(key, t.size);
                    PutColor(key, t.color);
                    Put(key, t.bold);
                    Put(key, t.wrapWidth);
                }
            }
        }
        out.push_back(std::move(p));
        // The loop's own step then passes the closing command, so a begin that ended this picture
        // does not open another.
        i = out.back().close;
    }
    return out;
}

// `picture` must come from CutPictures on this same canvas, unchanged since, because its range is
// held as indices.
Canvas2D PictureContent(const Canvas2D& canvas, const CanvasPicture& picture) {
    Canvas2D out;
    const auto& cmds = canvas.commands();
    const Vector2 origin(static_cast<float>(picture.x), static_cast<float>(picture.y));
    auto move = [&](Vector2 (&c)[4]) {
        for (Vector2& v : c) v = v - origin;
    };
    for (size_t k = picture.open + 1; k < picture.close && k < cmds.size(); ++k) {
        const Canvas2D::Command& c = cmds[k];
        // Stencil commands have no position and are copied as they are, in their place among the
        // draws they govern.
        if (c.stencil) out.SetStencil(*c.stencil);
        if (c.quad) {
            Canvas2D::Quad q = *c.quad;
            move(q.corners);
            out.DrawQuad(q);
        }
        if (c.glyph) {
            Canvas2D::Glyph g = *c.glyph;
            move(g.corners);
            out.DrawGlyph(g);
        }
        if (c.text) {
            Canvas2D::Text t = *c.text;
            t.position = t.position - origin;
            out.DrawText(t);
        }
    }
    return out;
}

}  // namespace engine
