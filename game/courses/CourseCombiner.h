#pragma once
// On a course model: merges every hole's track pieces, group by group, into one "Floor", one
// "Wall" and one "Wall Tops" object with mesh colliders, registers them with the hole and
// removes the pieces.
#include <memory>
#include <vector>

#include "engine/core/Core.h"
#include "engine/physics/PhysicMaterial.h"
#include "engine/render/Material.h"

namespace game {

class HoleScript;

class CourseCombiner : public engine::Component {
public:
    static constexpr int FRONT_NINE_CHILD = 0;
    static constexpr int BACK_NINE_CHILD = 1;
    static constexpr int MIN_HOLE_CONTAINER_CHILDREN = 5;
    static constexpr const char* FLOOR_NAME = "Floor";
    static constexpr const char* WALL_NAME = "Wall";
    static constexpr const char* WALL_TOPS_NAME = "Wall Tops";

    void CombineCourse(engine::GameObject* course);
    void MergeHoleTracks(engine::GameObject* trackSetContainer, HoleScript* hole);
    engine::GameObject* MergeMeshes(engine::GameObject* parentObject, const std::vector<engine::GameObject*>& meshesToMerge, const char* name);

    std::shared_ptr<engine::Material> floorMaterial;
    std::shared_ptr<engine::Material> wallMaterial;
    engine::PhysicMaterialRef floorPhysMat;
    engine::PhysicMaterialRef wallPhysMat;
    std::vector<engine::GameObject*> wallsToMerge;
    std::vector<engine::GameObject*> wallTopsToMerge;
    std::vector<engine::GameObject*> floorsToMerge;

private:
    void MergeContainer(engine::GameObject* container);
    engine::GameObject* MakeCollidingObject(engine::GameObject* group, const std::vector<engine::GameObject*>& sources, const char* name,
                                            const engine::PhysicMaterialRef& physMat, const char* tag, int layer);
};

}  // namespace game
