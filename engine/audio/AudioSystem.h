#pragma once
// The audio module: after each frame's updates it advances every playing source in game time,
// ends finished ones, and sets each voice's gain and pan from the source's volume, its mixer
// group, the listener's distance (linear or logarithmic roll-off between min and max distance)
// and its spatial blend.
//
// Output: silent until a host calls OpenDevice (the window host does). When no device opens the
// game runs on, silent, with one informational line in the log.
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Engine.h"

namespace engine {

class AudioSource;
class AudioListener;

class AudioSystem final : public EngineModule {
public:
    static constexpr int kOrder = 900;
    AudioSystem();
    ~AudioSystem() override;
    int Order() const override { return kOrder; }
    void AfterUpdate() override;

    static AudioSystem& Instance();

    /// Opens the sound device (SDL_mixer). False, falling back to silence, when none opens.
    bool OpenDevice();
    void SetBackend(std::unique_ptr<AudioBackend> backend);
    AudioBackend& backend() { return *backend_; }

    void Register(AudioSource* s);
    void Unregister(AudioSource* s);
    void Register(AudioListener* l);
    void Unregister(AudioListener* l);
    AudioListener* listener() const;
    std::vector<AudioSource*> playingSources() const;

    // Called by AudioSource.
    void StartVoice(AudioSource& s);
    void StopVoice(AudioSource& s);
    void PauseVoice(AudioSource& s, bool paused);

    /// Gain and pan a source gets from the listener now.
    void MixFor(const AudioSource& s, float& gain, float& pan) const;

private:
    std::unique_ptr<AudioBackend> backend_;
    std::vector<Ref<AudioSource>> sources_;
    std::vector<Ref<AudioListener>> listeners_;
    std::vector<Ref<AudioSource>> voices_;  // voice -> source holding it
};

}  // namespace engine
