/*
 * Records where the object has been and turns that path into a ribbon mesh for each camera that
 * collects it. LateUpdate ages points out and appends new ones, so the list runs oldest to newest;
 * Collect reads it backwards.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"

namespace engine {

void TrailRenderer::OnEnable() {
    RendererComponent::OnEnable();
    // Without this, enabling the trail again elsewhere would stretch a ribbon from the old place.
    points_.clear();
}

void TrailRenderer::LateUpdate() {
    double now = Time::timeAsDouble();
    // Runs before the emitting check, so a stopped trail still shrinks away.
    std::erase_if(points_, [&](const Point& p) { return now - p.born > time; });
    if (!emitting) return;
    Vector3 here = transform()->position();
    if (points_.empty() || Vector3::Distance(points_.back().position, here) >= minVertexDistance)
        points_.push_back({here, now});
}

Vector3 TrailRenderer::GetPosition(int i) const {
    return (i >= 0 && i < positionCount()) ? points_[static_cast<size_t>(i)].position : Vector3();
}

Bounds TrailRenderer::bounds() const {
    Bounds b{transform()->position(), {}};
    for (auto& p : points_) b.Encapsulate(p.position);
    return b;
}

void TrailRenderer::Collect(const CameraView& view, std::vector<DrawItem>& out) {
    if (!sharedMaterial()) return;
    // Newest first, so the start width and colour sit at the object.
    std::vector<Vector3> pts;
    pts.push_back(transform()->position());
    // Points that coincide with the previous one are skipped, as when the object stands on its
    // newest point.
    for (auto it = points_.rbegin(); it != points_.rend(); ++it)
        if (Vector3::Distance(it->position, pts.back()) > 1e-5f) pts.push_back(it->position);
    if (!BuildRibbon(pts, startWidth, endWidth, startColor, endColor, view, mesh_)) return;
    // The item only borrows the mesh and material, so this renderer must outlive its drawing.
    out.push_back({&mesh_, 0, sharedMaterial().get(), Matrix4x4::identity(),
                   Vector3::Distance(view.position, transform()->position()), sortingOrder});
}

}  // namespace engine
