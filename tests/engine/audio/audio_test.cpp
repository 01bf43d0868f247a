// Sound on the silent backend and on SDL's dummy driver: clip lengths, playing states in game
// time, roll-off, and the fall-back to silence.
#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class Audio : public testing_support::EngineTest {
protected:
    // The clip may be null, which the test of a source without a clip relies on.
    AudioSource* MakeSource(std::shared_ptr<AudioClip> clip, Vector3 at = {}) {
        GameObject* go = GameObject::Create("Sound");
        go->transform()->SetPosition(at);
        auto* s = go->AddComponent<AudioSource>();
        s->clip = std::move(clip);
        return s;
    }
};

// Writes a 44-byte header and then silent 16-bit samples. WAV numbers are little-endian and the
// helpers copy them straight from memory, so this needs a little-endian host.
void WriteWav(const std::string& path, int frames, int channels, int rate) {
    std::ofstream f(path, std::ios::binary);
    auto u32 = [&](uint32_t v) { f.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [&](uint16_t v) { f.write(reinterpret_cast<const char*>(&v), 2); };
    // Two bytes per sample: 11025 frames in stereo give 44100 bytes.
    uint32_t data = static_cast<uint32_t>(frames * channels * 2);
    f.write("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 44 of header less 8 is 36, plus the samples.
    u32(36 + data);
    f.write("WAVEfmt ", 8);
    u32(16);
    u16(1);
    u16(static_cast<uint16_t>(channels));
    u32(static_cast<uint32_t>(rate));
    // Bytes per second, then below it bytes per frame: 22050 Hz in stereo gives 88200 and 4.
    u32(static_cast<uint32_t>(rate * channels * 2));
    u16(static_cast<uint16_t>(channels * 2));
    u16(16);
    f.write("data", 4);
    u32(data);
    for (uint32_t i = 0; i < data / 2; ++i) u16(0);
}

TEST_F(Audio, ClipLengthsFromToneSilenceAndWavFile) {
    EXPECT_FLOAT_EQ(AudioClip::CreateTone("beep", 440, 0.25f)->length(), 0.25f);
    // Length is frames over rate, whatever the channel count: 22050 / 44100 is 0.5 s. The WAV file
    // comes to the same with 11025 / 22050.
    EXPECT_FLOAT_EQ(AudioClip::Create("quiet", 22050, 2, 44100)->length(), 0.5f);
    std::string path = (world().dataDir() / "hit.wav").string();
    WriteWav(path, 11025, 2, 22050);
    auto wav = AudioClip::LoadFromFile(path);
    ASSERT_TRUE(wav);
    EXPECT_EQ(wav->name, "hit");
    EXPECT_EQ(wav->channels(), 2);
    EXPECT_FLOAT_EQ(wav->length(), 0.5f);

    EXPECT_FALSE(AudioClip::LoadFromFile((world().dataDir() / "missing.ogg").string()));
    EXPECT_FALSE(AudioClip::LoadFromFile((world().dataDir() / "missing.wav").string()));
    EXPECT_EQ(log().Count(LogType::Error, "Cannot read the sound"), 2);
}

// The checks fall on either side of the end, never on it, so rounding in the steps cannot decide
// them: 0.9 s and then 1.1 s for a clip of 1 s.
TEST_F(Audio, NonLoopingSourceStopsAtItsLengthInGameTime) {
    auto* s = MakeSource(AudioClip::Create("one second", 44100, 1, 44100));
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    world().StepSeconds(0.9f, 0.1f);
    EXPECT_TRUE(s->isPlaying());
    world().StepSeconds(0.2f, 0.1f);
    EXPECT_FALSE(s->isPlaying());

    // Slow motion stretches it: at time scale 0.25 one second of clip takes four of real time.
    Time::SetTimeScale(0.25f);
    s->Play();
    // 3.5 s at a quarter speed is 0.875 s of clip, still short of the end. The 0.6 s more make 4.1
    // s, or 1.025 s of clip.
    world().StepSeconds(3.5f, 0.1f);
    EXPECT_TRUE(s->isPlaying());
    world().StepSeconds(0.6f, 0.1f);
    EXPECT_FALSE(s->isPlaying());
    Time::SetTimeScale(1.0f);

    // Pitch 2 halves it.
    s->pitch = 2.0f;
    s->Play();
    // At pitch 2 the clip ends after 0.5 s, so 0.6 s is past it.
    world().StepSeconds(0.6f, 0.1f);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(Audio, LoopPauseStopAndDisable) {
    auto* s = MakeSource(AudioClip::Create("short", 4410, 1, 44100));
    s->loop = true;
    s->Play();
    // The clip lasts 0.1 s, so this goes round about ten times, and `time()` must stay within a
    // single cycle.
    world().StepSeconds(1.0f, 0.05f);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_LT(s->time(), 0.1f);

    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    // A paused source reports that it is not playing but keeps its position, which is what
    // `UnPause` goes on from.
    float at = s->time();
    world().StepSeconds(0.5f, 0.05f);
    EXPECT_FLOAT_EQ(s->time(), at);
    s->UnPause();
    EXPECT_TRUE(s->isPlaying());

    // Deactivating the object ends playback, so `Play` is called again once it is active.
    s->gameObject()->SetActive(false);
    EXPECT_FALSE(s->isPlaying());
    s->gameObject()->SetActive(true);
    s->Play();
    s->Stop();
    EXPECT_FALSE(s->isPlaying());

    auto* empty = MakeSource(nullptr);
    empty->Play();
    EXPECT_FALSE(empty->isPlaying());
    EXPECT_EQ(log().Count(LogType::Warning, "has no clip"), 1);
}

TEST_F(Audio, LinearRollOffBetweenMinAndMaxDistance) {
    GameObject* ears = GameObject::Create("Camera");
    ears->AddComponent<AudioListener>();
    auto* s = MakeSource(AudioClip::CreateTone("t", 440, 1));
    s->rolloffMode = AudioRolloffMode::Linear;
    s->minDistance = 1;
    s->maxDistance = 500;
    s->volume = 0.8f;
    struct Case {
        // Gain falls in a line between the two distances: at 250.5 it is (500 - 250.5) / 499 =
        // 0.5, times the volume 0.8 gives 0.4. The blend mixes that with the full volume, so at
        // 500 a blend of 0.5 gives 0.4 again and a blend of 0 gives 0.8.
        float distance, spatialBlend, gain;
    } cases[] = {{0.5f, 1, 0.8f}, {1, 1, 0.8f}, {250.5f, 1, 0.4f}, {500, 1, 0}, {900, 1, 0}, {500, 0, 0.8f}, {500, 0.5f, 0.4f}};
    for (auto& c : cases) {
        s->transform()->SetPosition({c.distance, 0, 0});
        s->spatialBlend = c.spatialBlend;
        float gain, pan;
        AudioSystem::Instance().MixFor(*s, gain, pan);
        EXPECT_NEAR(gain, c.gain, 1e-4f) << c.distance << " blend " << c.spatialBlend;
        if (c.spatialBlend == 1) {
            EXPECT_NEAR(pan, 1.0f, 1e-4f);  // to the listener's right
        }
    }
    auto group = std::make_shared<AudioMixerGroup>();
    group->volume = 0.5f;
    s->outputAudioMixerGroup = group;
    // A blend of 0 takes distance out of the sum, leaving source volume times group volume: 0.8 *
    // 0.5 = 0.4.
    s->spatialBlend = 0;
    float gain, pan;
    AudioSystem::Instance().MixFor(*s, gain, pan);
    EXPECT_NEAR(gain, 0.4f, 1e-4f);
}

TEST_F(Audio, DummyDriverPlaysAndStopsAfterTheClip) {
    // SDL reads the variable when audio is opened, so it has to be set before `OpenDevice`.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(AudioSystem::Instance().OpenDevice());
    EXPECT_TRUE(AudioSystem::Instance().backend().producesSound());
    auto* s = MakeSource(AudioClip::CreateTone("beep", 660, 0.3f));
    s->Play();
    // `voice` is 0 or more while the source holds a voice on the device and goes back to -1 when
    // the clip has ended, here between 0.2 s and 0.35 s.
    EXPECT_GE(s->voice, 0);
    world().StepSeconds(0.2f, 0.05f);
    EXPECT_TRUE(s->isPlaying());
    world().StepSeconds(0.15f, 0.05f);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->voice, -1);
    // The audio system is shared by the whole process, so the device backend is taken out before
    // another test runs.
    AudioSystem::Instance().SetBackend(nullptr);
}

// A failed open still leaves a working backend. Playing states follow game time without any sound,
// so the 0.1 s clip has ended after 0.2 s.
TEST_F(Audio, NoDeviceFallsBackToSilenceWithoutErrors) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    EXPECT_FALSE(AudioSystem::Instance().OpenDevice());
    EXPECT_FALSE(AudioSystem::Instance().backend().producesSound());
    EXPECT_EQ(log().Count(LogType::Error), 0);
    EXPECT_EQ(log().Count(LogType::Warning), 0);
    auto* s = MakeSource(AudioClip::Create("c", 4410, 1, 44100));
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    world().StepSeconds(0.2f, 0.05f);
    EXPECT_FALSE(s->isPlaying());
    // The environment outlives the test, so a driver that exists is named again for those that
    // follow.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
}

}  // namespace
