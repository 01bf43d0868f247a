#pragma once
// The scene's sound player: effects at world positions from a pool of reusable players with a
// per-effect limit on copies, and music as two tracks started together of which one is audible;
// switching between them is a cross-fade. Volumes are multiplied by the player's settings.
#include <array>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/Coroutine.h"
#include "game/audio/SceneSoundObject.h"
#include "game/audio/Sound.h"
#include "game/core/EventManager.h"
#include "game/core/Singleton.h"

namespace game {

/// Fade-out of cleared effect copies (seconds).
inline constexpr float SOUND_CLEAR_FADE_TIME = 0.75f;
/// Music fade to silence on "Playerlost", "FinishedCourse" and "LoadingGolfScene" (seconds).
inline constexpr float MUSIC_STOP_FADE_TIME = 1.25f;
/// The span every music blend is measured against, whatever the fade's own length (seconds).
inline constexpr float MUSIC_BLEND_TIME = 1.5f;

class SoundManager : public Singleton<SoundManager> {
public:
    /// Its output group goes to every sound player made.
    engine::Ref<engine::AudioSource> ado;
    /// Template name of a sound player; empty for the plain player (an audio source and a
    /// SceneSoundObject).
    std::string SoundObject;
    std::vector<std::shared_ptr<SoundEffects>> SoundEffectObjects;
    /// The two town tracks; set only in the town.
    std::array<std::shared_ptr<Music>, 2> TownMusic;

    std::array<engine::Ref<SceneSoundObject>, 2> SceneMusic;
    /// Per effect, its playing copies, oldest first.
    std::map<SoundEffectID, std::deque<engine::Ref<SceneSoundObject>>> SoundEffectData;
    std::map<SoundEffectID, std::shared_ptr<SoundEffects>> SceneSoundEffects;
    /// Idle players.
    std::deque<engine::Ref<SceneSoundObject>> OpenSoundObjects;
    bool playingFirstTrack = true;
    engine::CoroutineHandle FadingMusic;

    /// The scene's manager when one exists; never makes one.
    static SoundManager* Existing();

    /// The player's volumes as a waking manager takes them.
    struct Volumes {
        float sfx = 1.0f;
        float music = 1.0f;
    };
    /// Where a waking manager reads the player's volumes: the settings, which sit above sound,
    /// install it. Unset, or answering none, the manager keeps its own.
    static std::function<std::optional<Volumes>()>& VolumeSource();

    void PlaySoundEffect(SoundEffectID sound, engine::Vector3 location);
    /// Moves the oldest playing copy of the effect to the pool.
    void ReleaseSoundObject(SoundEffectID sound);
    /// Moves the copy that finished to the pool (it is the oldest when copies are equally long).
    void ReleaseSoundObject(SoundEffectID sound, SceneSoundObject* finished);
    /// Every playing copy fades out and returns to the pool; the effect's queue empties at once.
    void ClearAllSoundsOfType(SoundEffectID sound);
    void LoadMusicTracks(const std::shared_ptr<Music>& msc1, const std::shared_ptr<Music>& msc2);
    /// Entries 0 and 1 of a course's four tracks, or 2 and 3 on hardcore.
    void LoadCourseMusic(const std::vector<std::shared_ptr<Music>>& msc, bool isHC);
    void FadeTrackMusic(bool stopMusic, float timeToFade);
    void StopMusic(const EventPayload& text = std::nullopt);
    void UpdateSoundEffectSound(const std::shared_ptr<SoundEffects>& newSFX, SoundEffectID soundID);
    bool IsPlayingFirstTrack() const { return playingFirstTrack; }
    /// Refreshes the audible track's volume, unless a fade runs.
    void UpdateMusicVolume();

    /// The player's volumes, set by the settings.
    void SetMasterSfxVolume(float v) { masterSfxVolume = v; }
    void SetMasterMusicVolume(float v) { masterMusicVolume = v; }
    float MasterSfxVolume() const { return masterSfxVolume; }
    float MasterMusicVolume() const { return masterMusicVolume; }

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    SceneSoundObject* MakeSoundObject();
    engine::Routine FadeMusic(bool stopMusic, float timeToFade);
    engine::Routine FadeOutCopy(engine::Ref<SceneSoundObject> copy);
    float masterSfxVolume = 1.0f;
    float masterMusicVolume = 1.0f;
};

}  // namespace game
