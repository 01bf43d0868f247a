/*
 * Turns UI images and raw textures into geometry for drawing, and answers whether a screen point
 * lands on them. HitTest takes the point into the rect's local space, checks the bounds, then
 * hands it to the virtual IsRaycastLocationValid, where Image can test the sprite's alpha.
 * PopulateDrawItem fills an item with corners and texture data. A new sprite, or enabling or
 * disabling a graphic, marks the layout dirty.
 */
#include "engine/ui/Graphic.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/UIDrawList.h"
#include "engine/ui/UIModule.h"

namespace engine {

namespace {
// Canvas units per sprite pixel at a sprite's native size use this reference.
constexpr float REFERENCE_PIXELS_PER_UNIT = 100.0f;

// Canvas units per sprite pixel: 50 pixels per unit gives 2. A zero or negative setting gives 1
// instead of a bad division.
float UnitsPerPixel(const Sprite& s) {
    return s.pixelsPerUnit > 0.0f ? REFERENCE_PIXELS_PER_UNIT / s.pixelsPerUnit : 1.0f;
}

// Maps a coordinate in a sliced image onto the sprite's pixels (borders keep their pixel size).
float SlicedToPixel(float v, float size, float lowPx, float highPx, float spritePx, float k) {
    // Borders scale by k while the middle stretches. With size 200, k 2, borders of 10 px and a 50
    // px sprite, v 10 maps to pixel 5, v 190 to 45, and v 100 to 10 + 80 / 160 * 30 = 25.
    float low = lowPx * k, high = highPx * k;
    if (v < low) return low > 0 ? v / k : 0.0f;
    if (v > size - high) return spritePx - (size - v) / k;
    float mid = size - low - high;
    float midPx = spritePx - lowPx - highPx;
    return lowPx + (mid > 0 ? (v - low) / mid * midPx : 0.0f);
}
}  // namespace

void Graphic::SetAlpha(float a) {
    Color c = color_;
    c.a = a;
    // Goes through the virtual setter so a subclass that overrides SetColor sees alpha changes
    // too.
    SetColor(c);
}

Canvas* Graphic::canvas() const { return Canvas::Enclosing(gameObject()); }

// Does not read raycastTarget, so a true result alone does not mean the graphic takes the pointer.
bool Graphic::HitTest(Vector2 screenPoint) const {
    RectTransform* rt = rectTransform();
    if (!rt) return false;
    Vector2 local;
    if (!RectTransform::ScreenPointToLocalPointInRectangle(rt, screenPoint, nullptr, local)) return false;
    Rect r = rt->rect();
    if (local.x < r.x || local.y < r.y || local.x > r.xMax() || local.y > r.yMax()) return false;
    return IsRaycastLocationValid(local);
}

void Graphic::PopulateDrawItem(UIDrawItem& item) const {
    if (RectTransform* rt = rectTransform()) rt->GetWorldCorners(item.corners);
}

void Graphic::OnEnable() { UIModule::MarkLayoutDirty(); }
void Graphic::OnDisable() { UIModule::MarkLayoutDirty(); }

void Image::SetSprite(SpriteRef s) {
    sprite_ = std::move(s);
    UIModule::MarkLayoutDirty();
}

void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt || !sprite_) return;
    float k = UnitsPerPixel(*sprite_);
    Vector2 size{sprite_->width * k, sprite_->height * k};
    // With both anchors at one point, the size delta is the full size, not an amount added to the
    // stretch between them.
    rt->SetAnchorMax(rt->anchorMin());
    rt->SetSizeDelta(size);
}

Rect Image::drawRect() const {
    RectTransform* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect{};
    if (!preserveAspect || !sprite_ || sprite_->width <= 0 || sprite_->height <= 0 || r.width <= 0 || r.height <= 0)
        return r;
    float spriteRatio = static_cast<float>(sprite_->width) / sprite_->height;
    float rectRatio = r.width / r.height;
    Vector2 piv = rt->pivot();
    // The longer side fills the rect and the pivot shares out the spare space. A 50 x 50 sprite in
    // a 200 x 100 rect with pivot x 0.5 takes the second case: 100 wide, starting 50 in.
    if (spriteRatio > rectRatio) {
        float h = r.width / spriteRatio;
        return {r.x, r.y + (r.height - h) * piv.y, r.width, h};
    }
    float w = r.height * spriteRatio;
    return {r.x + (r.width - w) * piv.x, r.y, w, r.height};
}

bool Image::IsRaycastLocationValid(Vector2 local) const {
    if (alphaHitTestMinimumThreshold <= 0.0f) return true;
    // Blocks the whole rect even without a sprite, because it comes before the sprite check.
    if (alphaHitTestMinimumThreshold > 1.0f) return false;
    if (!sprite_) return true;
    Rect d = drawRect();
    if (d.width <= 0 || d.height <= 0) return false;
    float u, v;
    if (type == ImageType::Sliced) {
        float k = UnitsPerPixel(*sprite_);
        const Vector4& b = sprite_->border;
        float px = SlicedToPixel(local.x - d.x, d.width, b.x, b.z, static_cast<float>(sprite_->width), k);
        float py = SlicedToPixel(local.y - d.y, d.height, b.y, b.w, static_cast<float>(sprite_->height), k);
        u = sprite_->width > 0 ? px / sprite_->width : 0.0f;
        v = sprite_->height > 0 ? py / sprite_->height : 0.0f;
    } else {
        u = (local.x - d.x) / d.width;
        v = (local.y - d.y) / d.height;
    }
    return sprite_->AlphaAt({u, v}) >= alphaHitTestMinimumThreshold;
}

void Image::PopulateDrawItem(UIDrawItem& item) const {
    item.kind = DrawKind::Image;
    RectTransform* rt = rectTransform();
    if (!rt) return;
    // Sliced and Tiled get the full rect, whatever preserveAspect says.
    Rect d = (type == ImageType::Simple || type == ImageType::Filled) ? drawRect() : rt->rect();
    Vector3 local[4] = {{d.x, d.y, 0}, {d.x, d.yMax(), 0}, {d.xMax(), d.yMax(), 0}, {d.xMax(), d.y, 0}};
    for (int i = 0; i < 4; ++i) item.corners[i] = rt->TransformPoint(local[i]);
    if (sprite_) {
        item.spriteId = sprite_->id;
        float k = UnitsPerPixel(*sprite_);
        item.border = {sprite_->border.x * k, sprite_->border.y * k, sprite_->border.z * k, sprite_->border.w * k};
    }
    item.imageType = type;
    item.fillMethod = fillMethod;
    item.fillAmount = fillAmount_;
    item.fillOrigin = fillOrigin;
    item.fillClockwise = fillClockwise;
}

float Image::preferredWidth() const {
    if (!sprite_) return 0.0f;
    // A sliced sprite asks for its borders alone, since the middle can shrink: 12 px on each side
    // at 100 pixels per unit gives 24.
    return type == ImageType::Sliced ? (sprite_->border.x + sprite_->border.z) * UnitsPerPixel(*sprite_)
                                     : sprite_->width * UnitsPerPixel(*sprite_);
}

float Image::preferredHeight() const {
    if (!sprite_) return 0.0f;
    return type == ImageType::Sliced ? (sprite_->border.y + sprite_->border.w) * UnitsPerPixel(*sprite_)
                                     : sprite_->height * UnitsPerPixel(*sprite_);
}

void RawImage::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!rt) return;
    rt->SetAnchorMax(rt->anchorMin());
    // Counts the shown part: a 256 px wide texture with uv width 0.5 gives 128.
    rt->SetSizeDelta({textureWidth * uvRect.width, textureHeight * uvRect.height});
}

void RawImage::PopulateDrawItem(UIDrawItem& item) const {
    Graphic::PopulateDrawItem(item);
    item.kind = DrawKind::RawImage;
    item.textureId = textureId;
    item.uvRect = uvRect;
}

}  // namespace engine
