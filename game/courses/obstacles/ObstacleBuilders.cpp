/*
 * Maps obstacle kind names to the functions that build them and check their parameters, and holds
 * the small factories that the builders share. The two lookups are independent, and either may
 * return null. The factories give every object they make the obstacle layer and tag, and a trigger
 * is a node with a box added.
 */
#include "game/courses/obstacles/ObstacleBuilders.h"

#include <map>

#include "engine/physics/BoxCollider.h"
#include "game/courses/obstacles/BossWormObstacle.h"
#include "game/courses/obstacles/CannonObstacle.h"
#include "game/courses/obstacles/EggManagerObstacle.h"
#include "game/courses/obstacles/FireGrateObstacle.h"
#include "game/courses/obstacles/GateObstacleScript.h"
#include "game/courses/obstacles/GumdropObstacle.h"
#include "game/courses/obstacles/JellybeanStackObstacle.h"
#include "game/courses/obstacles/LollipopObstacle.h"
#include "game/courses/obstacles/PendulumObstacleScript.h"
#include "game/courses/obstacles/PoisonCloudObstacle.h"
#include "game/courses/obstacles/PotBoost.h"
#include "game/courses/obstacles/PressurePlateManagerObstacle.h"
#include "game/courses/obstacles/QuickSandObstacle.h"
#include "game/courses/obstacles/SmallWormObstacle.h"
#include "game/courses/obstacles/ThwompObstacle.h"
#include "game/courses/obstacles/WindVentObstacle.h"
#include "game/courses/obstacles/WindmillObstacleScript.h"
#include "game/golf/CourseLayers.h"

namespace game {

// The name must match exactly, case included. The table is built on the first call and then
// reused, and a new kind needs a row here to be buildable. A class may serve more than one kind:
// EggManagerObstacle also builds InsectSwarmObstacle.
ObstacleBuilder FindObstacleBuilder(const std::string& kind) {
    // One line per kind, in the order of the kinds' list.
    static const std::map<std::string, ObstacleBuilder> builders = {
        {"PressurePlateManagerObstacle", &PressurePlateManagerObstacle::Build},
        {"LollipopObstacle", &LollipopObstacle::Build},
        {"QuickSandObstacle", &QuickSandObstacle::Build},
        {"ThwompObstacle", &ThwompObstacle::Build},
        {"GateObstacleScript", &GateObstacleScript::Build},
        {"WindVentObstacle", &WindVentObstacle::Build},
        {"WindmillObstacleScript", &WindmillObstacleScript::Build},
        {"FireGrateObstacle", &FireGrateObstacle::Build},
        {"GumdropObstacle", &GumdropObstacle::Build},
        {"PendulumObstacleScript", &PendulumObstacleScript::Build},
        {"EggManagerObstacle", &EggManagerObstacle::Build},
        {"InsectSwarmObstacle", &EggManagerObstacle::BuildStandaloneSwarm},
        {"BossWormObstacle", &BossWormObstacle::Build},
        {"CannonObstacle", &CannonObstacle::Build},
        {"JellybeanStackObstacle", &JellybeanStackObstacle::Build},
        {"PoisonCloudObstacle", &PoisonCloudObstacle::Build},
        {"SmallWormObstacle", &SmallWormObstacle::Build},
        {"PotBoost", &PotBoost::Build},
    };
    auto it = builders.find(kind);
    // An unknown kind gives null, so callers must test the result before calling it.
    return it == builders.end() ? nullptr : it->second;
}

// Null here means there is nothing to check, not that the kind is unknown: LollipopObstacle has a
// builder but no entry in this table.
ObstacleParameterCheck FindObstacleParameterCheck(const std::string& kind) {
    // One line per kind whose designer values must hold.
    static const std::map<std::string, ObstacleParameterCheck> checks = {
        {"JellybeanStackObstacle", &JellybeanStackObstacle::CheckParameters},
        {"PotBoost", &PotBoost::CheckParameters},
    };
    auto it = checks.find(kind);
    return it == checks.end() ? nullptr : it->second;
}

engine::GameObject* MakeObstacleNode(const std::string& name, engine::GameObject* parent, engine::Vector3 localPosition) {
    engine::GameObject* go = engine::GameObject::Create(name, parent);
    go->SetLayer(CourseLayers::OBSTACLE);
    go->SetTag(CourseTags::OBSTACLE);
    // Relative to the parent, so a node under a turning object is carried round with it.
    go->transform()->SetLocalPosition(localPosition);
    return go;
}

engine::GameObject* MakeObstaclePart(const std::string& name, engine::PrimitiveType shape, engine::Color color, engine::GameObject* parent,
                                     engine::Vector3 localPosition, engine::Vector3 localScale) {
    engine::GameObject* go = engine::CreatePrimitive(shape, color, parent);
    go->SetName(name);
    go->SetLayer(CourseLayers::OBSTACLE);
    go->SetTag(CourseTags::OBSTACLE);
    go->transform()->SetLocalPosition(localPosition);
    // The scale sits on the part itself, so anything parented to it would be stretched too. Hang
    // further pieces from a node, which is given no scale.
    go->transform()->SetLocalScale(localScale);
    return go;
}

engine::GameObject* MakeObstacleTrigger(const std::string& name, engine::GameObject* parent, engine::Vector3 localPosition, engine::Vector3 size) {
    engine::GameObject* go = MakeObstacleNode(name, parent, localPosition);
    auto* box = go->AddComponent<engine::BoxCollider>();
    // The size goes on the collider rather than the transform. It is a full width: 0.9 reaches
    // 0.45 to each side of the centre.
    box->SetSize(size);
    // Without this the box would be solid and would block the ball instead of letting it enter.
    box->SetIsTrigger(true);
    return go;
}

engine::Color ObstacleCourseColor(int courseNumber) {
    static const engine::Color colors[] = {{0.85f, 0.35f, 0.20f, 1}, {0.75f, 0.55f, 0.25f, 1}, {0.90f, 0.30f, 0.65f, 1}};
    // A number outside 0 to 2 falls back to the first colour, so 3 and -1 both give index 0. The
    // bound must change together with the table.
    return colors[courseNumber >= 0 && courseNumber < 3 ? courseNumber : 0];
}

}  // namespace game
