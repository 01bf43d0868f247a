#pragma once
// The golf scenes: the golf half (course, ball, putt controller, golf interface) and the battle
// half, with the golf-scene manager that swaps them and the save rows of a course run.
#include "engine/core/Scene.h"

namespace game {

inline constexpr const char* GOLF_SCENE = "GolfPrototypeScene";
inline constexpr const char* GOLF_TUTORIAL_SCENE = "GolfTutorialScene";

void BuildGolfPrototypeScene(engine::Scene& scene);
void BuildGolfTutorialScene(engine::Scene& scene);

/// The template name of course `courseLocation`'s model (4 to 6).
std::string CourseModelTemplate(int courseLocation);

}  // namespace game
