#pragma once
// Lines drawn as camera-facing ribbons through a list of points.
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/RendererComponent.h"

namespace engine {

/// A strip through `points` facing the camera; width and colour blend from start to end along
/// the strip. Fills `mesh` (vertex colours carry the colour) and returns false for fewer than
/// two points.
bool BuildRibbon(const std::vector<Vector3>& points, float startWidth, float endWidth, Color startColor,
                 Color endColor, const CameraView& view, Mesh& mesh);

class LineRenderer : public RendererComponent {
public:
    /// Points in world space, or in the object's space when `useWorldSpace` is off.
    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 0.1f;
    float endWidth = 0.1f;
    Color startColor = Color(1, 1, 1, 1);
    Color endColor = Color(1, 1, 1, 1);

    int positionCount() const { return static_cast<int>(positions_.size()); }
    /// Grows with points at the origin or drops the last ones.
    void SetPositionCount(int n);
    void SetPosition(int index, Vector3 p);
    Vector3 GetPosition(int index) const;
    void SetPositions(std::vector<Vector3> ps) { positions_ = std::move(ps); }
    const std::vector<Vector3>& positions() const { return positions_; }

    Bounds bounds() const override;
    void Collect(const CameraView& view, std::vector<DrawItem>& out) override;

private:
    std::vector<Vector3> WorldPoints() const;
    std::vector<Vector3> positions_;
    Mesh mesh_;
};

}  // namespace engine
