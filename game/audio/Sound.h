#pragma once
// Designer data of sounds: the common part, a sound effect and a music track. Assets are shared
// by reference.
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "game/audio/SoundEffectID.h"

namespace game {

inline constexpr int SOUND_DEFAULT_PRIORITY = 128;
inline constexpr float SOUND_DEFAULT_MIN_DISTANCE = 1.0f;
inline constexpr float SOUND_DEFAULT_MAX_DISTANCE = 500.0f;
/// duplicateSounds value meaning "no limit on copies".
inline constexpr int SOUND_NO_DUPLICATE_LIMIT = -1;

struct Sound {
    std::vector<std::shared_ptr<engine::AudioClip>> clips;
    bool loop = false;
    int priority = SOUND_DEFAULT_PRIORITY;
    float volume = 1.0f;
    bool is3D = false;
    float minDistance = SOUND_DEFAULT_MIN_DISTANCE;
    float maxDistance = SOUND_DEFAULT_MAX_DISTANCE;
};

struct SoundEffects : Sound {
    SoundEffectID soundID = SoundEffectID::BALL_HIT_WALL;
    float minPitch = 1.0f;
    float maxPitch = 1.0f;
    /// Copies allowed besides the first; -1 for no limit.
    int duplicateSounds = SOUND_NO_DUPLICATE_LIMIT;
};

struct Music : Sound {
    float pitch = 1.0f;
};

}  // namespace game
