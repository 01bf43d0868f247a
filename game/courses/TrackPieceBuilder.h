#pragma once
// Builds the scene objects of one track piece from its data: a full piece gets children
// "Floor", "Wall" and "Wall Top" (and its decorations as children 3 and 4); a lone floor or wall
// piece gets one child.
#include <memory>

#include "engine/core/Core.h"
#include "engine/render/Material.h"
#include "game/courses/HoleLayout.h"

namespace game {

struct TrackPieceMaterials {
    std::shared_ptr<engine::Material> floor;
    std::shared_ptr<engine::Material> wall;
    std::shared_ptr<engine::Material> wallTop;
    std::shared_ptr<engine::Material> decoration;
};

class TrackPieceBuilder {
public:
    static constexpr float FLOOR_THICKNESS = 0.2f;
    static constexpr float WALL_HEIGHT = 0.5f;
    static constexpr float WALL_THICKNESS = 0.25f;
    static constexpr float WALL_TOP_HEIGHT = 0.08f;
    static constexpr float DECORATION_SIZE = 0.3f;

    /// `wallsOnFloor`: sides (in the piece's own frame) where a wall piece stands on this one's floor.
    static engine::GameObject* Build(const TrackPieceData& piece, engine::GameObject* group, const TrackPieceMaterials& materials,
                                     const std::string& wallsOnFloor = "");
    /// Floor height of a piece at local depth z (ramps rise along their forward).
    static float FloorHeight(const TrackPieceData& piece, float z);
};

}  // namespace game
