/*
 * Plays sound effects through reusable players and runs two music tracks side by side. An effect's
 * player sits in its id's queue in SoundEffectData while it plays, oldest first, and moves to
 * OpenSoundObjects when its timer ends or a fade-out is done, free for an effect of another id.
 * Music bypasses these queues: SceneMusic holds the pair, playingFirstTrack tells which one is
 * meant to be heard, and a single fade coroutine moves their volumes. Awake must have filled
 * SceneSoundEffects before an effect can play.
 */
#include "game/audio/SoundManager.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Scene.h"
#include "engine/core/Time.h"
#include "game/core/AllGameEvents.h"

namespace game {

namespace {

SceneSoundObject* Live(const engine::Ref<SceneSoundObject>& r) { return r.get(); }

// OnEnable and OnDisable walk this same list, so each listener added is also removed.
const char* HEARD_EVENTS[] = {AllGameEvents::PLAYER_LOSES, AllGameEvents::GOLF_FINISH_COURSE,
                              AllGameEvents::GOLF_SCENE_LOADING};

}  // namespace

// Searches the scene when no instance is registered; the result can be null, which ReleaseAfter
// tests for.
SoundManager* SoundManager::Existing() {
    if (HasInstance()) return Instance();
    return engine::Object::FindObjectOfType<SoundManager>();
}

std::function<std::optional<SoundManager::Volumes>()>& SoundManager::VolumeSource() {
    // Created on first use, so a source can be assigned before a manager exists.
    static std::function<std::optional<Volumes>()> source;
    return source;
}

void SoundManager::Awake() {
    // The settings record is loaded before components are created, so the first music starts at
    // the player's volume.
    if (const std::optional<Volumes> volumes = VolumeSource() ? VolumeSource()() : std::nullopt) {
        masterSfxVolume = volumes->sfx;
        masterMusicVolume = volumes->music;
    }
    for (const auto& sfx : SoundEffectObjects) {
        if (!sfx) continue;
        SceneSoundEffects[sfx->soundID] = sfx;
        SoundEffectData[sfx->soundID].clear();
    }
    if (TownMusic[0]) LoadMusicTracks(TownMusic[0], TownMusic[1]);
}

void SoundManager::OnEnable() {
    for (const char* e : HEARD_EVENTS) EventManager::StartListening(e, EventHandler::Of(this, &SoundManager::StopMusic));
}

void SoundManager::OnDisable() {
    for (const char* e : HEARD_EVENTS) EventManager::StopListening(e, EventHandler::Of(this, &SoundManager::StopMusic));
}

// Null when the template yields no object or one without a SceneSoundObject; PlaySoundEffect and
// LoadMusicTracks check for that.
SceneSoundObject* SoundManager::MakeSoundObject() {
    engine::GameObject* go = nullptr;
    if (SoundObject.empty()) {
        go = engine::GameObject::Create("SoundObject", gameObject());
        go->AddComponent<engine::AudioSource>();
        go->AddComponent<SceneSoundObject>();
    } else {
        go = engine::Templates::Instantiate(SoundObject, gameObject());
    }
    SceneSoundObject* obj = go ? go->GetComponent<SceneSoundObject>() : nullptr;
    if (obj) obj->InitAudioSource(ado ? ado->outputAudioMixerGroup : nullptr);
    return obj;
}

void SoundManager::PlaySoundEffect(SoundEffectID sound, engine::Vector3 location) {
    auto def = SceneSoundEffects.find(sound);
    if (def == SceneSoundEffects.end() || !def->second) {
        engine::Debug::LogError("Error: Unknown sound effect being called in scene! Name: " + SoundEffectName(sound));
        return;
    }
    const SoundEffects& sfx = *def->second;
    auto& playing = SoundEffectData[sound];
    std::erase_if(playing, [](const engine::Ref<SceneSoundObject>& r) { return !r; });

    SceneSoundObject* obj = nullptr;
    // The first copy is not counted as a duplicate: with duplicateSounds 2 a new player is allowed
    // at sizes 0, 1 and 2, so three can sound together. At size 3 the oldest is cut off and
    // reused.
    bool mayAddCopy = sfx.duplicateSounds == SOUND_NO_DUPLICATE_LIMIT ||
                      static_cast<int>(playing.size()) <= sfx.duplicateSounds;
    if (mayAddCopy) {
        // Pooled players may have been destroyed since, so dead entries are dropped until a live
        // one turns up.
        while (!obj && !OpenSoundObjects.empty()) {
            obj = Live(OpenSoundObjects.front());
            OpenSoundObjects.pop_front();
        }
        if (!obj) obj = MakeSoundObject();
    } else if (!playing.empty()) {
        obj = Live(playing.front());
        playing.pop_front();
        if (obj) obj->RemoveSoundBeforeCompletion();
    }
    if (!obj) {
        engine::Debug::LogError("Error: Sound is unable to play - no sound object found or loaded!");
        return;
    }
    obj->transform()->SetPosition(location);
    obj->InitSoundEffect(sfx, masterSfxVolume);
    // At the back, also when reused, which keeps the oldest at the front.
    playing.push_back(obj);
}

void SoundManager::ReleaseSoundObject(SoundEffectID sound) {
    auto it = SoundEffectData.find(sound);
    if (it == SoundEffectData.end() || it->second.empty()) return;
    engine::Ref<SceneSoundObject> oldest = it->second.front();
    it->second.pop_front();
    if (oldest) OpenSoundObjects.push_back(oldest);
}

// Searches for the exact player, as copies with different clips need not end in starting order.
// One that ClearAllSoundsOfType already took out is not found, and so is not pooled twice.
void SoundManager::ReleaseSoundObject(SoundEffectID sound, SceneSoundObject* finished) {
    auto it = SoundEffectData.find(sound);
    if (it == SoundEffectData.end()) return;
    auto& queue = it->second;
    for (auto q = queue.begin(); q != queue.end(); ++q) {
        if (q->get() != finished) continue;
        queue.erase(q);
        OpenSoundObjects.push_back(finished);
        return;
    }
}

void SoundManager::ClearAllSoundsOfType(SoundEffectID sound) {
    auto it = SoundEffectData.find(sound);
    if (it == SoundEffectData.end()) return;
    std::deque<engine::Ref<SceneSoundObject>> copies;
    // Emptied before the fades start, so new plays neither count nor reuse the fading copies.
    copies.swap(it->second);
    for (auto& c : copies)
        if (c) StartCoroutine(FadeOutCopy(c));
}

engine::Routine SoundManager::FadeOutCopy(engine::Ref<SceneSoundObject> copy) {
    copy->FadeOutSound();
    float start = copy->GetVolume() * masterSfxVolume;
    float t = 0.0f;
    while (copy && t <= SOUND_CLEAR_FADE_TIME) {
        t += engine::Time::deltaTime();
        copy->FadeVolume(engine::Mathf::Lerp(start, 0.0f, t / SOUND_CLEAR_FADE_TIME));
        co_await engine::NextFrame{};
    }
    if (!copy) co_return;
    copy->FadeVolume(0.0f);
    // Silent but still running would keep a looping effect's voice busy.
    if (copy->aSrc) copy->aSrc->Stop();
    // Free again only now: pooled earlier, it could be given a new sound while still fading.
    OpenSoundObjects.push_back(copy);
}

void SoundManager::LoadMusicTracks(const std::shared_ptr<Music>& msc1, const std::shared_ptr<Music>& msc2) {
    playingFirstTrack = true;
    SceneMusic[0] = MakeSoundObject();
    SceneMusic[1] = MakeSoundObject();
    if (SceneMusic[0] && msc1) SceneMusic[0]->InitMusic(*msc1, masterMusicVolume);
    if (SceneMusic[1] && msc2) SceneMusic[1]->InitMusic(*msc2, masterMusicVolume);
    // The second track runs muted from the start, so a later crossfade only has to move volumes.
    if (SceneMusic[1]) SceneMusic[1]->UpdateVolume(0.0f);
}

void SoundManager::LoadCourseMusic(const std::vector<std::shared_ptr<Music>>& msc, bool isHC) {
    size_t first = isHC ? 2 : 0;
    if (msc.size() < first + 2) {
        engine::Debug::LogError("Course music needs four tracks, found " + std::to_string(msc.size()));
        return;
    }
    LoadMusicTracks(msc[first], msc[first + 1]);
}

void SoundManager::FadeTrackMusic(bool stopMusic, float timeToFade) {
    if (FadingMusic) FadingMusic.Stop();
    FadingMusic = StartCoroutine(FadeMusic(stopMusic, timeToFade));
}

engine::Routine SoundManager::FadeMusic(bool stopMusic, float timeToFade) {
    float start[2] = {0.0f, 0.0f};
    float end[2] = {0.0f, 0.0f};
    // Starting from the volumes heard now avoids a jump when this fade interrupts another.
    for (int i = 0; i < 2; ++i)
        if (SceneMusic[i]) start[i] = SceneMusic[i]->GetCurrentVolume();
    if (!stopMusic) {
        // The track to bring up: with playingFirstTrack true, index 1 rises to its base times the
        // master volume and index 0 falls to 0. When stopping, both targets stay 0.
        int audible = playingFirstTrack ? 1 : 0;
        if (SceneMusic[audible]) end[audible] = SceneMusic[audible]->GetVolume() * masterMusicVolume;
    }
    playingFirstTrack = !playingFirstTrack;
    float t = 0.0f;
    while (t <= timeToFade) {
        for (int i = 0; i < 2; ++i)
            if (SceneMusic[i]) SceneMusic[i]->FadeVolume(engine::Mathf::Lerp(start[i], end[i], t / MUSIC_BLEND_TIME));
        co_await engine::NextFrame{};
        t += engine::Time::deltaTime();
    }
    for (int i = 0; i < 2; ++i)
        if (SceneMusic[i]) SceneMusic[i]->FadeVolume(end[i]);
    co_await engine::NextFrame{};
    FadingMusic = engine::CoroutineHandle();
}

void SoundManager::StopMusic(const EventPayload&) { FadeTrackMusic(true, MUSIC_STOP_FADE_TIME); }

void SoundManager::UpdateSoundEffectSound(const std::shared_ptr<SoundEffects>& newSFX, SoundEffectID soundID) {
    // Heard from the next play on; copies already playing keep their clip, and a null definition
    // makes PlaySoundEffect log an error.
    SceneSoundEffects[soundID] = newSFX;
}

void SoundManager::UpdateMusicVolume() {
    // A running fade sets both volumes itself and would overwrite a change made here.
    if (FadingMusic) return;
    SceneSoundObject* audible = (playingFirstTrack ? SceneMusic[0] : SceneMusic[1]).get();
    if (audible) audible->UpdateVolume(masterMusicVolume);
}

}  // namespace game
