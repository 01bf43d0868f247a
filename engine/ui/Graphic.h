#pragma once
// Graphics: everything the UI draws and hit-tests. Images, raw images and texts derive from
// Graphic. Graphics hold no drawing code; UIDrawList reads them for the renderer.
//
// Draw order inside a canvas layer is hierarchy order (parents before children, siblings by
// index); hit tests go the other way. A graphic is hit when it is a raycast target, its rect
// contains the point, and its own test (alpha threshold) passes.
#include <memory>

#include "engine/core/Color.h"
#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Sprite.h"

namespace engine {

class Canvas;
struct UIDrawItem;

class Graphic : public Component {
public:
    Color color() const { return color_; }
    virtual void SetColor(Color c) { color_ = c; }
    /// Sets only the alpha of color.
    void SetAlpha(float a);
    /// Takes part in pointer hit tests.
    bool raycastTarget = true;
    /// Clipped by masks above it.
    bool maskable = true;
    /// Multiplied into the colour by selectables' colour transitions (white when idle).
    Color transitionTint{1, 1, 1, 1};
    /// None means the renderer's default UI material.
    std::shared_ptr<UIMaterial> material;

    RectTransform* rectTransform() const { return dynamic_cast<RectTransform*>(transform()); }
    Canvas* canvas() const;
    /// Whether a screen point (pixels) lands on this graphic (rect test plus the graphic's own).
    bool HitTest(Vector2 screenPoint) const;
    /// The graphic's own test on a point inside its rect, in local coordinates.
    virtual bool IsRaycastLocationValid(Vector2 localPoint) const { return true; }
    /// Fills what the renderer needs; the draw list sets colour, clipping and masks around it.
    virtual void PopulateDrawItem(UIDrawItem& item) const;
    /// Layout input: what the content wants (-1: no opinion).
    virtual float preferredWidth() const { return -1.0f; }
    virtual float preferredHeight() const { return -1.0f; }
    /// Resizes the rect to the content's natural size.
    virtual void SetNativeSize() {}

protected:
    void OnEnable() override;
    void OnDisable() override;
    Color color_{1, 1, 1, 1};
};

enum class ImageType { Simple, Sliced, Tiled, Filled };
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

class Image : public Graphic {
public:
    /// Screen touches pass through where the sprite's alpha is below this (0: whole rect hits).
    float alphaHitTestMinimumThreshold = 0.0f;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    /// 0..1 of the image shown when Filled.
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float v) { fillAmount_ = Mathf::Clamp01(v); }
    /// Where filling starts (per method: 0 left/bottom, 1 right/top ...; radial: quadrant index).
    int fillOrigin = 0;
    bool fillClockwise = true;
    /// Keeps the sprite's aspect inside the rect (letterboxed), for drawing and hit tests.
    bool preserveAspect = false;

    const SpriteRef& sprite() const { return sprite_; }
    void SetSprite(SpriteRef s);
    /// Rect size := the sprite's pixel size x (100 / pixelsPerUnit).
    void SetNativeSize() override;
    /// Where the sprite is drawn inside the rect, local coordinates (aspect applied).
    Rect drawRect() const;

    bool IsRaycastLocationValid(Vector2 localPoint) const override;
    void PopulateDrawItem(UIDrawItem& item) const override;
    float preferredWidth() const override;
    float preferredHeight() const override;

private:
    SpriteRef sprite_;
    float fillAmount_ = 1.0f;
};

/// A texture (or render texture) by id with a uv rectangle.
class RawImage : public Graphic {
public:
    std::string textureId;
    int textureWidth = 0;
    int textureHeight = 0;
    /// Normalised part of the texture shown.
    Rect uvRect{0, 0, 1, 1};
    void SetNativeSize() override;
    void PopulateDrawItem(UIDrawItem& item) const override;
};

}  // namespace engine
