#pragma once
// Canvases: the roots of UI trees, their scaling to the window, and canvas groups.
//
// A root canvas covers the screen: its rect is the screen size divided by the scale factor, its
// world space is screen pixels. Nested canvases are ordinary rects; with overrideSorting they draw
// (and are hit) as their own layer with their own sortingOrder. Higher sorting orders draw later
// and are hit first; equal orders keep the order in which the canvases were enabled.
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/ui/RectTransform.h"

namespace engine {

class Graphic;

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };

class Canvas : public Component {
public:
    /// Overlay and camera canvases both lay out in screen pixels; an overlay canvas covers the
    /// screen, a camera canvas the part of the screen its camera draws (the whole screen when
    /// the camera's place is unknown). A camera canvas also hands its camera and plane distance
    /// to whoever draws or converts points.
    /// World-space canvases keep their authored rect and are not fitted to the screen.
    RenderMode renderMode = RenderMode::ScreenSpaceOverlay;
    /// For camera canvases: the camera component (from the render module); the UI only hands it on.
    Ref<Component> worldCamera;
    /// Distance of a camera canvas in front of its camera (world units); orders it against 3D.
    float planeDistance = 100.0f;
    /// Nested canvases: draw as their own layer with sortingOrder instead of in place.
    bool overrideSorting = false;

    /// Where a camera's picture lies in its target's pixels (the screen's, or its texture's),
    /// bottom-left origin; none when it is no camera. The render module, which knows cameras,
    /// provides it.
    using CameraScreenRect = std::function<std::optional<Rect>(const Component& camera)>;
    static CameraScreenRect& cameraScreenRect();
    /// Whether a camera draws onto the screen rather than into a texture (provided by the render
    /// module; without it every camera counts as on screen).
    using CameraOnScreen = std::function<bool(const Component& camera)>;
    static CameraOnScreen& cameraOnScreen();
    /// False for a canvas drawn into a camera's texture: the pointer on the screen cannot reach it.
    bool drawnOnScreen() const;

    int sortingOrder() const;
    void SetSortingOrder(int order) { sortingOrder_ = order; }
    /// Screen pixels per canvas unit (set by a CanvasScaler on root canvases; 1 without one).
    float scaleFactor() const;
    void SetScaleFactor(float f);
    bool isRootCanvas() const;
    /// The outermost canvas above (or at) this one.
    Canvas* rootCanvas() const;
    /// Draws and hit-tests as its own layer (root canvases and overriding nested ones).
    bool isLayer() const { return isRootCanvas() || overrideSorting; }
    RectTransform* rectTransform() const;
    /// The enclosing canvas of an object (its own, or the nearest above).
    static Canvas* Enclosing(const GameObject* go);
    /// The layer canvas that draws this object.
    static Canvas* LayerOf(const GameObject* go);
    /// Every enabled layer canvas, in draw order (back to front).
    static std::vector<Canvas*> LayersInDrawOrder();
    /// Sizes root canvases to the screen now (normally once a frame).
    static void ForceUpdateCanvases();
    /// Root canvas sizing to the current screen.
    void FitToScreen();
    /// The active, enabled graphics this layer draws, back to front (hierarchy order, nested
    /// layers left out).
    std::vector<Graphic*> GraphicsInDrawOrder() const;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int sortingOrder_ = 0;
    float scaleFactor_ = 1.0f;
    uint64_t enableSeq_ = 0;
    // The graphics list, walked again only when the tree changed or a nested canvas met on the
    // walk switched its own sorting (which decides whether its graphics belong here).
    struct NestedCanvas {
        Ref<Canvas> canvas;
        bool overrideSorting;
    };
    mutable std::vector<Graphic*> graphics_;
    mutable std::vector<NestedCanvas> nested_;
    mutable uint64_t graphicsRevision_ = 0;
    mutable bool graphicsActive_ = false;
    bool GraphicsCurrent() const;
};

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };

/// Scales a root canvas so that a layout made for referenceResolution fits the window.
class CanvasScaler : public Component {
public:
    static constexpr float DEFAULT_REFERENCE_WIDTH = 1080.0f;
    static constexpr float DEFAULT_REFERENCE_HEIGHT = 1920.0f;
    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{DEFAULT_REFERENCE_WIDTH, DEFAULT_REFERENCE_HEIGHT};
    /// 0 matches the width, 1 the height, between blends the two (in log space).
    float matchWidthOrHeight = 0.5f;
    /// Scale for ConstantPixelSize.
    float scaleFactor = 1.0f;
    /// The scale factor for a screen of this size.
    float ScaleFor(Vector2 screen) const;
};

/// Alpha, interactable and blocks-raycasts for a whole subtree.
class CanvasGroup : public Component {
public:
    float alpha = 1.0f;
    bool interactable = true;
    bool blocksRaycasts = true;
    /// Groups above this one have no effect on this subtree.
    bool ignoreParentGroups = false;

    /// Product of the alphas of the groups over `go`.
    static float AlphaOf(const GameObject* go);
    /// False when a group over `go` is not interactable.
    static bool AllowsInteraction(const GameObject* go);
    /// False when a group over `go` does not block raycasts.
    static bool AllowsRaycasts(const GameObject* go);
};

/// Screen size in pixels as the UI sees it.
Vector2 UIScreenSize();

}  // namespace engine
