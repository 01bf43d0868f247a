/*
 * Ties an obstacle to its hole and to the course runner, and answers from these two whether it may
 * move and whether its hole is in play. BindToHole fills in both, so the answers count only after
 * Start; without a runner they are false.
 */
#include "game/courses/obstacles/BaseObstacleScript.h"

#include <cstdlib>
#include <string>

#include "game/golf/HoleScript.h"

namespace game {

// The mixed numbering makes the window lopsided: at current hole 4, which is the fifth, holes 2 to
// 6 are inside, three behind and one ahead.
bool BaseObstacleScript::InActivityWindow(int oneBasedHole, int zeroBasedCurrentHole) {
    return std::abs(oneBasedHole - zeroBasedCurrentHole) <= ACTIVITY_WINDOW;
}

// A 0.01 s step gives 0.5, so twice as many steps each turn half as far.
float BaseObstacleScript::PhysicsStepScale() { return engine::Time::fixedDeltaTime() / REFERENCE_PHYSICS_STEP; }

float BaseObstacleScript::FrameTimeScale() { return engine::Time::deltaTime() / REFERENCE_FRAME_TIME; }

void BaseObstacleScript::Start() { BindToHole(); }

void BaseObstacleScript::BindToHole() {
    // The search starts at the parent, so the obstacle's own name doesn't count.
    engine::GameObject* container = gameObject()->parent();
    while (container && container->name().find(HOLE_CONTAINER_MARK) == std::string::npos) container = container->parent();
    if (container) {
        if (auto* hole = container->GetComponentInChildren<HoleScript>(true)) myHoleIndex = hole->holeIndex;
    } else {
        engine::Debug::LogWarning("Obstacle \"" + gameObject()->path() + "\" lies under no hole container");
    }
    engine::GameObject* runner = engine::GameObject::Find(COURSE_OBJECT_NAME);
    course = runner ? runner->GetComponent<CourseRunView>() : nullptr;
}

bool BaseObstacleScript::IsInActivityWindow() const {
    return course && InActivityWindow(myHoleIndex, course->CurrentHole());
}

bool BaseObstacleScript::IsThisHole() const { return course && course->CurrentHole() + 1 == myHoleIndex; }

bool BaseObstacleScript::IsTimeCrunchActive() const { return course && course->TimeCrunchActive(); }

}  // namespace game
