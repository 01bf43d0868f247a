/*
 * Turns a list of points into a flat strip of triangles that faces the camera. Collect rebuilds
 * the strip for the view it is given, since the sideways direction depends on where the camera
 * stands, and then queues it as one draw item.
 */
#include "engine/render/LineRenderer.h"

#include "engine/render/Camera.h"

namespace engine {

namespace {
Color Blend(Color a, Color b, float t) {
    return Color(a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t);
}
}  // namespace

bool BuildRibbon(const std::vector<Vector3>& points, float startWidth, float endWidth, Color startColor,
                 Color endColor, const CameraView& view, Mesh& mesh) {
    mesh.Clear();
    if (points.size() < 2) return false;
    std::vector<Vector3> v;
    std::vector<Color> c;
    std::vector<Vector2> uv;
    std::vector<uint32_t> t;
    size_t n = points.size();
    for (size_t i = 0; i < n; ++i) {
        // The last point has no successor, so it takes the direction of the segment before it.
        Vector3 dir = (i + 1 < n ? points[i + 1] - points[i] : points[i] - points[i - 1]).normalized();
        Vector3 toCam = (view.position - points[i]).normalized();
        Vector3 side = Vector3::Cross(dir, toCam).normalized();
        // A line running straight at the camera has no sideways direction; the view's up keeps the
        // strip from collapsing to no width.
        if (side.sqrMagnitude() < 1e-8f) side = view.up;
        // Goes by point index, not by length: three points give 0, 0.5 and 1 however far apart
        // they are. The early return keeps n - 1 above zero.
        float f = static_cast<float>(i) / static_cast<float>(n - 1);
        float w = (startWidth + (endWidth - startWidth) * f) * 0.5f;
        Color col = Blend(startColor, endColor, f);
        v.push_back(points[i] - side * w);
        v.push_back(points[i] + side * w);
        c.push_back(col);
        c.push_back(col);
        uv.push_back({f, 0});
        uv.push_back({f, 1});
        if (i + 1 < n) {
            uint32_t b = static_cast<uint32_t>(i * 2);
            // Point i owns vertices 2i and 2i + 1, so segment 1 has b = 2 and the triangles 2, 3,
            // 5 and 2, 5, 4.
            t.insert(t.end(), {b, b + 1, b + 3, b, b + 3, b + 2});
        }
    }
    mesh.SetVertices(std::move(v));
    mesh.SetColors(std::move(c));
    mesh.SetUVs(std::move(uv));
    mesh.SetTriangles(std::move(t), 0);
    mesh.RecalculateBounds();
    return true;
}

void LineRenderer::SetPositionCount(int n) { positions_.resize(static_cast<size_t>(n < 0 ? 0 : n)); }
void LineRenderer::SetPosition(int i, Vector3 p) {
    if (i >= 0 && i < positionCount()) positions_[static_cast<size_t>(i)] = p;
}
Vector3 LineRenderer::GetPosition(int i) const {
    return (i >= 0 && i < positionCount()) ? positions_[static_cast<size_t>(i)] : Vector3();
}

std::vector<Vector3> LineRenderer::WorldPoints() const {
    std::vector<Vector3> pts;
    for (auto& p : positions_) pts.push_back(useWorldSpace ? p : transform()->TransformPoint(p));
    // Repeating the first point closes the ring; with two points it would only run back over the
    // same segment.
    if (loop && pts.size() > 2) pts.push_back(pts.front());
    return pts;
}

Bounds LineRenderer::bounds() const {
    auto pts = WorldPoints();
    if (pts.empty()) return {transform()->position(), {}};
    Bounds b{pts[0], {}};
    for (auto& p : pts) b.Encapsulate(p);
    return b;
}

void LineRenderer::Collect(const CameraView& view, std::vector<DrawItem>& out) {
    if (!sharedMaterial() || !BuildRibbon(WorldPoints(), startWidth, endWidth, startColor, endColor, view, mesh_)) return;
    // The points are already in world space, hence the identity matrix. The item points at mesh_,
    // which the next Collect refills, so it must be used before then.
    out.push_back({&mesh_, 0, sharedMaterial().get(), Matrix4x4::identity(),
                   Vector3::Distance(view.position, bounds().center), sortingOrder});
}

}  // namespace engine
