#pragma once
// Course-editing tool: lays the circular node path a worm obstacle follows.
#include "engine/core/Core.h"

namespace game {

class CreateCirclePathForWormObstacle : public engine::Component {
public:
    static constexpr float DEFAULT_CIRCLE_RADIUS = 15.0f;
    static constexpr int DEFAULT_NODES_PER_QUADRANT = 4;
    static constexpr int QUADRANTS = 4;
    static constexpr int QUADRANT_DEGREES = 90;

    /// Clears old nodes, then lays "Node0".. under this object around a circle, quadrant by quadrant.
    void CreateNewPoints();
    /// Removes everything under `parentTransform` (itself included) but this object.
    void CleanUpOldNodes();
    void CreateFigureEight() { CleanUpOldNodes(); }

    float circleRadius = DEFAULT_CIRCLE_RADIUS;
    int numberOfNodesPerQuadrant = DEFAULT_NODES_PER_QUADRANT;
    engine::Ref<engine::Transform> parentTransform;

private:
    void CleanUnder(engine::GameObject* obj);
};

}  // namespace game
