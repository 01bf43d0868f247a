/*
 * Rebuilds a ring of node objects around the tool. CreateNewPoints first clears through
 * CleanUpOldNodes, whose recursion in CleanUnder spares the tool and its ancestors.
 */
#include "game/courses/CreateCirclePathForWormObstacle.h"

#include <cmath>
#include <string>
#include <vector>

namespace game {

void CreateCirclePathForWormObstacle::CleanUnder(engine::GameObject* obj) {
    const bool holdsTool = obj == gameObject() || gameObject()->transform()->IsChildOf(obj->transform());
    if (!holdsTool) {
        engine::Object::DestroyImmediate(obj);
        return;
    }
    // The tool and the objects above it stay; everything else below them goes.
    std::vector<engine::GameObject*> children;
    // The children are copied first because destroying one changes the list being walked.
    for (int i = 0; i < obj->childCount(); ++i) children.push_back(obj->GetChild(i));
    for (engine::GameObject* c : children) CleanUnder(c);
}

void CreateCirclePathForWormObstacle::CleanUpOldNodes() {
    if (parentTransform) CleanUnder(parentTransform->gameObject());
}

void CreateCirclePathForWormObstacle::CreateNewPoints() {
    CleanUpOldNodes();
    // Also guards the division below; the cleanup has already run by then.
    if (numberOfNodesPerQuadrant <= 0) return;
    // Whole degrees: 4 nodes give 90 / 4 = 22, so a quadrant's nodes sit at 0, 22, 44 and 66, and
    // the next quadrant starts at 90.
    const int step = QUADRANT_DEGREES / numberOfNodesPerQuadrant;
    const engine::Vector3 centre = transform()->position();
    for (int q = 0; q < QUADRANTS; ++q)
        for (int j = 0; j < numberOfNodesPerQuadrant; ++j) {
            const float a = static_cast<float>(QUADRANT_DEGREES * q + step * j) * engine::Mathf::Deg2Rad;
            engine::GameObject* node = engine::GameObject::Create("Node" + std::to_string(j + q * numberOfNodesPerQuadrant), gameObject());
            node->transform()->SetAsLastSibling();
            node->transform()->SetPosition(centre + engine::Vector3{circleRadius * std::cos(a), 0.0f, circleRadius * std::sin(a)});
        }
}

}  // namespace game
