#pragma once
// A scene's sound manager with the game's sound effects (and, for the town, its two tracks),
// handed over before it wakes so its first frame already knows every effect.
namespace game {

class SoundManager;

SoundManager* BuildSceneSound(bool townMusic);

}  // namespace game
