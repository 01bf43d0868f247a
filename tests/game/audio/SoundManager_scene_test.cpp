/*
 * Checks how SoundManager hands out sound players and blends music, by stepping world time and
 * reading the manager's state. An effect's players sit in SoundEffectData under its ID while they
 * sound, oldest first, and move to OpenSoundObjects for reuse once they are done. Music is a pair
 * of players in SceneMusic that run together, while a fade shifts the volume between them.
 */
#include "game/audio/SoundManager.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/Application.h"

#include "game/audio/SoundLibrary.h"
#include "game/core/AllGameEvents.h"
#include "game/core/EventManager.h"
#include "tests/support/EngineTest.h"

using namespace game;
using ID = SoundEffectID;

namespace {

// Builds an effect around one generated tone. duplicates is how many copies may sound beside the
// first, with -1 for no limit. The base volume of 0.8 is what the volume checks below are worked
// out from.
std::shared_ptr<SoundEffects> Effect(ID id, int duplicates, float seconds = 0.5f, bool loop = false) {
    auto sfx = std::make_shared<SoundEffects>();
    sfx->soundID = id;
    sfx->duplicateSounds = duplicates;
    sfx->loop = loop;
    sfx->volume = 0.8f;
    sfx->clips.push_back(engine::AudioClip::CreateTone(SoundEffectName(id), 440.0f, seconds));
    return sfx;
}

std::shared_ptr<Music> Track(const std::string& name, float volume = 1.0f) {
    auto m = std::make_shared<Music>();
    m->volume = volume;
    m->loop = true;
    m->clips.push_back(engine::AudioClip::CreateTone(name, 220.0f, 2.0f));
    return m;
}

class SoundTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject::Create("Bus")->AddComponent<EventManager>();
    }
    // The object stays inactive while its effects and town music are filled in, so the manager
    // starts up on SetActive(true) with everything in place. Added to an active object, it would
    // start with empty lists.
    SoundManager* Make(std::vector<std::shared_ptr<SoundEffects>> effects, bool townMusic = false) {
        engine::GameObject* go = engine::GameObject::Create("Sound");
        go->SetActive(false);
        auto* s = go->AddComponent<SoundManager>();
        s->SoundEffectObjects = std::move(effects);
        if (townMusic) s->TownMusic = {Track("town1", 0.8f), Track("town2", 0.6f)};
        go->SetActive(true);
        return s;
    }
    // Returns plain pointers, oldest copy first, so a test can tell whether the same player is
    // still there after the list changes. The manager keeps ownership.
    static std::vector<SceneSoundObject*> Playing(SoundManager* s, ID id) {
        std::vector<SceneSoundObject*> out;
        for (auto& r : s->SoundEffectData[id]) out.push_back(r.get());
        return out;
    }
};

TEST_F(SoundTest, CopyLimits) {
    struct Case { int duplicates; int plays; size_t playing; int madeObjects; };
    // With 0 duplicates, two plays leave one player; with 2, four plays leave 1 + 2 = 3; with -1,
    // all five sound. The child count equals the playing count because a play over the limit takes
    // over an existing player instead of making one.
    for (Case c : {Case{0, 2, 1, 1}, Case{2, 4, 3, 3}, Case{-1, 5, 5, 5}}) {
        auto* s = Make({Effect(ID::HEAL, c.duplicates)});
        std::vector<SceneSoundObject*> firstPlayers;
        for (int i = 0; i < c.plays; ++i) s->PlaySoundEffect(ID::HEAL, {1, 2, 3});
        EXPECT_EQ(s->SoundEffectData[ID::HEAL].size(), c.playing) << c.duplicates;
        EXPECT_EQ(s->transform()->childCount(), c.madeObjects) << c.duplicates;
        engine::Object::DestroyImmediate(s->gameObject());
    }
}

TEST_F(SoundTest, BurstBeyondTheLimitCutsOffTheOldestCopy) {
    auto* s = Make({Effect(ID::ON_HIT, 2)});
    for (int i = 0; i < 3; ++i) s->PlaySoundEffect(ID::ON_HIT, {});
    auto before = Playing(s, ID::ON_HIT);
    // Lets the three copies play on a little, so that a time near zero further down proves a
    // restart.
    StepFrames(3);
    s->PlaySoundEffect(ID::ON_HIT, {5, 0, 0});
    auto after = Playing(s, ID::ON_HIT);
    ASSERT_EQ(after.size(), 3u);
    EXPECT_EQ(after.back(), before.front()) << "the oldest copy restarts as the newest";
    EXPECT_EQ(after.front(), before[1]);
    EXPECT_FLOAT_EQ(after.back()->transform()->position().x, 5.0f);
    EXPECT_TRUE(after.back()->aSrc->isPlaying());
    EXPECT_LT(after.back()->aSrc->time(), 0.02f);
}

TEST_F(SoundTest, NonLoopingEffectReturnsToThePoolJustAfterItsClip) {
    auto* s = Make({Effect(ID::POT_BREAK, -1, 0.5f)});
    s->PlaySoundEffect(ID::POT_BREAK, {});
    SceneSoundObject* obj = Playing(s, ID::POT_BREAK).front();
    world().StepSeconds(0.5f);
    EXPECT_EQ(s->OpenSoundObjects.size(), 0u);
    // At 0.5 s, the clip's exact length, the player is still held; it is pooled only slightly
    // later, by 0.55 s.
    world().StepSeconds(0.05f);
    ASSERT_EQ(s->OpenSoundObjects.size(), 1u);
    EXPECT_EQ(s->OpenSoundObjects.front().get(), obj);
    EXPECT_TRUE(s->SoundEffectData[ID::POT_BREAK].empty());
    s->PlaySoundEffect(ID::POT_BREAK, {});
    EXPECT_EQ(Playing(s, ID::POT_BREAK).front(), obj) << "the idle player is reused";
    EXPECT_EQ(s->transform()->childCount(), 1);
}

TEST_F(SoundTest, TheCopyThatFinishedIsReleasedNotTheOldest) {
    auto longer = Effect(ID::HEAL, -1, 1.0f);
    auto* s = Make({longer});
    s->PlaySoundEffect(ID::HEAL, {});
    SceneSoundObject* first = Playing(s, ID::HEAL).front();
    auto shorter = Effect(ID::HEAL, -1, 0.2f);
    // Swaps the sound behind HEAL while the first copy still plays its 1 s clip, so two copies of
    // different length share one ID. After 0.3 s only the newer, 0.2 s copy is done, and releasing
    // the front of the list would cut off the wrong one.
    s->UpdateSoundEffectSound(shorter, ID::HEAL);
    s->PlaySoundEffect(ID::HEAL, {});
    SceneSoundObject* second = Playing(s, ID::HEAL).back();
    world().StepSeconds(0.3f);
    ASSERT_EQ(s->OpenSoundObjects.size(), 1u);
    EXPECT_EQ(s->OpenSoundObjects.front().get(), second);
    EXPECT_EQ(Playing(s, ID::HEAL), std::vector<SceneSoundObject*>{first});
    EXPECT_TRUE(first->aSrc->isPlaying());
}

TEST_F(SoundTest, ClearAllSoundsOfTypeFadesEveryCopyThenPoolsIt) {
    auto* s = Make({Effect(ID::BALL_NEAR_HOLE, -1, 5.0f, true)});
    s->PlaySoundEffect(ID::BALL_NEAR_HOLE, {});
    s->PlaySoundEffect(ID::BALL_NEAR_HOLE, {});
    s->ClearAllSoundsOfType(ID::BALL_NEAR_HOLE);
    EXPECT_TRUE(s->SoundEffectData[ID::BALL_NEAR_HOLE].empty());
    // The copies leave SoundEffectData at once but keep sounding while they fade. Half way
    // through, 0.8 has dropped to 0.4 and neither is pooled yet; by 0.825 s in total both are
    // silent and ready for reuse.
    world().StepSeconds(0.375f);
    ASSERT_EQ(s->transform()->childCount(), 2);
    auto* copy = s->transform()->GetChild(0)->GetComponent<SceneSoundObject>();
    EXPECT_NEAR(copy->GetCurrentVolume(), 0.4f, 0.03f);
    EXPECT_TRUE(s->OpenSoundObjects.empty());
    world().StepSeconds(0.45f);
    EXPECT_EQ(s->OpenSoundObjects.size(), 2u);
    EXPECT_FLOAT_EQ(copy->GetCurrentVolume(), 0.0f);
}

TEST_F(SoundTest, UnknownEffectIsReportedAndNothingPlays) {
    auto* s = Make({});
    s->PlaySoundEffect(ID::CANNON_FIRE, {});
    EXPECT_EQ(log().Count(engine::LogType::Error, "Error: Unknown sound effect being called in scene! Name: CANNON_FIRE"), 1);
    EXPECT_EQ(s->transform()->childCount(), 0);
}

TEST_F(SoundTest, EffectVolumeIsItsBaseTimesTheEffectsSetting) {
    auto* s = Make({Effect(ID::HEAL, -1)});
    // The base of 0.8 times a setting of 0.5 gives the 0.4 expected below.
    s->SetMasterSfxVolume(0.5f);
    s->PlaySoundEffect(ID::HEAL, {});
    EXPECT_FLOAT_EQ(Playing(s, ID::HEAL).front()->GetCurrentVolume(), 0.4f);
}

TEST_F(SoundTest, TownMusicStartsOnTheFirstTrack) {
    auto* s = Make({}, true);
    ASSERT_TRUE(s->SceneMusic[0] && s->SceneMusic[1]);
    EXPECT_TRUE(s->IsPlayingFirstTrack());
    EXPECT_FLOAT_EQ(s->SceneMusic[0]->GetCurrentVolume(), 0.8f);
    EXPECT_FLOAT_EQ(s->SceneMusic[1]->GetCurrentVolume(), 0.0f);
    EXPECT_TRUE(s->SceneMusic[1]->aSrc->isPlaying()) << "both tracks run, so a cross-fade stays aligned";
}

TEST_F(SoundTest, CrossFadeAndItsReversalMidway) {
    auto* s = Make({}, true);
    s->FadeTrackMusic(false, MUSIC_BLEND_TIME);
    EXPECT_FALSE(s->IsPlayingFirstTrack());
    // Half way through the blend the first track has gone from 0.8 to 0.4 and the second from 0 to
    // 0.6 / 2 = 0.3.
    world().StepSeconds(0.75f);
    float a = s->SceneMusic[0]->GetCurrentVolume();
    float b = s->SceneMusic[1]->GetCurrentVolume();
    EXPECT_NEAR(a, 0.4f, 0.03f);
    EXPECT_NEAR(b, 0.3f, 0.03f);
    // The same call with the same arguments fades back: each call flips the current track, and the
    // false does not name a target.
    s->FadeTrackMusic(false, MUSIC_BLEND_TIME);
    EXPECT_TRUE(s->IsPlayingFirstTrack()) << "the flag ends where it began";
    Step();
    EXPECT_NEAR(s->SceneMusic[0]->GetCurrentVolume(), a, 0.03f) << "the second fade starts from the volumes reached";
    world().StepSeconds(1.7f);
    EXPECT_FLOAT_EQ(s->SceneMusic[0]->GetCurrentVolume(), 0.8f);
    EXPECT_FLOAT_EQ(s->SceneMusic[1]->GetCurrentVolume(), 0.0f);
    EXPECT_FALSE(s->FadingMusic);
}

TEST_F(SoundTest, StopMusicSilencesBothAndFlipsTheFlagOnceMore) {
    auto* s = Make({}, true);
    s->FadeTrackMusic(false, MUSIC_BLEND_TIME);
    world().StepSeconds(1.7f);
    // The stop reaches the manager as an event. It flips the track flag like a cross-fade,
    // although both tracks end silent. The second track is still audible after 1 s and gone by 1.4
    // s.
    EventManager::TriggerEvent(AllGameEvents::GOLF_SCENE_LOADING);
    EXPECT_TRUE(s->IsPlayingFirstTrack());
    world().StepSeconds(1.0f);
    EXPECT_GT(s->SceneMusic[1]->GetCurrentVolume(), 0.0f);
    world().StepSeconds(0.4f);
    EXPECT_FLOAT_EQ(s->SceneMusic[0]->GetCurrentVolume(), 0.0f);
    EXPECT_FLOAT_EQ(s->SceneMusic[1]->GetCurrentVolume(), 0.0f);
}

TEST_F(SoundTest, MusicVolumeRefreshLeavesARunningFadeAlone) {
    auto* s = Make({}, true);
    s->SetMasterMusicVolume(0.5f);
    s->UpdateMusicVolume();
    EXPECT_FLOAT_EQ(s->SceneMusic[0]->GetCurrentVolume(), 0.4f);
    s->FadeTrackMusic(false, MUSIC_BLEND_TIME);
    Step();
    float during = s->SceneMusic[1]->GetCurrentVolume();
    // No time passes between reading the volume and this refresh, so any difference would come
    // from UpdateMusicVolume writing over the fade.
    s->SetMasterMusicVolume(1.0f);
    s->UpdateMusicVolume();
    EXPECT_FLOAT_EQ(s->SceneMusic[1]->GetCurrentVolume(), during);
}

TEST_F(SoundTest, HardcoreCoursePlaysTracksTwoAndThree) {
    auto* s = Make({});
    // The list holds the normal pair first and the hardcore pair at indexes 2 and 3.
    std::vector<std::shared_ptr<Music>> course = {Track("n1"), Track("n2"), Track("h1"), Track("h2")};
    s->LoadCourseMusic(course, true);
    EXPECT_EQ(s->SceneMusic[0]->aSrc->clip->name, "h1");
    EXPECT_EQ(s->SceneMusic[1]->aSrc->clip->name, "h2");
    s->LoadCourseMusic(course, false);
    EXPECT_EQ(s->SceneMusic[0]->aSrc->clip->name, "n1");
}

TEST_F(SoundTest, PlaceholderSoundsCoverEveryEffectAndTrack) {
    // The path is built from this source file's location, so it does not depend on a fixed content
    // folder elsewhere.
    engine::Application::SetContentPath(
        (std::filesystem::path(__FILE__).parent_path() / "../../../content").lexically_normal().string());
    const auto& all = SoundLibrary::AllSoundEffects();
    ASSERT_EQ(all.size(), static_cast<size_t>(SOUND_EFFECT_COUNT));
    // Each effect must sit at the index equal to its ID. The size is asserted first because the
    // loop indexes straight into the list.
    for (int i = 0; i < SOUND_EFFECT_COUNT; ++i) {
        EXPECT_EQ(all[static_cast<size_t>(i)]->soundID, static_cast<ID>(i));
        ASSERT_EQ(all[static_cast<size_t>(i)]->clips.size(), 1u) << SoundEffectNames()[static_cast<size_t>(i)];
        EXPECT_GT(all[static_cast<size_t>(i)]->clips[0]->length(), 0.1f);
    }
    EXPECT_EQ(SoundLibrary::TownMusic().size(), 2u);
    ASSERT_EQ(SoundLibrary::CourseMusic().size(), 4u);
    for (const auto& m : SoundLibrary::CourseMusic()) EXPECT_EQ(m->clips.size(), 1u);
}

}  // namespace
