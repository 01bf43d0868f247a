#pragma once
// One pooled sound player: an effect copy or a music track on its own scene object.
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/Coroutine.h"
#include "game/audio/Sound.h"

namespace game {

/// Time after a clip's end before its player goes back to the pool (seconds).
inline constexpr float SOUND_RELEASE_MARGIN = 0.01f;

class SceneSoundObject : public engine::Component {
public:
    engine::Ref<engine::AudioSource> aSrc;
    SoundEffectID id = SoundEffectID::BALL_HIT_WALL;
    /// The definition's base volume.
    float volume = 1.0f;
    /// The pending timed release, if any.
    engine::CoroutineHandle DeleteCoroutine;

    /// Output group and linear distance roll-off.
    void InitAudioSource(const std::shared_ptr<engine::AudioMixerGroup>& mixer);
    /// Starts an effect with the effects volume `sfxVolume`; plans the release of a non-looping one.
    void InitSoundEffect(const SoundEffects& sfx, float sfxVolume);
    /// Starts a music track with the music volume `musicVolume`.
    void InitMusic(const Music& msc, float musicVolume);
    /// Distances, priority, loop, and positional when is3D.
    void SetGenericSoundData(const Sound& sound);
    /// Plans the release `timeToDelete` game seconds from now.
    void DeleteEffect(float timeToDelete);
    /// Base volume times `masterVolume`.
    void UpdateVolume(float masterVolume);
    void FadeVolume(float newVolume);
    /// Cancels the pending release and stops the sound.
    void RemoveSoundBeforeCompletion();
    /// Cancels the pending release only.
    void FadeOutSound();
    float GetVolume() const { return volume; }
    float GetCurrentVolume() const;

protected:
    void Awake() override;

private:
    engine::Routine ReleaseAfter(float seconds);
};

}  // namespace game
