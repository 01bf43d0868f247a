/*
 * Plays clips through SDL_mixer. A driver comes from the environment or from a fixed list, and the
 * backend is built only once SDL and the mixer have both started, using the output format the
 * mixer reports. Playing a clip looks it up in a cache, converts its samples to that format on
 * first use and hands the chunk to a free mixer channel. The channel number is the voice that
 * later stop, pause and mix calls take.
 */
#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <map>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

namespace {

constexpr int kRate = 44100;
constexpr int kChannels = 2;
constexpr int kBufferFrames = 1024;
constexpr int kVoices = 32;

// Tried in order when the environment names no driver. ALSA is tried only where a sound card
// exists: on a machine without one it prints its failures straight to stderr.
const char* const kDrivers[] = {"pipewire", "pulseaudio", "alsa"};

class SdlMixerBackend final : public AudioBackend {
public:
    // Built only after OpenWith succeeds; the destructor undoes what that call opened.
    SdlMixerBackend(std::string driver, int rate, Uint16 format, int channels)
        : driver_(std::move(driver)), rate_(rate), format_(format), channels_(channels) {
        Mix_AllocateChannels(kVoices);
    }
    ~SdlMixerBackend() override {
        // Order matters: channels stop first, chunks go next while their sample buffers still
        // exist, and the device closes before its subsystem.
        Mix_HaltChannel(-1);
        for (auto& [k, c] : chunks_) Mix_FreeChunk(c.chunk);
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    bool producesSound() const override { return true; }
    std::string name() const override { return "SDL_mixer (" + driver_ + ")"; }
    int voiceCount() const override { return kVoices; }

    // Gives -1 when the clip yields no chunk or no channel is free. SDL_mixer reads -1 as all
    // channels, so a failed result must not reach Stop, Pause or SetMix.
    int Play(const std::shared_ptr<AudioClip>& clip, bool loop) override {
        Mix_Chunk* chunk = ChunkOf(clip);
        if (!chunk) return -1;
        return Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
    }
    void Stop(int voice) override { Mix_HaltChannel(voice); }
    void Pause(int voice, bool paused) override {
        if (paused) Mix_Pause(voice);
        else Mix_Resume(voice);
    }
    void SetMix(int voice, float gain, float pan) override {
        // The 0.5 rounds to nearest: gain 0.3 gives 38.4 + 0.5, stored as 38 of 128.
        Mix_Volume(voice, static_cast<int>(Mathf(gain) * MIX_MAX_VOLUME + 0.5f));
        float p = pan < -1 ? -1 : (pan > 1 ? 1 : pan);
        // Only the side away from the pan is turned down: pan 0.5 gives left 127 and right 254.
        Mix_SetPanning(voice, static_cast<Uint8>(254 * (p > 0 ? 1 - p : 1)), static_cast<Uint8>(254 * (p < 0 ? 1 + p : 1)));
    }

private:
    static float Mathf(float g) { return g < 0 ? 0 : (g > 1 ? 1 : g); }

    struct Cached {
        // Weak, so caching a clip does not keep it alive.
        std::weak_ptr<AudioClip> clip;
        // The chunk points into this buffer without owning it, so it must not be resized once the
        // chunk exists.
        std::vector<Uint8> pcm;
        Mix_Chunk* chunk = nullptr;
    };

    Mix_Chunk* ChunkOf(const std::shared_ptr<AudioClip>& clip) {
        auto it = chunks_.find(clip.get());
        if (it != chunks_.end()) {
            // A new clip can be allocated at a dead one's address, so the key alone proves
            // nothing; the weak pointer must still lead to this clip.
            if (it->second.clip.lock() == clip) return it->second.chunk;
            Mix_FreeChunk(it->second.chunk);
            chunks_.erase(it);
        }
        if (clip->data().empty()) return nullptr;
        SDL_AudioCVT cvt;
        if (SDL_BuildAudioCVT(&cvt, AUDIO_S16SYS, static_cast<Uint8>(clip->channels()), clip->frequency(), format_,
                              static_cast<Uint8>(channels_), rate_) < 0)
            return nullptr;
        Cached c;
        c.clip = clip;
        size_t len = clip->data().size() * 2;
        // SDL converts in place, so the buffer needs room for the largest intermediate size, not
        // just the input.
        c.pcm.resize(len * static_cast<size_t>(cvt.len_mult > 0 ? cvt.len_mult : 1));
        std::memcpy(c.pcm.data(), clip->data().data(), len);
        cvt.buf = c.pcm.data();
        cvt.len = static_cast<int>(len);
        if (cvt.needed) {
            if (SDL_ConvertAudio(&cvt) < 0) return nullptr;
            c.pcm.resize(static_cast<size_t>(cvt.len_cvt));
        } else {
            c.pcm.resize(len);
        }
        c.chunk = Mix_QuickLoad_RAW(c.pcm.data(), static_cast<Uint32>(c.pcm.size()));
        if (!c.chunk) return nullptr;
        Mix_Chunk* out = c.chunk;
        // Moving the vector keeps its heap block, so the chunk's pointer stays valid; a copy would
        // leave it dangling.
        chunks_[clip.get()] = std::move(c);
        return out;
    }

    std::string driver_;
    int rate_;
    Uint16 format_;
    int channels_;
    std::map<const AudioClip*, Cached> chunks_;
};

bool OpenWith(const char* driver, std::string& error) {
    if (driver) SDL_SetHint(SDL_HINT_AUDIODRIVER, driver);
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return false;
    }
    if (Mix_OpenAudio(kRate, AUDIO_S16SYS, kChannels, kBufferFrames) != 0) {
        error = Mix_GetError();
        // Balances the successful init, so the next driver in the list starts afresh.
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    return true;
}

}  // namespace

std::unique_ptr<AudioBackend> OpenSdlMixerBackend(std::string& error) {
    bool opened = false;
    const char* env = std::getenv("SDL_AUDIODRIVER");
    if (env && *env) {
        opened = OpenWith(nullptr, error);
    } else {
        std::error_code ec;
        bool soundCard = std::filesystem::exists("/dev/snd", ec);
        for (const char* d : kDrivers) {
            if (std::strcmp(d, "alsa") == 0 && !soundCard) continue;
            if ((opened = OpenWith(d, error))) break;
        }
        if (!opened && error.empty()) error = "no sound card";
    }
    if (!opened) return nullptr;
    int rate = 0, channels = 0;
    Uint16 format = 0;
    // The device may have opened with other settings than requested, and ChunkOf must convert to
    // the real ones.
    Mix_QuerySpec(&rate, &format, &channels);
    const char* driver = SDL_GetCurrentAudioDriver();
    return std::make_unique<SdlMixerBackend>(driver ? driver : "unknown", rate, format, channels);
}

}  // namespace engine
