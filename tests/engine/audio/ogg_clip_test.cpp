// OGG Vorbis clips, from tones encoded at test time: their length, format and samples, a damaged
// file, and playing one on SDL's dummy driver.
#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "tests/engine/audio/OggTone.h"
#include "tests/support/EngineTest.h"

using namespace engine;

namespace {

class OggClip : public testing_support::EngineTest {
protected:
    std::string Path(const std::string& file) { return (world().dataDir() / file).string(); }
};

// A few milliseconds either way: encoders may pad the last block, decoders trim it again.
constexpr float kLengthTolerance = 0.005f;

TEST_F(OggClip, LoadsWithItsLengthFormatAndSound) {
    struct Case {
        const char* file;
        float seconds;
        int channels, rate;
    } cases[] = {{"tone_mono.ogg", 0.75f, 1, 44100}, {"tone_stereo.ogg", 0.4f, 2, 22050}, {"Tone_Upper.OGG", 1.3f, 1, 48000}};
    for (const Case& c : cases) {
        std::string path = Path(c.file);
        ASSERT_TRUE(audio_test::WriteOggTone(path, 440, c.seconds, c.channels, c.rate)) << c.file;
        auto clip = AudioClip::LoadFromFile(path);
        ASSERT_TRUE(clip) << c.file;
        EXPECT_EQ(clip->name, std::string(c.file).substr(0, std::string(c.file).find('.')));
        EXPECT_EQ(clip->channels(), c.channels) << c.file;
        EXPECT_EQ(clip->frequency(), c.rate) << c.file;
        EXPECT_NEAR(clip->length(), c.seconds, kLengthTolerance) << c.file;
        // The tone is at half volume; lossy coding keeps it near that.
        int peak = 0;
        for (int16_t s : clip->data()) peak = std::max(peak, std::abs(static_cast<int>(s)));
        EXPECT_GT(peak, 12000) << c.file;
        EXPECT_LT(peak, 20000) << c.file;
    }
    EXPECT_EQ(log().Count(LogType::Error), 0);
}

TEST_F(OggClip, ADamagedFileIsRefusedWithAnError) {
    std::string whole = Path("whole.ogg");
    ASSERT_TRUE(audio_test::WriteOggTone(whole, 440, 0.5f, 1, 44100));
    // Not Vorbis at all, and a real file cut off inside its headers.
    std::ofstream(Path("noise.ogg"), std::ios::binary) << "RIFF this is not an ogg stream";
    std::ifstream in(whole, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::ofstream(Path("cut.ogg"), std::ios::binary) << bytes.substr(0, 40);
    EXPECT_FALSE(AudioClip::LoadFromFile(Path("noise.ogg")));
    EXPECT_FALSE(AudioClip::LoadFromFile(Path("cut.ogg")));
    EXPECT_EQ(log().Count(LogType::Error, "Cannot read the sound"), 2);
}

TEST_F(OggClip, PlaysAndStopsOnTheDummyDriver) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(AudioSystem::Instance().OpenDevice());
    ASSERT_TRUE(audio_test::WriteOggTone(Path("blip.ogg"), 660, 0.3f, 2, 44100));
    GameObject* go = GameObject::Create("Sound");
    auto* s = go->AddComponent<AudioSource>();
    s->clip = AudioClip::LoadFromFile(Path("blip.ogg"));
    ASSERT_TRUE(s->clip);

    s->Play();
    EXPECT_GE(s->voice, 0) << "on a device voice";
    world().StepSeconds(0.2f, 0.05f);
    EXPECT_TRUE(s->isPlaying());
    world().StepSeconds(0.15f, 0.05f);
    EXPECT_FALSE(s->isPlaying()) << "ends with the clip";
    EXPECT_EQ(s->voice, -1);

    // Stopped part-way, its voice is freed at once.
    s->Play();
    world().StepSeconds(0.1f, 0.05f);
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(s->voice, -1);
    AudioSystem::Instance().SetBackend(nullptr);
}

}  // namespace
