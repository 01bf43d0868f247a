#pragma once
// A ribbon behind a moving object: a point is dropped when the object has moved
// `minVertexDistance` since the last one, and each point fades out `time` game seconds after it
// was dropped.
#include <vector>

#include "engine/core/Color.h"
#include "engine/render/RendererComponent.h"

namespace engine {

class TrailRenderer : public RendererComponent {
public:
    /// Seconds a point lives.
    float time = 5.0f;
    float minVertexDistance = 0.1f;
    float startWidth = 0.1f;
    float endWidth = 0.0f;
    Color startColor = Color(1, 1, 1, 1);
    Color endColor = Color(1, 1, 1, 0);
    /// Off: no new points; the existing ones still age out.
    bool emitting = true;

    /// Removes every point.
    void Clear() { points_.clear(); }
    int positionCount() const { return static_cast<int>(points_.size()); }
    Vector3 GetPosition(int i) const;

    Bounds bounds() const override;
    void Collect(const CameraView& view, std::vector<DrawItem>& out) override;

protected:
    void LateUpdate() override;
    void OnEnable() override;

private:
    struct Point {
        Vector3 position;
        double born;
    };
    std::vector<Point> points_;
    Mesh mesh_;
};

}  // namespace engine
