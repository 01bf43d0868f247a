// The clubhouse's pointer widgets: a party card's tap, hold and drop, and a figure's walk and tap.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "game/caddies/CaddieObject.h"
#include "game/core/RandomNumber.h"
#include "game/core/StaticRandomNumber.h"
#include "game/town/CaddieShackCaddies.h"
#include "game/town/DragAndDropCaddies.h"
#include "game/ui/SceneWidgets.h"
#include "tests/support/EngineTest.h"
#include "tests/support/UiDriver.h"

using namespace game;
using namespace game::scene_widgets;
using testing_support::UiDriver;

namespace {

// Drives the two pointer widgets through simulated input and records what their callbacks report.
// The caddie is a plain member whose address is handed to the widgets, so it stays valid for the
// whole test.
class ClubhouseWidgets : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Both generators a walk draws from, so a failure replays.
        RandomNumber::SetSeedSource([](const std::string&) { return 5u; });
        StaticRandomNumber::SetSeed(5);
        engine::Application::SetScreen(1080, 1920, 60);
        canvas = OverlayCanvas("Canvas");
        caddie.EntityName = "Fern";
    }
    void TearDown() override {
        // The seed source is set for the whole process; clearing it keeps the fixed seed out of
        // later tests.
        RandomNumber::SetSeedSource({});
        EngineTest::TearDown();
    }
    // Makes a card inside a slot, wired to the counters below. The caller still has to give it a
    // caddie.
    DragAndDropCaddies* MakeCard() {
        engine::GameObject* slot = Panel("Slot", canvas, {0.5f, 0.5f}, {0, 0}, {200, 260});
        Panel("Back", slot, {0.5f, 0.5f}, {0, 0}, {10, 10});
        // The offset of 26 is the card's resting place; the drag test expects exactly this
        // position after the drop.
        engine::GameObject* go = Panel("Card", slot, {0.5f, 0.5f}, {0, 26}, {180, 220});
        // The fill gives the card a graphic, which is what the pointer can hit.
        Fill(go, {1, 1, 1, 1});
        auto* card = go->AddComponent<DragAndDropCaddies>();
        card->draggingTransform = canvas->transform();
        card->SetCallbacks([this](bool player) { ++begins, beganAsPlayer = player; },
                           [this](engine::PointerEventData&, FriendlyObject* obj, int idx) { ++drops, dropped = obj, droppedAt = idx; },
                           [this](FriendlyObject* obj, int idx) { ++clicks, clicked = obj, clickedAt = idx; });
        // An index other than 0 or the counters' initial -1, so a callback that reports it must
        // have read it from the card.
        card->SetIndex(2);
        return card;
    }
    engine::GameObject* canvas = nullptr;
    CaddieObject caddie;
    int begins = 0, drops = 0, clicks = 0, droppedAt = -1, clickedAt = -1;
    // Starts as true so that the false expected after a drag can only come from the callback.
    bool beganAsPlayer = true;
    FriendlyObject *dropped = nullptr, *clicked = nullptr;
};

// Covers the three outcomes of a press: a quick release is a click, a hold past timeBeforeDrag
// lifts the card and ends in a drop, and leaving the card before that time does nothing. The
// counters run on through the test, so later checks compare against the earlier totals.
TEST_F(ClubhouseWidgets, ACardTapsBeforeItsHoldAndDropsAfterItAndComesHome) {
    DragAndDropCaddies* card = MakeCard();
    card->SetNewPlayer(nullptr, false);
    UiDriver ui(world());
    ui.Click(card->gameObject());
    EXPECT_EQ(clicks, 0) << "an empty card answers nothing";

    card->SetNewPlayer(&caddie, false);
    ui.Click(card->gameObject());
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(clicked, &caddie);
    EXPECT_EQ(clickedAt, 2);

    const engine::Vector2 home = UiDriver::ScreenCentre(card->gameObject());
    ui.Press(home);
    // The extra 0.1 seconds puts the hold clearly past the threshold instead of right on it.
    world().StepSeconds(card->timeBeforeDrag + 0.1f);
    EXPECT_EQ(begins, 1);
    EXPECT_FALSE(beganAsPlayer);
    // Six moves of 60 carry the pointer 360 upwards in steps, as a real drag would. The check
    // below asks for just over 200, so it does not depend on the exact grab point.
    for (int i = 1; i <= 6; ++i) ui.MoveTo(home + engine::Vector2{0, 60.0f * static_cast<float>(i)});
    EXPECT_GT(UiDriver::ScreenCentre(card->gameObject()).y, home.y + 200) << "a lifted card follows the pointer";
    ui.Release();
    EXPECT_EQ(drops, 1);
    EXPECT_EQ(dropped, &caddie);
    EXPECT_EQ(clicks, 1) << "a drop is no click";
    // Coming home means both the old parent and the old offset; checking one alone would miss a
    // card left under the canvas or shifted within its slot.
    EXPECT_EQ(card->transform()->parent()->gameObject()->name(), "Slot");
    EXPECT_EQ(dynamic_cast<engine::RectTransform*>(card->transform())->anchoredPosition(), (engine::Vector2{0, 26}));

    // A press that slides off the card before its hold is neither.
    ui.Press(home);
    // Moves 400 sideways, well off a card 180 wide, before the hold time has run. Waiting past the
    // threshold afterwards must not lift the card.
    ui.MoveTo(home + engine::Vector2{400, 0});
    world().StepSeconds(card->timeBeforeDrag + 0.1f);
    ui.Release();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(begins, 1);
}

// Walks one figure for 200 frames under each of 40 seeds, checking the pen's limits and the facing
// on every frame, then checks that a figure not meant to walk keeps its place.
TEST_F(ClubhouseWidgets, APenFigureWalksInsideThePenFacingItsWayAndASeatFigureStays) {
    // The walk draws from both the figure's stream and the process-wide generator: it must hold
    // whatever either one deals.
    for (uint64_t seed = 1; seed <= 40; ++seed) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        StaticRandomNumber::SetSeed(seed);
        RandomNumber::SetSeedSource([seed](const std::string&) { return seed * 7919u; });
        // The named stream's generator is kept once made. Erasing it forces a new one from this
        // seed; otherwise every pass would go on drawing from the first seed's stream.
        RandomNumber::Instance()->RandomNumberGenerators.erase(CaddieShackCaddies::RANDOM_STREAM);

        engine::GameObject* pen = Panel("Pen", canvas, {0.5f, 0.5f}, {0, 0}, {400, 300});
        engine::GameObject* walkerObj = Panel("Walker", pen, {0.5f, 0.5f}, {0, 0}, {80, 100});
        // The figure is inactive until its mirror object is assigned, so its first frame already
        // has something to turn.
        walkerObj->SetActive(false);
        auto* walker = walkerObj->AddComponent<CaddieShackCaddies>();
        engine::GameObject* mirror = Panel("Mirror", walkerObj, {0.5f, 0.5f}, {0, 0}, {80, 100});
        walker->AnimationAnchor = dynamic_cast<engine::RectTransform*>(mirror->transform());
        walkerObj->SetActive(true);
        // Its first frame places it afresh (a jump, not a step of the walk); the walk follows.
        Step(0.05f);
        auto* rect = dynamic_cast<engine::RectTransform*>(walkerObj->transform());
        for (int leg = 0; leg < 200; ++leg) {
            const engine::Vector2 before = rect->anchoredPosition();
            Step(0.05f);
            const engine::Vector2 p = rect->anchoredPosition();
            // The game's pen keeps a figure's feet inside and lets its head rise above the top.
            ASSERT_LE(std::abs(p.x), 120.0f + 0.01f);
            // With a pen of 400 by 300 and a figure of 80 by 100, the side limit is 200 - 80 = 120
            // and the lower one -150 + 100 = -50. The upper limit of 125 is just 25 below the
            // pen's top, less than half the figure's height, which is why the head may stick out.
            ASSERT_GE(p.y, -50.0f - 0.01f);
            ASSERT_LE(p.y, 125.0f + 0.01f);
            // A scale of -1 faces left and 1 faces right. Moves of up to 0.01 are not judged, so a
            // figure standing still may face either way.
            if (p.x < before.x - 0.01f) {
                ASSERT_EQ(mirror->transform()->localScale().x, -1.0f) << "frame " << leg;
            } else if (p.x > before.x + 0.01f) {
                ASSERT_EQ(mirror->transform()->localScale().x, 1.0f) << "frame " << leg;
            }
        }
        // The target of a leg that would leave the pen is its edge.
        const engine::Vector2 edge = walker->GetNewRandomPosition({150, 0}, 5000, 5001);
        EXPECT_FLOAT_EQ(edge.x, 120.0f);
        // Removes this seed's pen and walker at once, so that figures do not pile up over the 40
        // passes.
        engine::Object::DestroyImmediate(pen);
    }

    engine::GameObject* seatObj = Panel("Seat", canvas, {0.5f, 0.5f}, {300, 300}, {80, 100});
    seatObj->SetActive(false);
    auto* seat = seatObj->AddComponent<CaddieShackCaddies>();
    // Set while the object is inactive, so the figure never gets a frame in which it would walk or
    // be placed afresh.
    seat->shouldAnimated = false;
    seatObj->SetActive(true);
    StepFrames(30, 0.1f);
    EXPECT_EQ(dynamic_cast<engine::RectTransform*>(seatObj->transform())->anchoredPosition(), (engine::Vector2{300, 300}));
}

// A tap needs press and release on the same figure, which a walking one could slip away from. Both
// ways of holding it still are covered: a hovering mouse and a pressed finger.
TEST_F(ClubhouseWidgets, APenFigureStandsWhileThePointerIsOnItSoATapLands) {
    engine::GameObject* pen = Panel("Pen", canvas, {0.5f, 0.5f}, {0, 0}, {800, 600});
    engine::GameObject* go = Panel("Walker", pen, {0.5f, 0.5f}, {0, 0}, {80, 100});
    go->SetActive(false);
    Fill(go, {1, 1, 1, 1});
    auto* figure = go->AddComponent<CaddieShackCaddies>();
    figure->entityButton = go->AddComponent<engine::Button>();
    int taps = 0;
    figure->Init(&caddie, [&](CaddieShackCaddies*, CaddieObject*) { ++taps; });
    go->SetActive(true);
    auto* rect = dynamic_cast<engine::RectTransform*>(go->transform());
    UiDriver ui(world());
    // Parks the pointer in a corner, away from the figure, so that the walk starts unhindered.
    ui.MoveTo({5, 5});
    StepFrames(10, 0.05f);

    // Hovering mouse: the figure stops under it, and walks on once the pointer leaves.
    ui.MoveTo(UiDriver::ScreenCentre(go));
    const engine::Vector2 held = rect->anchoredPosition();
    StepFrames(40, 0.05f);
    EXPECT_EQ(rect->anchoredPosition(), held) << "a hovered figure keeps still";
    // A leg aimed past the pen's edge ends where it stands, so a figure is given a few legs to move.
    auto walksOnFrom = [&](engine::Vector2 from) {
        // Gives up after 400 frames of 0.05, or 20 seconds of game time, and succeeds at the first
        // frame that moves the figure.
        for (int frame = 0; frame < 400; ++frame) {
            Step(0.05f);
            if (rect->anchoredPosition() != from) return true;
        }
        return false;
    };
    ui.MoveTo({5, 5});
    EXPECT_TRUE(walksOnFrom(held)) << "it walks on once the pointer leaves";

    // A finger (no hover): the figure stays put for as long as it is pressed, and the tap counts.
    engine::InputFeed::SetMousePresent(false);
    const engine::Vector2 at = UiDriver::ScreenCentre(go);
    engine::InputFeed::TouchDown(1, at);
    Step(0.05f);
    // Read after the frame that delivers the touch, since the figure may still have moved up to
    // then.
    const engine::Vector2 pressed = rect->anchoredPosition();
    StepFrames(40, 0.05f);
    EXPECT_EQ(rect->anchoredPosition(), pressed) << "a pressed figure keeps still";
    engine::InputFeed::TouchUp(1, at);
    Step(0.05f);
    EXPECT_EQ(taps, 1);
    EXPECT_TRUE(walksOnFrom(pressed)) << "it walks on once the finger lifts";
    // The mouse setting is shared by the process. The checks above are all EXPECT, so this line is
    // reached even when one of them fails.
    engine::InputFeed::SetMousePresent(true);
}

// Init is called twice on one figure, as when it is handed to another caddie. Were the second call
// to add a listener instead of replacing the first, a single tap would record two entries.
TEST_F(ClubhouseWidgets, AReassignedFigureTellsOnlyItsNewCaddie) {
    engine::GameObject* go = Panel("Figure", canvas, {0.5f, 0.5f}, {0, 0}, {100, 140});
    auto* figure = go->AddComponent<CaddieShackCaddies>();
    figure->shouldAnimated = false;
    Fill(go, {1, 1, 1, 1});
    figure->entityButton = go->AddComponent<engine::Button>();
    CaddieObject other;
    std::vector<std::pair<CaddieShackCaddies*, CaddieObject*>> taps;
    figure->Init(&other, [&](CaddieShackCaddies* f, CaddieObject* c) { taps.emplace_back(f, c); });
    figure->Init(&caddie, [&](CaddieShackCaddies* f, CaddieObject* c) { taps.emplace_back(f, c); });
    UiDriver ui(world());
    ASSERT_TRUE(ui.Click(go));
    ASSERT_EQ(taps.size(), 1u);
    EXPECT_EQ(taps[0].first, figure);
    EXPECT_EQ(taps[0].second, &caddie);
}

}  // namespace
