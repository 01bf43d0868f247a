/*
 * Turns sound files, a sine formula or plain silence into clips of interleaved 16-bit samples.
 * LoadFromFile picks a decoder from the path's ending: stb_vorbis for .ogg, SDL's WAV loader for
 * everything else, followed by a conversion when the samples are in another format. CreateTone
 * gets a zeroed buffer from Create and overwrites it.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "engine/core/Log.h"

namespace engine {

namespace {

// Fade at each end of a generated tone, seconds.
constexpr float kToneFade = 0.005f;

// Drops the folders and the last extension only: "sfx/door.open.wav" gives "door.open". A name
// without a dot is kept whole.
std::string BaseName(const std::string& path) {
    size_t slash = path.find_last_of('/');
    std::string file = slash == std::string::npos ? path : path.substr(slash + 1);
    return file.substr(0, file.find_last_of('.'));
}

// Only `s` is lowered, so `suffix` must be given in lower case.
bool EndsWith(const std::string& s, const char* suffix) {
    size_t n = std::strlen(suffix);
    if (s.size() < n) return false;
    for (size_t i = 0; i < n; ++i)
        if (std::tolower(static_cast<unsigned char>(s[s.size() - n + i])) != suffix[i]) return false;
    return true;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::LoadFromFile(const std::string& path) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = BaseName(path);
    if (EndsWith(path, ".ogg")) {
        int channels = 0, rate = 0;
        short* out = nullptr;
        int frames = stb_vorbis_decode_filename(path.c_str(), &channels, &rate, &out);
        if (frames < 0 || !out || channels <= 0) {
            Debug::LogError("Cannot read the sound " + path);
            return nullptr;
        }
        clip->channels_ = channels;
        clip->frequency_ = rate;
        // The decoder counts frames per channel, so 100 stereo frames are 200 values. They are
        // copied before its buffer, which the caller owns, is freed.
        clip->data_.assign(out, out + static_cast<size_t>(frames) * static_cast<size_t>(channels));
        std::free(out);
        return clip;
    }
    SDL_AudioSpec spec;
    Uint8* buf = nullptr;
    Uint32 len = 0;
    if (!SDL_LoadWAV(path.c_str(), &spec, &buf, &len)) {
        Debug::LogError("Cannot read the sound " + path + ": " + SDL_GetError());
        return nullptr;
    }
    SDL_AudioCVT cvt;
    // Source and target share channel count and rate; only the sample format changes, to
    // native-endian 16-bit.
    if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, spec.channels, spec.freq) < 0) {
        SDL_FreeWAV(buf);
        Debug::LogError("Cannot convert the sound " + path + ": " + SDL_GetError());
        return nullptr;
    }
    // SDL converts in place and may need up to len_mult times the input size while doing so, hence
    // the larger buffer.
    std::vector<Uint8> work(static_cast<size_t>(len) * static_cast<size_t>(std::max(cvt.len_mult, 1)));
    std::memcpy(work.data(), buf, len);
    SDL_FreeWAV(buf);
    cvt.buf = work.data();
    cvt.len = static_cast<int>(len);
    if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
        Debug::LogError("Cannot convert the sound " + path + ": " + SDL_GetError());
        return nullptr;
    }
    size_t bytes = cvt.needed ? static_cast<size_t>(cvt.len_cvt) : len;
    clip->channels_ = spec.channels;
    clip->frequency_ = spec.freq;
    // Two bytes make one sample; an odd trailing byte is dropped.
    clip->data_.resize(bytes / 2);
    std::memcpy(clip->data_.data(), work.data(), clip->data_.size() * 2);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::CreateTone(std::string name, float hz, float seconds, float volume, int sampleRate) {
    auto clip = Create(std::move(name), static_cast<int>(std::lround(std::max(seconds, 0.0f) * static_cast<float>(sampleRate))), 1,
                       sampleRate);
    int n = clip->samples();
    int fade = std::max(1, static_cast<int>(kToneFade * static_cast<float>(sampleRate)));
    for (int i = 0; i < n; ++i) {
        // Ramps up from 0, holds at 1 and ramps back to 0 on the last sample. At 44100 Hz `fade`
        // is 220 samples, so sample 110 of a long tone is scaled by 0.5.
        float env = std::min({1.0f, static_cast<float>(i) / static_cast<float>(fade), static_cast<float>(n - 1 - i) / static_cast<float>(fade)});
        float v = std::sin(2.0f * 3.14159265f * hz * static_cast<float>(i) / static_cast<float>(sampleRate)) * volume * env;
        // Clamping first keeps the scaled value within int16_t when `volume` exceeds 1.
        clip->data_[static_cast<size_t>(i)] = static_cast<int16_t>(std::clamp(v, -1.0f, 1.0f) * 32767.0f);
    }
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int frames, int channels, int frequency) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->channels_ = std::max(channels, 1);
    clip->frequency_ = std::max(frequency, 1);
    clip->data_.assign(static_cast<size_t>(std::max(frames, 0)) * static_cast<size_t>(clip->channels_), 0);
    return clip;
}

}  // namespace engine
