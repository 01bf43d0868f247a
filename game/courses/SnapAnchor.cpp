/*
 * Places a track piece by one of its anchors: the anchor's world point is worked out from the mesh
 * extents and the piece's transform, and the piece is then shifted by what is left to the target.
 * The mesh comes from the first child and is looked up on demand, so this doesn't depend on Start
 * having run. Without a mesh the extents are zero and anchors count from the piece's origin.
 */
#include "game/courses/SnapAnchor.h"

#include "engine/render/MeshFilter.h"

namespace game {

void SnapAnchor::LookUpMesh() {
    if (gameObject()->childCount() == 0) return;
    if (auto* filter = gameObject()->GetChild(0)->GetComponent<engine::MeshFilter>()) mesh = filter->sharedMesh();
}

engine::Vector3 SnapAnchor::GetBounds() {
    if (!mesh) LookUpMesh();
    return mesh ? mesh->bounds().extents : engine::Vector3{};
}

engine::Vector3 SnapAnchor::GetCorrectedPositions(engine::Vector3 position) {
    const engine::Vector3 e = GetBounds();
    // With extents (2, 0.5, 2), the anchor (-2, 0, 2) becomes (0, 0.5, 0), before scale and
    // rotation.
    const engine::Vector3 local = position + engine::Vector3{e.x, e.y, -e.z};
    const engine::Vector3 s = transform()->lossyScale();
    return transform()->position() + transform()->rotation() * engine::Vector3{local.x * s.x, local.y * s.y, local.z * s.z};
}

void SnapAnchor::SnapToPosition(int indexOfAnchor, engine::Vector3 newWorldPosition, engine::Quaternion newRotation) {
    // The rotation goes first because the anchor's world point depends on it. It stays applied
    // even if the index is then rejected.
    transform()->SetRotation(newRotation);
    SnapToPosition(indexOfAnchor, newWorldPosition);
}

void SnapAnchor::SnapToPosition(int indexOfAnchor, engine::Vector3 newWorldPosition) {
    if (indexOfAnchor < 0 || static_cast<size_t>(indexOfAnchor) >= positions.size()) {
        engine::Debug::LogError("Snap anchor " + std::to_string(indexOfAnchor) + " does not exist on \"" + gameObject()->path() + "\"");
        return;
    }
    const engine::Vector3 anchor = GetCorrectedPositions(positions[static_cast<size_t>(indexOfAnchor)]);
    // A piece at x 10 whose anchor is at x 12 moves to x 13 for a target at x 15.
    transform()->SetPosition(transform()->position() + (newWorldPosition - anchor));
}

// Passing the -1 on to SnapToPosition logs an error and leaves the piece where it is.
int SnapAnchor::GetSelectedIndex() const {
    for (size_t i = 0; i < selectedPositions.size(); ++i)
        if (selectedPositions[i]) return static_cast<int>(i);
    return -1;
}

std::vector<engine::Vector3> SnapAnchor::GetGizmoCentres() {
    std::vector<engine::Vector3> out;
    for (const auto& p : positions) out.push_back(GetCorrectedPositions(p));
    return out;
}

}  // namespace game
