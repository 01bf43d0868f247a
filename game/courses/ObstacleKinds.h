#pragma once
// The obstacle kinds a hole may place, by their component names. Header-only so the content
// generator can share the one list without linking the game.
#include <string>
#include <vector>

namespace game {

inline const std::vector<std::string>& KnownObstacleKinds() {
    static const std::vector<std::string> kinds = {
        "EggManagerObstacle", "InsectSwarmObstacle",      "BossWormObstacle", "PressurePlateManagerObstacle",
        "CannonObstacle",     "JellybeanStackObstacle",   "LollipopObstacle", "PoisonCloudObstacle",
        "QuickSandObstacle",  "SmallWormObstacle",        "ThwompObstacle",   "GateObstacleScript",
        "WindVentObstacle",   "WindmillObstacleScript",   "FireGrateObstacle", "GumdropObstacle",
        "PendulumObstacleScript", "PotBoost"};
    return kinds;
}

}  // namespace game
