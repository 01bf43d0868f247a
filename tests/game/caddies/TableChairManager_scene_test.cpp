/*
 * Checks how a table level and a seat level turn into visible, placed and layered pictures on the
 * two halves of a room. The fixture builds both halves by hand, registers two small textures and
 * fills five levels of placement data; each test then calls InitTablesAndChairs with the table
 * level first and the seat level second and reads the resulting objects. Placement data is written
 * for the right half, and the left half is expected as its mirror image: negated x, mirrored
 * texture and flipped figures.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Texture.h"
#include "engine/render/TextureLibrary.h"
#include "engine/ui/RectTransform.h"
#include "game/caddies/TableChairManager.h"
#include "game/ui/FlipRawImage.h"
#include "tests/support/EngineTest.h"

using namespace game;

namespace {

// Everything is created with a RectTransform, which Rect below relies on: its cast gives null for
// an object that has a plain transform.
engine::GameObject* Ui(const std::string& name, engine::GameObject* parent = nullptr) {
    return engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
}
engine::RectTransform* Rect(engine::Component* c) { return dynamic_cast<engine::RectTransform*>(c->transform()); }

class TablesAndSeats : public testing_support::EngineTest {
protected:
    static constexpr int PAIRS = 3;
    void SetUp() override {
        EngineTest::SetUp();
        // A picture whose left and right halves differ, so mirroring shows.
        auto chair = std::make_shared<engine::Texture2D>(4, 2, engine::Color{1, 0, 0, 1});
        // One blue corner in a red picture is enough, since mirroring moves it from the first
        // column to the last.
        chair->SetPixel(0, 0, engine::Color{0, 0, 1, 1});
        engine::TextureLibrary::Register("chair", chair);
        engine::TextureLibrary::Register("table", std::make_shared<engine::Texture2D>(8, 4));
        m = testing_support::MakeObjectWith<TableChairManager>("Tables");
        // Both halves get the same objects, but only the left seats and the left table receive a
        // FlipRawImage, because only that side is mirrored.
        for (const char* side : {"Left", "Right"}) {
            engine::GameObject* half = Ui(side, m->gameObject());
            (side[0] == 'L' ? m->LeftTablesAndChairs : m->RightTablesAndChairs) = half;
            auto* table = Ui("Table", half)->AddComponent<engine::RawImage>();
            (side[0] == 'L' ? m->leftTable : m->rightTable) = table;
            // The key joins side and layer, as in "LeftSeatTop", so the tests can later name the
            // parent they expect.
            for (const char* layer : {"SeatTop", "SeatBottom", "FigureTop", "FigureBottom"}) layers[std::string(side) + layer] = Ui(layer, half)->transform();
            for (int i = 0; i < PAIRS; ++i) {
                auto* seat = Ui("Seat", half)->AddComponent<engine::RawImage>();
                auto* anchor = Rect(Ui("Figure", half)->AddComponent<engine::Image>());
                if (side[0] == 'L') {
                    m->LeftSeats.emplace_back(seat);
                    m->LeftSeatCharacters.emplace_back(anchor);
                    auto* flip = seat->gameObject()->AddComponent<FlipRawImage>();
                    // The flip component has to be told which image it works on; sharing an object
                    // with the seat is not relied on here.
                    flip->src = seat;
                    m->LeftSeatFlips.emplace_back(flip);
                } else {
                    m->RightSeats.emplace_back(seat);
                    m->RightSeatCharacters.emplace_back(anchor);
                }
            }
        }
        auto* tableFlip = m->leftTable->gameObject()->AddComponent<FlipRawImage>();
        tableFlip->src = m->leftTable;
        m->LeftTableFlip = tableFlip;
        m->LeftSeatTopLayering = layers["LeftSeatTop"];
        m->LeftSeatBottomLayering = layers["LeftSeatBottom"];
        m->LeftPlayerTopLayering = layers["LeftFigureTop"];
        m->LeftPlayerBottomLayering = layers["LeftFigureBottom"];
        m->RightSeatTopLayering = layers["RightSeatTop"];
        m->RightSeatBottomLayering = layers["RightSeatBottom"];
        m->RightPlayerTopLayering = layers["RightFigureTop"];
        m->RightPlayerBottomLayering = layers["RightFigureBottom"];
        m->LeftSideMaxChairs = Ui("Bench", m->gameObject());
        // Level L lists min(L, 3) pairs; the first pair sits in front of the table.
        for (int level = 1; level <= 5; ++level) {
            // The numbers encode level and pair, so a wrong lookup shows up in the position. Level
            // 2, pair 1 gives a seat at (110, 40) and a figure at (90, 41), behind the table and
            // not facing right.
            SeatingCosmeticData d;
            d.spt = "chair";
            for (int p = 0; p < std::min(level, PAIRS); ++p)
                d.SeatData.push_back({{100.0f + 10 * p, 20.0f * level}, {90.0f, 40.0f + p}, p == 0, p % 2 == 0});
            m->SeatUpgradeCosmetics.push_back(d);
            // Table height is five times the level, so level 3 stands at (200, 15).
            m->TableUpgradeCosmetics.push_back({{200.0f, 5.0f * level}, "table"});
        }
    }
    void TearDown() override {
        // The textures were registered through static calls and not on an object of this test, so
        // they are dropped here before the next test registers its own.
        engine::TextureLibrary::Clear();
        EngineTest::TearDown();
    }
    // Looks at the object's own switch only; a seat can count as shown while the half above it is
    // hidden.
    bool Shown(engine::Component* c) const { return c->gameObject()->activeSelf(); }
    TableChairManager* m = nullptr;
    std::map<std::string, engine::Transform*> layers;
};

TEST_F(TablesAndSeats, NoLevelsHideBothHalves) {
    m->InitTablesAndChairs(0, 0);
    EXPECT_FALSE(m->LeftTablesAndChairs->activeSelf());
    EXPECT_FALSE(m->RightTablesAndChairs->activeSelf());
}

TEST_F(TablesAndSeats, ChairsWithoutTablesArePlacedMirroredAndLayeredByTheirLevel) {
    // Table level 0 with a seat level above 0 keeps the halves visible and hides just the tables.
    m->InitTablesAndChairs(0, 2);
    EXPECT_TRUE(m->LeftTablesAndChairs->activeSelf());
    EXPECT_FALSE(Shown(m->leftTable.get()));
    EXPECT_FALSE(Shown(m->rightTable.get()));
    EXPECT_TRUE(Shown(m->LeftSeats[1].get()));
    EXPECT_FALSE(Shown(m->LeftSeats[2].get())) << "level 2 lists two pairs";
    EXPECT_FALSE(Shown(m->RightSeats[2].get()));
    EXPECT_EQ(Rect(m->RightSeats[1].get())->anchoredPosition(), (engine::Vector2{110, 40}));
    EXPECT_EQ(Rect(m->LeftSeats[1].get())->anchoredPosition(), (engine::Vector2{-110, 40}));
    // The size comes from the texture, 4 by 2 pixels, and not from the level data.
    EXPECT_EQ(Rect(m->LeftSeats[1].get())->sizeDelta(), (engine::Vector2{4, 2}));
    EXPECT_EQ(m->LeftSeats[0]->textureId, std::string("chair") + FlipRawImage::MIRRORED_ID_SUFFIX);
    EXPECT_EQ(m->RightSeats[0]->textureId, "chair");
    EXPECT_EQ(m->LeftSeatCharacters[0]->localScale().x, -1.0f) << "the left figure of a pair facing right";
    // Pair 0 faces right as listed, so the right figure keeps its scale and the left one is turned
    // by a scale of -1.
    EXPECT_EQ(m->RightSeatCharacters[0]->localScale().x, 1.0f);
    EXPECT_EQ(m->LeftSeatCharacters[1]->anchoredPosition(), (engine::Vector2{-90, 41}));
    // Pair 0 is listed as in front of the table and goes to the top layers; pair 1 is not and goes
    // to the bottom ones.
    EXPECT_EQ(m->LeftSeats[0]->transform()->parent(), layers["LeftSeatTop"]);
    EXPECT_EQ(m->RightSeatCharacters[0]->parent(), layers["RightFigureTop"]);
    EXPECT_EQ(m->LeftSeats[1]->transform()->parent(), layers["LeftSeatBottom"]);
}

TEST_F(TablesAndSeats, RedrawingTheSameLevelsMirrorsOnce) {
    m->InitTablesAndChairs(3, 3);
    // The ids are remembered after the first draw. If the second draw mirrored the already
    // mirrored picture, the id would change or the seat would face the wrong way again.
    const std::string seat = m->LeftSeats[0]->textureId, table = m->leftTable->textureId;
    m->InitTablesAndChairs(3, 3);
    EXPECT_EQ(m->LeftSeats[0]->textureId, seat);
    EXPECT_EQ(m->leftTable->textureId, table);
    EXPECT_EQ(table, std::string("table") + FlipRawImage::MIRRORED_ID_SUFFIX);
    EXPECT_EQ(Rect(m->leftTable.get())->anchoredPosition(), (engine::Vector2{-200, 15}));
}

TEST_F(TablesAndSeats, TheTopSeatLevelSwapsTheChairsForItsExtraSetsButStillPlacesFigures) {
    // Seat level 5 is the last one listed. The single chairs give way to the bench object, but the
    // figures still need their places: pair 2 sits at (90, 40 + 2).
    m->InitTablesAndChairs(1, 5);
    EXPECT_TRUE(m->LeftSideMaxChairs->activeSelf());
    EXPECT_FALSE(Shown(m->LeftSeats[0].get()));
    EXPECT_EQ(m->LeftSeats[0]->textureId, "chair") << "not mirrored at the top level";
    EXPECT_EQ(m->RightSeatCharacters[2]->anchoredPosition(), (engine::Vector2{90, 42}));
    // Going back down must switch the extra set off again, since the same objects are reused
    // between draws.
    m->InitTablesAndChairs(1, 4);
    EXPECT_FALSE(m->LeftSideMaxChairs->activeSelf());
}

}  // namespace
