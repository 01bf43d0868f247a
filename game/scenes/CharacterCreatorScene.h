#pragma once
// "CharacterCreatorScene": the new-game scene with the character creator and its writer.
#include "engine/core/Scene.h"

namespace game {

inline constexpr const char* CHARACTER_CREATOR_SCENE = "CharacterCreatorScene";

void BuildCharacterCreatorScene(engine::Scene& scene);

}  // namespace game
