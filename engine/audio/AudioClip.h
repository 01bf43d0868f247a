#pragma once
// Sound data in memory: 16-bit samples, interleaved by channel.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
public:
    static constexpr int kToneSampleRate = 44100;

    /// Reads a WAV or OGG file. None, with an error naming the file, when it cannot be read.
    /// Needs no sound device.
    static std::shared_ptr<AudioClip> LoadFromFile(const std::string& path);
    /// A sine tone (placeholder sound effects): `hz` for `seconds`, at `volume` 0..1, with short
    /// fades at both ends so it does not click.
    static std::shared_ptr<AudioClip> CreateTone(std::string name, float hz, float seconds, float volume = 0.5f,
                                                 int sampleRate = kToneSampleRate);
    /// Silence of a given length (`frames` samples per channel).
    static std::shared_ptr<AudioClip> Create(std::string name, int frames, int channels, int frequency);

    std::string name;
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }
    /// Samples per channel.
    int samples() const { return channels_ > 0 ? static_cast<int>(data_.size()) / channels_ : 0; }
    /// Seconds at pitch 1.
    float length() const { return frequency_ > 0 ? static_cast<float>(samples()) / static_cast<float>(frequency_) : 0.0f; }
    const std::vector<int16_t>& data() const { return data_; }
    std::vector<int16_t>& data() { return data_; }

private:
    int frequency_ = 0;
    int channels_ = 1;
    std::vector<int16_t> data_;
};

}  // namespace engine
