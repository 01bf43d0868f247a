/*
 * Builds the ability bar by hand over a real snapping list and checks what it shows as abilities
 * are equipped, counted down, used and scrolled through. InitUI hands the abilities to the bar,
 * the update calls bring in counts and usability, and LookAt moves the list and tells the bar that
 * scrolling stopped. Entries, lamps and abilities are matched by index, so the three sets have to
 * be filled in the same order. Name and count texts follow the selected entry, while lamps follow
 * each ability's own ready flag.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/ui/Canvas.h"
#include "engine/ui/ScrollRect.h"
#include "game/core/EventManager.h"
#include "game/core/GameColors.h"
#include "game/golf/abilities/BallAbilityManager.h"
#include "tests/support/EngineTest.h"

using namespace game;

namespace {

constexpr float ITEM_STEP = 200.0f;

// The cast is unchecked, so it holds just for objects created with a RectTransform, as MakeRect
// does.
engine::RectTransform* RectOf(engine::GameObject* go) { return static_cast<engine::RectTransform*>(go->transform()); }

engine::GameObject* MakeRect(const std::string& name, engine::GameObject* parent, engine::Vector2 pos = {}) {
    engine::GameObject* go = engine::GameObject::CreateWith<engine::RectTransform>(name, parent);
    RectOf(go)->SetAnchoredPosition(pos);
    return go;
}

/// The bar over a snapping list of three entries, ITEM_STEP apart.
class BallAbilityBar : public testing_support::EngineTest {
protected:
    BallAbilityManager* bar = nullptr;
    ScrollSnap* snap = nullptr;
    std::vector<std::shared_ptr<BallAbility>> abilities;

    void SetUp() override {
        EngineTest::SetUp();
        engine::GameObject::Create("Bus")->AddComponent<EventManager>();
        engine::GameObject* canvas = MakeRect("Canvas", nullptr);
        canvas->AddComponent<engine::Canvas>();
        engine::GameObject* barObj = MakeRect("Bar", canvas);
        bar = barObj->AddComponent<BallAbilityManager>();
        engine::GameObject* view = MakeRect("View", barObj);
        // The content has to stay where LookAt puts it, for example at -400 for entry 2, so its
        // movement is not limited.
        view->AddComponent<engine::ScrollRect>()->movementType = engine::ScrollRect::MovementType::Unrestricted;
        engine::GameObject* content = MakeRect("Content", view);
        view->GetComponent<engine::ScrollRect>()->content = RectOf(content);
        engine::GameObject* centre = MakeRect("Centre", view);
        engine::GameObject* holder = engine::GameObject::Create("Snap");
        // The holder is inactive while the list's references and settings are filled in, so it
        // does not start up half configured. Init and the entries follow once it is active.
        holder->SetActive(false);
        snap = holder->AddComponent<ScrollSnap>();
        snap->scrollPnl = RectOf(content);
        snap->centerPivot = RectOf(centre);
        snap->centerOnImage = true;
        snap->hasNoPadding = true;
        snap->baseCount = 0;  // three entries are enough to snap between
        holder->SetActive(true);
        Step();
        snap->Init();
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* entry = MakeRect("Entry" + std::to_string(i), content, {i * ITEM_STEP, 0});
            auto* e = entry->AddComponent<BallAbilityUIHolder>();
            e->BallAbilityReferenceImage = MakeRect("Icon", entry)->AddComponent<engine::Image>();
            e->VisualDisableAbilityUI = MakeRect("Overlay", entry);
            e->BallAbilityButtonUI = entry->AddComponent<engine::Button>();
            // Entries start inactive and InitUI is left to show those in use.
            entry->SetActive(false);
            snap->AddNewButton(entry);
            bar->BallAbilityUI.emplace_back(e);
            bar->BallAbilityStates.emplace_back(MakeRect("Lamp" + std::to_string(i), barObj, {i * 50.0f, -100})->AddComponent<engine::Image>());
        }
        bar->sp = snap;
        bar->BallAbilityName = MakeRect("Name", barObj)->AddComponent<engine::Text>();
        bar->BallAbilityShotCount = MakeRect("Count", barObj)->AddComponent<engine::Text>();
        bar->LookedAtBallAbility = RectOf(MakeRect("Marker", barObj));
        // The bar starts hidden, so the tests can tell whether InitUI shows it or leaves it alone.
        barObj->SetActive(false);
        for (int i = 0; i < 3; ++i) {
            auto a = std::make_shared<BallAbility>();
            a->abilityName = "Ability " + std::to_string(i);
            // Ability 1 counts holes, abilities 0 and 2 count shots. The count tests need both
            // kinds.
            a->useShots = i != 1;
            abilities.push_back(a);
        }
    }

    void LookAt(int entry) {
        // Moving the content by -entry * 200 brings that entry to the centre: entry 2 sits at 400,
        // and 400 - 400 = 0. The list gets a frame to follow before the bar is told, by hand, that
        // scrolling stopped.
        snap->scrollPnl->SetAnchoredPosition({-entry * ITEM_STEP, 0});
        Step();
        bar->StoppedScrolling();
    }
};

TEST_F(BallAbilityBar, WithNothingEquippedTheBarStaysHidden) {
    bar->InitUI({});
    EXPECT_EQ(bar->numberOfCaddies, 0);
    EXPECT_FALSE(bar->gameObject()->activeSelf());
}

TEST_F(BallAbilityBar, SelectedEntryShowsItsNameCountAndLamp) {
    // The ready flag is set before InitUI, which colours the lamps from it.
    abilities[0]->ready = true;
    bar->InitUI(abilities);
    EXPECT_TRUE(bar->gameObject()->activeSelf());
    EXPECT_EQ(bar->BallAbilityName->text(), "Ability 0");
    EXPECT_EQ(bar->BallAbilityStates[0]->color(), GameColors::GAIN_CURRENCY);
    EXPECT_EQ(bar->BallAbilityStates[1]->color(), GameColors::LOSE_CURRENCY);
    EXPECT_TRUE(bar->BallAbilityUI[0]->BallAbilityButtonUI->interactable());

    // The 9s are meant for entries that use the other kind of count and must not show up. Entry 1
    // takes 3 holes, entry 0 takes 0 shots and so reads as ready, entry 2 takes 2 shots.
    bar->UpdateHoleAbilityCounts({9, 3, 9});
    bar->UpdateShotAbilityCounts({0, 9, 2});
    EXPECT_EQ(bar->BallAbilityShotCount->text(), "Ability Ready!");
    // The first argument tells, by entry, which abilities can be used; the second tells whether
    // one was already used on this hole.
    bar->UpdateAbilityCooldowns({true, false, true}, false);
    EXPECT_FALSE(bar->BallAbilityUI[2]->BallAbilityButtonUI->interactable()) << "usable, but only the selected entry takes touches";
    LookAt(1);
    EXPECT_EQ(bar->buttonIndex, 1);
    EXPECT_EQ(bar->BallAbilityName->text(), "Ability 1");
    EXPECT_EQ(bar->BallAbilityShotCount->text(), "3 holes left") << "a hole count only reaches hole-counted entries";
    EXPECT_FALSE(bar->BallAbilityUI[0]->BallAbilityButtonUI->interactable());
    EXPECT_TRUE(bar->BallAbilityUI[1]->VisualDisableAbilityUI->activeSelf());
    LookAt(2);
    EXPECT_EQ(bar->BallAbilityShotCount->text(), "2 shots left");
    EXPECT_TRUE(bar->BallAbilityUI[2]->BallAbilityButtonUI->interactable());
    LookAt(2);
    EXPECT_EQ(bar->buttonIndex, 2) << "moving back onto the selected entry changes nothing";
}

TEST_F(BallAbilityBar, OnlyTheEquippedEntriesShowALamp) {
    // Three lamps exist but one ability is equipped, so the two spare lamps have to be hidden.
    bar->InitUI({abilities[0]});
    EXPECT_TRUE(bar->BallAbilityStates[0]->gameObject()->activeSelf());
    EXPECT_FALSE(bar->BallAbilityStates[1]->gameObject()->activeSelf());
    EXPECT_FALSE(bar->BallAbilityStates[2]->gameObject()->activeSelf());
}

TEST_F(BallAbilityBar, AfterAUseEveryEntryStaysBlockedWhileScrolling) {
    abilities[0]->ready = true;
    abilities[2]->ready = true;
    bar->InitUI(abilities);
    // With the second argument true the per-hole text replaces the counts, whichever entry is
    // selected.
    bar->UpdateAbilityCooldowns({false, false, false}, true);
    EXPECT_EQ(bar->BallAbilityShotCount->text(), "1 Ability per Hole");
    // Entry 2 appears twice to cover stopping on the entry already selected, which must not
    // unblock it either.
    for (int entry : {2, 2, 0}) {
        LookAt(entry);
        EXPECT_EQ(bar->BallAbilityShotCount->text(), "1 Ability per Hole");
        for (auto& e : bar->BallAbilityUI) EXPECT_FALSE(e->BallAbilityButtonUI->interactable());
    }
    EXPECT_EQ(bar->BallAbilityStates[2]->color(), GameColors::GAIN_CURRENCY) << "lamps follow the ready flags";
}

}  // namespace
