/*
 * Keeps each source's playback state and leaves the audible part to AudioSystem. Enabling a source
 * registers it and may start it; disabling stops it before unregistering. The position moves only
 * through AdvanceTime, so a source without a voice still plays and ends on time.
 */
#include "engine/audio/AudioSource.h"

#include <cmath>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Log.h"

namespace engine {

float AudioListener::volume = 1.0f;

void AudioSource::Play() {
    if (!clip) {
        Debug::LogWarning("AudioSource on '" + name() + "' has no clip to play");
        return;
    }
    if (!isActiveAndEnabled()) {
        Debug::LogWarning("Can not play a disabled audio source");
        return;
    }
    AudioSystem& sys = AudioSystem::Instance();
    // StartVoice ignores a source that already holds a voice, so a replay has to give it up first.
    sys.StopVoice(*this);
    playing_ = true;
    paused_ = false;
    time_ = 0.0f;
    sys.StartVoice(*this);
}

void AudioSource::Stop() {
    if (Engine::HasCurrent())
        if (auto* sys = Engine::Current().GetModule<AudioSystem>()) sys->StopVoice(*this);
    playing_ = false;
    paused_ = false;
    time_ = 0.0f;
}

void AudioSource::Pause() {
    if (!playing_ || paused_) return;
    paused_ = true;
    AudioSystem::Instance().PauseVoice(*this, true);
}

void AudioSource::UnPause() {
    if (!paused_) return;
    paused_ = false;
    AudioSystem::Instance().PauseVoice(*this, false);
}

void AudioSource::AdvanceTime(float dt) {
    if (!playing_ || paused_ || !clip) return;
    time_ += dt * pitch;
    float len = clip->length();
    if (time_ < len) return;
    if (loop && len > 0) {
        // Keeps the overshoot: a 2 s clip at 2.3 s resumes at 0.3 s.
        time_ = std::fmod(time_, len);
    } else {
        Stop();
    }
}

// With min 1 and max 11, linear gain at distance 6 is 5/10 = 0.5. Logarithmic gain at distance 4
// is 1/4, and beyond maxDistance it holds at min/max instead of reaching 0.
float AudioSource::DistanceGain(float d) const {
    float lo = minDistance > 0 ? minDistance : 0.0001f;
    if (d <= lo) return 1.0f;
    if (rolloffMode == AudioRolloffMode::Linear) {
        if (d >= maxDistance || maxDistance <= lo) return 0.0f;
        return (maxDistance - d) / (maxDistance - lo);
    }
    if (d >= maxDistance) d = maxDistance;
    return lo / d;
}

void AudioSource::OnEnable() {
    AudioSystem::Instance().Register(this);
    if (playOnAwake) Play();
}

void AudioSource::OnDisable() {
    Stop();
    if (auto* sys = Engine::Current().GetModule<AudioSystem>()) sys->Unregister(this);
}

AudioListener* AudioListener::current() {
    if (!Engine::HasCurrent()) return nullptr;
    auto* sys = Engine::Current().GetModule<AudioSystem>();
    return sys ? sys->listener() : nullptr;
}

void AudioListener::OnEnable() { AudioSystem::Instance().Register(this); }
void AudioListener::OnDisable() {
    if (auto* sys = Engine::Current().GetModule<AudioSystem>()) sys->Unregister(this);
}

}  // namespace engine
