#pragma once
// Small helpers the entity pipelines share.
#include <cstdint>
#include <string>

#include "game/audio/SoundEffectID.h"

namespace game {

/// Plays a battle sound through the scene's sound manager, when the scene has one.
void PlayBattleSound(SoundEffectID sound);
/// A battle number as texts and the log show it.
std::string Formatted(int64_t number);

}  // namespace game
