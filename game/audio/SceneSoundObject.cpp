/*
 * Plays one sound at a time on an AudioSource and hands the player back when an effect ends.
 * InitSoundEffect and InitMusic fill in volume, distances, pitch and clip before Play. A
 * non-looping effect also starts a timer that stops the source and returns the player to
 * SoundManager; looping effects and music get no timer.
 */
#include "game/audio/SceneSoundObject.h"

#include "engine/core/Log.h"
#include "game/audio/SoundManager.h"
#include "game/core/RandomNumber.h"

namespace game {

namespace {
constexpr const char* RANDOM_KEY = "SceneSoundObject";
}

void SceneSoundObject::Awake() {
    if (!aSrc) aSrc = GetComponent<engine::AudioSource>();
    if (!aSrc) aSrc = gameObject()->AddComponent<engine::AudioSource>();
}

void SceneSoundObject::InitAudioSource(const std::shared_ptr<engine::AudioMixerGroup>& mixer) {
    if (!aSrc) return;
    aSrc->outputAudioMixerGroup = mixer;
    aSrc->rolloffMode = engine::AudioRolloffMode::Linear;
}

void SceneSoundObject::SetGenericSoundData(const Sound& sound) {
    if (!aSrc) return;
    aSrc->minDistance = sound.minDistance;
    aSrc->maxDistance = sound.maxDistance;
    aSrc->priority = sound.priority;
    aSrc->loop = sound.loop;
    aSrc->spatialBlend = sound.is3D ? 1.0f : 0.0f;
}

void SceneSoundObject::InitSoundEffect(const SoundEffects& sfx, float sfxVolume) {
    if (!aSrc) return;
    id = sfx.soundID;
    volume = sfx.volume;
    aSrc->volume = volume * sfxVolume;
    SetGenericSoundData(sfx);
    RandomNumber* rng = RandomNumber::Instance();
    aSrc->pitch = rng->GetRandomFloat(RANDOM_KEY, sfx.minPitch, sfx.maxPitch);
    if (sfx.clips.empty()) {
        // A definition without clips is a designer mistake: say which, and free the player again.
        engine::Debug::LogError("Sound effect " + SoundEffectName(sfx.soundID) + " has no clips");
        aSrc->clip.reset();
        // Timed rather than immediate: SoundManager queues this player only after InitSoundEffect
        // returns, and the release looks for it in that queue.
        DeleteEffect(SOUND_RELEASE_MARGIN);
        return;
    }
    int index = rng->GetRandomInt(RANDOM_KEY, 0, static_cast<int>(sfx.clips.size()));
    aSrc->clip = sfx.clips[static_cast<size_t>(index)];
    // A 2 second clip is released after 2.01 seconds, a null clip after 0.01.
    if (!sfx.loop) DeleteEffect((aSrc->clip ? aSrc->clip->length() : 0.0f) + SOUND_RELEASE_MARGIN);
    aSrc->Play();
}

void SceneSoundObject::InitMusic(const Music& msc, float musicVolume) {
    if (!aSrc) return;
    volume = msc.volume;
    aSrc->volume = volume * musicVolume;
    SetGenericSoundData(msc);
    aSrc->pitch = msc.pitch;
    aSrc->clip = msc.clips.empty() ? nullptr : msc.clips.front();
    aSrc->Play();
}

void SceneSoundObject::DeleteEffect(float timeToDelete) {
    // One timer at a time, or an older one could release the player in the middle of its next
    // sound.
    if (DeleteCoroutine) DeleteCoroutine.Stop();
    DeleteCoroutine = StartCoroutine(ReleaseAfter(timeToDelete));
}

engine::Routine SceneSoundObject::ReleaseAfter(float seconds) {
    co_await engine::WaitForSeconds{seconds};
    // Cleared first, so that a later DeleteEffect does not stop a routine that is already
    // finishing.
    DeleteCoroutine = engine::CoroutineHandle();
    if (aSrc) aSrc->Stop();
    if (SoundManager* manager = SoundManager::Existing()) manager->ReleaseSoundObject(id, this);
}

void SceneSoundObject::UpdateVolume(float masterVolume) {
    if (aSrc) aSrc->volume = volume * masterVolume;
}

void SceneSoundObject::FadeVolume(float newVolume) {
    // The base volume is left alone, so a fade can still work out its target from GetVolume.
    if (aSrc) aSrc->volume = newVolume;
}

void SceneSoundObject::RemoveSoundBeforeCompletion() {
    FadeOutSound();
    if (aSrc) aSrc->Stop();
}

void SceneSoundObject::FadeOutSound() {
    if (DeleteCoroutine) DeleteCoroutine.Stop();
    DeleteCoroutine = engine::CoroutineHandle();
}

float SceneSoundObject::GetCurrentVolume() const { return aSrc ? aSrc->volume : 0.0f; }

}  // namespace game
