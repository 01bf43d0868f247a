#pragma once
// The splash clip. There is no video decoding: a clip is a still picture with a length, and the
// player shows that picture full-screen while it plays, keeping time honestly.
#include <memory>
#include <string>

#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/render/Texture.h"

namespace engine {

struct VideoClip {
    std::string name;
    /// Seconds at playback speed 1.
    double length = 0.0;
    double frameRate = 30.0;
    /// The picture shown; none shows the background colour only.
    std::shared_ptr<Texture2D> frame;
    Color background = Color(0, 0, 0, 1);
};

class VideoPlayer : public Component {
public:
    std::shared_ptr<VideoClip> clip;
    /// Multiplies the clip's pace; the clip takes length / playbackSpeed seconds.
    float playbackSpeed = 1.0f;
    bool isLooping = false;
    bool playOnAwake = true;
    /// Shown in the UI pass below everything the UI draws; off: keeps time but draws nothing.
    bool drawFullScreen = true;
    /// Runs when the clip reaches its end (every loop when looping).
    Event<VideoPlayer*> loopPointReached;

    void Play();
    void Pause();
    /// Back to the start, not playing.
    void Stop();
    bool isPlaying() const { return playing_; }
    bool isPaused() const { return paused_; }
    /// Seconds into the clip.
    double time() const { return time_; }
    /// Clip length in seconds (0 without a clip).
    double length() const { return clip ? clip->length : 0.0; }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    bool playing_ = false;
    bool paused_ = false;
    double time_ = 0.0;
    int uiPass_ = 0;
};

}  // namespace engine
