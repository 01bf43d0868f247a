#pragma once
// What the audio system asks of a sound output. Voices are numbered from 0.
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

class AudioBackend {
public:
    virtual ~AudioBackend() = default;
    /// False for the silent backend.
    virtual bool producesSound() const = 0;
    virtual std::string name() const = 0;
    virtual int voiceCount() const = 0;
    /// Starts `clip` from its beginning on a free voice; -1 when no voice is free.
    virtual int Play(const std::shared_ptr<AudioClip>& clip, bool loop) = 0;
    virtual void Stop(int voice) = 0;
    virtual void Pause(int voice, bool paused) = 0;
    /// Gain 0..1 and pan -1 (left) .. 1 (right).
    virtual void SetMix(int voice, float gain, float pan) = 0;
};

/// No device: nothing is heard, every call succeeds, voices are unlimited.
class NullAudioBackend final : public AudioBackend {
public:
    bool producesSound() const override { return false; }
    std::string name() const override { return "silent"; }
    int voiceCount() const override { return 0; }
    int Play(const std::shared_ptr<AudioClip>&, bool) override { return -1; }
    void Stop(int) override {}
    void Pause(int, bool) override {}
    void SetMix(int, float, float) override {}
};

/// SDL_mixer on the first sound device that opens. None when no device opens.
std::unique_ptr<AudioBackend> OpenSdlMixerBackend(std::string& error);

}  // namespace engine
