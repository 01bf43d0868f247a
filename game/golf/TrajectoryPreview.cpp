/*
 * Steps a ball's flight and keeps sampled points for a line. SimulatePath runs first; Draw passes
 * on only the first numSegments points, because the buffer stays at full size and may hold older
 * points after them.
 */
#include "game/golf/TrajectoryPreview.h"

#include <algorithm>

namespace game {

using engine::Vector3;

void TrajectoryPreview::SimulatePath(Vector3 start, Vector3 force, float mass, float drag, float h, Vector3 gravity) {
    // Motion is kept as distance per step, not velocity, hence h squared for gravity: -9.81 at h =
    // 0.02 adds -0.003924 per step.
    Vector3 stepMove = force / mass * h;
    const Vector3 g = gravity * h * h;
    const float floor = std::min(-3.0f, start.y - 3.0f);
    if (static_cast<int>(segments.size()) != maxSegmentCount) segments.assign(static_cast<size_t>(std::max(maxSegmentCount, 0)), Vector3{});
    numSegments = 0;
    if (segments.empty()) return;
    segments[0] = start;
    numSegments = 1;
    if (maxIterations <= 0 || start.y <= floor || maxSegmentCount <= 1) return;
    const int modulo = std::max(segmentStepModulo, 1);
    Vector3 p = start;
    for (int i = 0;; ++i) {
        stepMove = (stepMove + g) * (1.0f - h * drag);
        p = p + stepMove;
        // A modulo of 3 stores steps 0, 3, 6 and so on.
        if (i % modulo == 0) segments[static_cast<size_t>(numSegments++)] = p;
        if (i + 1 >= maxIterations || p.y <= floor || numSegments >= maxSegmentCount) break;
    }
}

void TrajectoryPreview::Draw(engine::LineRenderer& line) const {
    line.transform()->SetPosition(segments.empty() ? Vector3{} : segments[0]);
    line.startColor = engine::Color(0, 1, 0, 1);
    line.endColor = engine::Color(1, 0, 0, 1);
    line.SetPositions(std::vector<Vector3>(segments.begin(), segments.begin() + numSegments));
}

}  // namespace game
