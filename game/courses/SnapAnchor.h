#pragma once
// Course-editing tool on a track piece: anchor points on the piece's mesh corner, and snapping
// one anchor of the piece onto a point of another piece.
#include <memory>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Core.h"
#include "engine/render/Mesh.h"

namespace game {

class SnapAnchor : public engine::Component {
public:
    static constexpr float DEFAULT_SIZE = 0.5f;
    static constexpr float GIZMO_GREY = 0.5f;
    static constexpr float GIZMO_ALPHA = 0.75f;

    void Start() override { LookUpMesh(); }
    void Reset() { LookUpMesh(); }

    /// Turns the piece to `rotation`, then moves it so anchor `indexOfAnchor` lands on the point.
    void SnapToPosition(int indexOfAnchor, engine::Vector3 newWorldPosition, engine::Quaternion newRotation);
    void SnapToPosition(int indexOfAnchor, engine::Vector3 newWorldPosition);
    /// The world point of an anchor given relative to the mesh corner.
    engine::Vector3 GetCorrectedPositions(engine::Vector3 position);
    engine::Quaternion GetOrientation() const { return transform()->rotation(); }
    /// Half extents of the piece's mesh bounds.
    engine::Vector3 GetBounds();
    /// The first selected anchor; -1 when none.
    int GetSelectedIndex() const;
    /// Where the editor draws the anchor spheres (radius `size`, colour `GizmoColor`).
    std::vector<engine::Vector3> GetGizmoCentres();
    static engine::Color GizmoColor() { return {GIZMO_GREY, GIZMO_GREY, GIZMO_GREY, GIZMO_ALPHA}; }

    float size = DEFAULT_SIZE;
    std::vector<engine::Vector3> positions;
    std::vector<bool> selectedPositions;
    std::shared_ptr<engine::Mesh> mesh;

private:
    void LookUpMesh();
};

}  // namespace game
