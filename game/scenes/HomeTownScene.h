#pragma once
// The town scenes: the wide town view of buildings with its pan, the energy widget and event
// icons, the building screens, the title overlay, the no-connection panel, the town's managers
// (time, energy, potions, daily events, upgrades) and its save rows.
#include "engine/core/Scene.h"

namespace game {

inline constexpr const char* HOME_TOWN_SCENE = "HomeTownScene";
inline constexpr const char* HOME_TOWN_TUTORIAL_SCENE = "HomeTownTutorial";

void BuildHomeTownScene(engine::Scene& scene);
void BuildHomeTownTutorialScene(engine::Scene& scene);

}  // namespace game
