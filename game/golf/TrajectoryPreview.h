#pragma once
// The jump putt's trajectory preview: the path of a ball pushed by a force for one physics step,
// under gravity and drag, drawn from green to red.
#include <vector>
#include "engine/core/Math.h"
#include "engine/render/LineRenderer.h"

namespace game {

struct TrajectoryPreview {
    int maxIterations = 10000;
    int maxSegmentCount = 1000;
    int segmentStepModulo = 1;
    std::vector<engine::Vector3> segments;
    int numSegments = 0;

    /// `force` is the shot's force already scaled by 0.02; `step` the fixed physics step.
    void SimulatePath(engine::Vector3 start, engine::Vector3 force, float mass, float drag, float step,
                      engine::Vector3 gravity);
    void Draw(engine::LineRenderer& line) const;
};

}  // namespace game
