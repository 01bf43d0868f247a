#pragma once
// The splash video's stand-in: a still title card shown for the clip's length. Only its length,
// playback speed and stop are used by the start-up.
#include "engine/core/Object.h"

namespace game {

class SplashVideo : public engine::Component {
public:
    /// Seconds of the clip at speed 1.
    float length = 2.0f;
    float playbackSpeed = 1.0f;
    bool isPlaying() const { return playing_; }
    void Stop() { playing_ = false; }

private:
    bool playing_ = true;
};

}  // namespace game
