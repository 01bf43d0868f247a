// The warm-up paints what it is asked for over frames, waits while the scene is busy, asks again
// after a pass so that later arrivals are painted too, and reports idle once a pass finds nothing new.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/TextureLibrary.h"
#include "game/ui/ItemPicture.h"
#include "game/ui/PictureWarmUp.h"
#include "tests/support/EngineTest.h"

namespace {

using namespace game;

class PictureWarmUpTest : public testing_support::EngineTest {};

bool AllPainted(const std::vector<PictureRequest>& requests) {
    for (const PictureRequest& r : requests)
        if (!ItemPictures::IsPainted(r.sprite, r.slot)) return false;
    return true;
}

TEST_F(PictureWarmUpTest, PaintsOverFramesWaitsWhileBusyAndPicksUpWhatArrivesLater) {
    std::vector<PictureRequest> wanted = {
        {{"potion_health", engine::Color::white(), ""}, PictureSlot::CONSUMABLE},
        {{"chest_rare", engine::Color::white(), ""}, PictureSlot::CHEST},
        {ItemPictures::MarkSprite(PictureMark::TRADE), PictureSlot::REWARD},
    };
    // Pictures live for the process: ones an earlier test of this program painted are dropped so
    // they are painted here again.
    for (const char* id : {"potion_health", "chest_rare", "energy_drink"}) engine::TextureLibrary::Remove(std::string("item/") + id);
    engine::TextureLibrary::Remove("item/" + ItemPictures::MarkSprite(PictureMark::TRADE).id);
    bool busy = true;
    auto* warmUp = engine::GameObject::Create("Warm Up")->AddComponent<PictureWarmUp>();
    warmUp->gather = [&] { return wanted; };
    warmUp->busy = [&] { return busy; };
    const size_t before = ItemPictures::PaintedCount();

    StepFrames(5);
    EXPECT_EQ(ItemPictures::PaintedCount(), before) << "nothing while the scene is busy";
    EXPECT_FALSE(warmUp->Idle());

    busy = false;
    Step();
    EXPECT_GT(ItemPictures::PaintedCount(), before) << "a frame that paints paints at least one";
    for (int frame = 0; frame < 600 && !warmUp->Idle(); ++frame) Step();
    ASSERT_TRUE(warmUp->Idle());
    EXPECT_TRUE(AllPainted(wanted));
    EXPECT_EQ(ItemPictures::PaintedCount(), before + wanted.size()) << "each picture once";

    // Something new to show (a bag that grew, offers that arrived): the next pass paints it.
    wanted.push_back({{"energy_drink", engine::Color::white(), ""}, PictureSlot::CONSUMABLE});
    StepFrames(static_cast<int>((PictureWarmUp::REGATHER_SECONDS + 0.1f) * 60.0f));
    EXPECT_TRUE(AllPainted(wanted));
    for (int frame = 0; frame < 600 && !warmUp->Idle(); ++frame) Step();
    EXPECT_TRUE(warmUp->Idle());
    EXPECT_EQ(ItemPictures::PaintedCount(), before + wanted.size());
}

}  // namespace
