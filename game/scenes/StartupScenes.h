#pragma once
// The start-up scenes: the splash with its cloud sign-in and restore, and the title that sends the
// player to the scene they belong in.
#include "engine/core/Scene.h"

namespace game {

inline constexpr const char* SPLASH_SCENE = "SplashScreen";
inline constexpr const char* TITLE_SCENE = "TitleScene";

void BuildSplashScreen(engine::Scene& scene);
void BuildTitleScene(engine::Scene& scene);

}  // namespace game
