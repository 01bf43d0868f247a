#pragma once
// A sound player on a scene object.
//
// Time: a playing source's position advances with game time (scaled) times its pitch, on every
// backend, so `isPlaying` and `time` are the same with or without a sound device: a
// non-looping source stops once its position reaches the clip's length. Disabling the source or
// deactivating its object stops it.
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"

namespace engine {

/// Where a source's output goes; volumes multiply.
struct AudioMixerGroup {
    std::string name;
    float volume = 1.0f;
};

enum class AudioRolloffMode { Linear, Logarithmic };

class AudioSource : public Component {
public:
    static constexpr int kDefaultPriority = 128;
    static constexpr float kDefaultMinDistance = 1.0f;
    static constexpr float kDefaultMaxDistance = 500.0f;

    std::shared_ptr<AudioClip> clip;
    /// 0..1.
    float volume = 1.0f;
    /// Playback rate; 1 is normal. The SDL mixer plays at 1 whatever the pitch (it cannot
    /// resample on the fly); the position and the end follow the pitch.
    float pitch = 1.0f;
    bool loop = false;
    bool mute = false;
    bool playOnAwake = false;
    /// 0 most important, 256 least; when voices run out the least important playing one yields.
    int priority = kDefaultPriority;
    /// 0 flat (no position), 1 fully positional.
    float spatialBlend = 0.0f;
    float minDistance = kDefaultMinDistance;
    float maxDistance = kDefaultMaxDistance;
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    std::shared_ptr<AudioMixerGroup> outputAudioMixerGroup;

    /// From the start of the clip. Without a clip nothing plays (a warning).
    void Play();
    void Stop();
    void Pause();
    void UnPause();
    bool isPlaying() const { return playing_ && !paused_; }
    bool isPaused() const { return paused_; }
    /// Seconds into the clip.
    float time() const { return time_; }
    void SetTime(float t) { time_ = t; }

    /// Gain from distance alone for a listener `distance` metres away (1 inside minDistance).
    float DistanceGain(float distance) const;

    // Used by the audio system.
    void AdvanceTime(float dt);
    int voice = -1;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool playing_ = false;
    bool paused_ = false;
    float time_ = 0.0f;
};

/// The ears of the scene; one on the main camera. Without one, sources play flat.
class AudioListener : public Component {
public:
    /// Master volume of every source, 0..1.
    static float volume;
    static AudioListener* current();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
