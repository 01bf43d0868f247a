#pragma once
// The sound assets the scenes hand to their SoundManager: one effect definition per effect id and
// the town and course music, read once per process from the content folder's audio files
// ("audio/sfx_<EFFECT NAME>.wav", "audio/music_<track>.wav").
#include <memory>
#include <vector>

#include "game/audio/Sound.h"

namespace game {

class SoundLibrary {
public:
    /// Every effect, in id order; all 37 ids.
    static const std::vector<std::shared_ptr<SoundEffects>>& AllSoundEffects();
    /// The town's two tracks.
    static const std::vector<std::shared_ptr<Music>>& TownMusic();
    /// A course's four tracks: normal first and second, hardcore first and second.
    static const std::vector<std::shared_ptr<Music>>& CourseMusic();
};

}  // namespace game
