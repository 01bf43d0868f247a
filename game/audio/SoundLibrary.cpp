/*
 * Builds the effect definitions and music lists on first request and then keeps handing out the
 * same shared objects. Clips come from the content folder's audio directory; one that cannot be
 * loaded is logged and leaves its definition without clips.
 */
#include "game/audio/SoundLibrary.h"

#include <filesystem>

#include "engine/core/Application.h"
#include "engine/core/Log.h"

namespace game {

namespace {

std::shared_ptr<engine::AudioClip> LoadClip(const std::string& file) {
    std::filesystem::path path = std::filesystem::path(engine::Application::contentPath()) / "audio" / file;
    auto clip = engine::AudioClip::LoadFromFile(path.string());
    if (!clip) engine::Debug::LogError("Missing sound file " + path.string());
    return clip;
}

std::shared_ptr<Music> LoadMusic(const std::string& track) {
    auto music = std::make_shared<Music>();
    music->loop = true;
    if (auto clip = LoadClip("music_" + track + ".wav")) music->clips.push_back(clip);
    return music;
}

}  // namespace

const std::vector<std::shared_ptr<SoundEffects>>& SoundLibrary::AllSoundEffects() {
    static const std::vector<std::shared_ptr<SoundEffects>> all = [] {
        std::vector<std::shared_ptr<SoundEffects>> out;
        for (int i = 0; i < SOUND_EFFECT_COUNT; ++i) {
            auto sfx = std::make_shared<SoundEffects>();
            sfx->soundID = static_cast<SoundEffectID>(i);
            if (auto clip = LoadClip(std::string("sfx_") + SoundEffectNames()[static_cast<size_t>(i)] + ".wav"))
                sfx->clips.push_back(clip);
            // Added even without a clip, so that position i stays id i; InitSoundEffect reports
            // the empty definition when it is played.
            out.push_back(sfx);
        }
        return out;
    }();
    return all;
}

const std::vector<std::shared_ptr<Music>>& SoundLibrary::TownMusic() {
    static const std::vector<std::shared_ptr<Music>> tracks = {LoadMusic("town_1"), LoadMusic("town_2")};
    return tracks;
}

const std::vector<std::shared_ptr<Music>>& SoundLibrary::CourseMusic() {
    // The order counts: LoadCourseMusic takes entries 0 and 1, or 2 and 3 when isHC is set.
    static const std::vector<std::shared_ptr<Music>> tracks = {LoadMusic("course_1"), LoadMusic("course_2"),
                                                               LoadMusic("course_hc_1"), LoadMusic("course_hc_2")};
    return tracks;
}

}  // namespace game
