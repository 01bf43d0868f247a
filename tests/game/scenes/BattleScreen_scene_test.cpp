// The battle screen played through the event system as a player would: a tap on a member, on an
// ability and on an enemy, and what the screen then says.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Application.h"
#include "game/ui/ItemPicture.h"
#include "game/battle/ui/AbilityUIManager.h"
#include "game/battle/ui/BattleMoveLine.h"
#include "game/battle/ui/BattleEntityLook.h"
#include "game/battle/ui/BattleSlotLook.h"
#include "game/character/FriendlySpriteLayering.h"
#include "game/battle/ui/BattleTurnBanner.h"
#include "game/battle/ui/PotionBattleManager.h"
#include "game/items/ItemReferenceManager.h"
#include "game/scenes/PotionPanelBuilder.h"
#include "game/settings/SettingsManager.h"
#include "tests/game/scenes/BattleScreenSides.h"
#include "tests/support/UiDriver.h"

namespace {

using namespace game;

// Plays whole fights on the battle screen through simulated taps, holds and drags, then checks
// both what the battle manager holds and what the player would read. A test makes its abilities,
// has the shared sides build the fight while its half is still inactive, makes late changes, and
// only then activates the half and steps the world. From there input goes through the UI driver,
// and time is stepped wherever a strike, a glide or an automatic turn has to play out before the
// result is read. Build gives Hero 120 health, 20 attack and 30 mana and an ordinary foe 100
// health, and the expected numbers follow from these.
class BattleScreen : public testing_support::EngineTest {
protected:
    // A new fixture is made for each test, so abilities, assets and the built screen are not
    // carried from one test to the next.
    battle_screen_test::Sides sides;

    // The base set-up runs first. The screen size and the tap setting must be in place before a
    // test builds its battle, since positions are measured on that screen.
    void SetUp() override {
        EngineTest::SetUp();
        engine::Application::SetScreen(540, 960, 60);
        SettingsManager::Instance()->singleClickAbilities = true;
    }
    // The object that takes an entity's taps is its button, which is not necessarily the slot
    // object that holds the name and bars.
    engine::GameObject* Body(Entity* e) const { return e->GetEntityButton()->gameObject(); }
    // Index i follows the order of the moves given to Build: in a fight built with Jab and Smash,
    // 0 is Jab and 1 is Smash.
    engine::GameObject* AbilityButton(int i) const { return sides.parts.bar->AbilityHolders[static_cast<size_t>(i)]->gameObject(); }
    std::string Banner() const { return sides.parts.banner->TurnText->GetParsedText(); }
};

// Follows one complete move: pick a member, pick an ability, pick a target, and see the turn count
// drop. The banner is read at each stage because its wording changes with what the battle waits
// for.
TEST_F(BattleScreen, TapsOnAMemberAnAbilityAndAnEnemyPlayTheMove) {
    NormalAbility* jab = sides.Ability("Jab", EffectType::SELECTED);
    // The cost of 50 is above Hero's 30 mana, so this button must show as disabled while Jab,
    // which costs nothing, stays usable.
    NormalAbility* smash = sides.Ability("Smash", EffectType::FIRST, 50);
    static_cast<PlayerAbility*>(jab)->AbilitySprite = "ability_punch";
    static_cast<PlayerAbility*>(smash)->AbilitySprite = "ability_smash";
    sides.Build(2, 2, {jab, smash});
    sides.half->SetActive(true);
    testing_support::UiDriver ui(world());
    Step();
    EXPECT_EQ(Banner(), "Your turn: pick a member (2 moves left)");
    // Passes if either the click is refused or no entity becomes active from it; only a click that
    // lands and also activates something fails.
    EXPECT_FALSE(ui.Click(Body(sides.parts.enemies[0])) && sides.bm->activeEntity) << "enemies take no taps before a target is asked";

    ASSERT_TRUE(ui.Click(Body(sides.parts.party[0])));
    EXPECT_EQ(sides.bm->activeEntity, sides.parts.party[0]);
    ASSERT_TRUE(sides.bm->BouncingArrowTransform);
    EXPECT_EQ(sides.bm->BouncingArrowTransform->gameObject()->GetComponent<engine::Image>()->sprite(), ItemPictures::ForMark(PictureMark::POINTER))
        << "the arrow over the acting member is a painted one";
    EXPECT_EQ(Banner(), "Hero: choose an ability");
    ASSERT_TRUE(ui.Reaches(AbilityButton(1)));
    EXPECT_TRUE(sides.parts.bar->AbilityHolders[1]->disableImage->activeSelf()) << "Smash costs more mana than Hero has";
    EXPECT_EQ(ui.TextOf(sides.parts.bar->AbilityHolders[1]->AbilityManaCost->gameObject()), "50");
    for (const auto* a : {jab, smash}) {
        const auto& sprite = static_cast<const PlayerAbility*>(a)->AbilitySprite;
        SCOPED_TRACE(sprite);
        // Checked before the sprites are compared, because two equal answers for an unknown name
        // would also match.
        ASSERT_TRUE(ItemPictures::Knows(sprite));
        const engine::Image* icon = sides.parts.bar->AbilityHolders[a == jab ? 0 : 1]->AbilityImage.get();
        EXPECT_EQ(icon->sprite(), ItemPictures::For({sprite, engine::Color::white(), ""}, PictureSlot::WEAPON_ABILITY));
        EXPECT_EQ(icon->color(), engine::Color::white()) << "each button wears its own ability's picture, untinted";
    }

    // The button is tapped twice in a row before the target prompt is checked. As Jab is aimed at
    // a SELECTED target, the battle then waits for an enemy instead of striking at once.
    ASSERT_TRUE(ui.Click(AbilityButton(0)));
    ASSERT_TRUE(ui.Click(AbilityButton(0)));
    ASSERT_TRUE(sides.bm->isSelectingAbility);
    EXPECT_EQ(sides.parts.bar->SelectEntityText->GetParsedText(), "Select an enemy to attack");
    EXPECT_EQ(Banner(), "Hero: choose a target");

    ASSERT_TRUE(ui.Click(Body(sides.parts.enemies[1])));
    // Lets the strike play out before health, log and banner are read.
    world().StepSeconds(1.5f);
    // Jab's bounds are both 1.0 and Hero's attack is 20, so it deals exactly 20: 100 - 20 = 80.
    EXPECT_EQ(sides.parts.enemies[1]->GetCurrentHealth(), 80);
    EXPECT_FALSE(sides.parts.bar->SelectEntityText->gameObject()->activeSelf());
    // The log's first line names the move and its last line the outcome. The target is Bat because
    // slot 1 takes the second foe name in Build.
    EXPECT_EQ(sides.parts.moves->Lines().front(), "Hero used Jab on Bat");
    EXPECT_EQ(sides.parts.moves->Lines().back(), "Bat took 20 damage");
    EXPECT_EQ(Banner(), "Your turn: pick a member (1 move left)");
    EXPECT_FALSE(ui.Click(Body(sides.parts.party[0])) && sides.bm->activeEntity) << "a member that acted takes no taps";
}

TEST_F(BattleScreen, TheLastMovesReadClearOfEveryEnemysNameBarsAndFigure) {
    // Build stores the four members' assets first and the foes' after them, so indexes 4 to 7
    // below are the enemies. They are renamed while the half is still inactive.
    sides.Build(4, 4, {sides.Ability("Jab", EffectType::FIRST)});
    // Names as long as the courses' own, which wrap under the feet.
    for (size_t i = 4; i < 8; ++i) sides.assets[i]->EntityName = "Rolling Greens Deep Champion";
    sides.half->SetActive(true);
    Step();
    // Sends long lines so that the log is measured with text that needs a lot of room.
    for (int i = 0; i < 4; ++i)
        sides.parts.moves->DirectlySendLog("Rolling Greens Deep Champion used Rain of Arrows on Hero, Ada, Bo and Cy");
    // The text just sent needs another step to be laid out; without it the boxes below would not
    // reflect the new lines.
    Step();
    const battle_screen_test::Drawn moves = battle_screen_test::DrawnUnder(sides.parts.moves->gameObject());
    ASSERT_FALSE(moves.empty());
    const engine::Rect screen = static_cast<engine::RectTransform*>(sides.parts.canvas->transform())->worldRect();
    // The far corner is pulled in by one unit, so a box that ends exactly on the screen's edge
    // still counts as inside.
    EXPECT_TRUE(screen.Contains(moves.box.min()) && screen.Contains(moves.box.max() - engine::Vector2{1, 1})) << "on screen";
    EXPECT_FALSE(moves.box.Overlaps(battle_screen_test::DrawnUnder(sides.parts.banner->gameObject()).box)) << "under the banner";
    for (Enemy* e : sides.parts.enemies) {
        const battle_screen_test::Drawn slot = battle_screen_test::DrawnUnder(e->gameObject());
        // A slot that draws nothing would leave its box at the default, and the overlap check
        // would then prove nothing.
        ASSERT_FALSE(slot.empty());
        EXPECT_FALSE(moves.box.Overlaps(slot.box)) << e->gameObject()->name() << ": its name, bars or figure is covered";
    }
    for (Friendly* f : sides.parts.party) EXPECT_FALSE(moves.box.Overlaps(battle_screen_test::DrawnUnder(f->gameObject()).box));
}

// Tells the plate behind a member apart from the figure on it, and follows the figure's opacity
// through three states: waiting, acted and fallen.
TEST_F(BattleScreen, OnlyAMembersFigureIsDrawnOnItsSlotDimmedOnceItCannotBeTapped) {
    sides.Build(2, 1, {sides.Ability("Jab", EffectType::FIRST)});
    sides.half->SetActive(true);
    testing_support::UiDriver ui(world());
    world().StepSeconds(0.6f);
    auto plate = [](Friendly* f) { return f->gameObject()->GetComponent<BattleSlotLook>()->Body.get(); };
    // Takes the highest alpha of the items drawn under the figure's body, so one opaque part is
    // enough to give 1. It returns 0 when nothing is drawn.
    auto drawnAlpha = [](Friendly* f) {
        float alpha = 0.0f;
        for (const engine::UIDrawItem& item : battle_screen_test::DrawnUnder(dynamic_cast<BattleEntityLook*>(f->look)->body->gameObject()).items)
            alpha = std::max(alpha, item.color.a);
        return alpha;
    };
    // Matches the plate's own graphic, because DrawnUnder also returns what is drawn by the
    // plate's children and those would give a false yes.
    auto plateDrawn = [&plate](Friendly* f) {
        for (const engine::UIDrawItem& item : battle_screen_test::DrawnUnder(plate(f)->gameObject()).items)
            if (item.graphic == plate(f)) return true;
        return false;
    };
    Friendly* hero = sides.parts.party[0];
    Friendly* ada = sides.parts.party[1];
    EXPECT_FALSE(plateDrawn(hero)) << "no stage behind the drawn body";
    EXPECT_FLOAT_EQ(drawnAlpha(hero), 1.0f);

    ASSERT_TRUE(ui.Click(Body(hero)));
    ASSERT_TRUE(ui.Click(AbilityButton(0)));
    ASSERT_TRUE(ui.Click(AbilityButton(0)));
    world().StepSeconds(1.5f);
    // Confirms that the move was really spent, so that the dimming below can be put down to it.
    ASSERT_TRUE(hero->IsAbilityUsed());
    EXPECT_NEAR(drawnAlpha(hero), 0.375f, 0.01f) << "it has acted";
    EXPECT_FLOAT_EQ(drawnAlpha(ada), 1.0f) << "still to act";

    // With one point of health left, the 50 damage fells her. The foe has lost only 20 of its 100
    // health by then, so the fight is not won.
    ada->mCurrentHealth = 1;
    ada->TakeDamage(50, false);
    world().StepSeconds(1.0f);
    EXPECT_FALSE(plateDrawn(ada)) << "nor behind a fallen one";
    EXPECT_NEAR(drawnAlpha(ada), 0.375f, 0.01f);
}

// Compares rectangles in world space, since the lamp, the head and the name may sit under
// different parents.
TEST_F(BattleScreen, AWaitingMembersReadyLampSitsOverItsOwnHead) {
    sides.Build(2, 1, {sides.Ability("Jab", EffectType::FIRST)});
    sides.half->SetActive(true);
    world().StepSeconds(0.6f);
    for (Friendly* f : sides.parts.party) {
        // Only two members were built, so party slots without an entity are passed over.
        if (!f->GetEntityObject()) continue;
        const BattleSlotLook* plate = f->gameObject()->GetComponent<BattleSlotLook>();
        ASSERT_TRUE(plate->ReadyLamp && plate->ReadyLamp->activeInHierarchy()) << "the member waits for a command";
        const engine::Rect lamp = static_cast<engine::RectTransform*>(plate->ReadyLamp->transform())->worldRect();
        const engine::Rect head =
            static_cast<engine::RectTransform*>(dynamic_cast<BattleEntityLook*>(f->look)->body->HeadImage->transform())->worldRect();
        const engine::Rect name = static_cast<engine::RectTransform*>(plate->NameText->transform())->worldRect();
        // Within half the lamp's width, the vertical line through the head's centre still crosses
        // the lamp.
        EXPECT_NEAR(lamp.center().x, head.center().x, lamp.width * 0.5f) << "centred on the figure, not off to its side";
        // The product is negative only when lamp and name lie on opposite sides of the head,
        // whichever way y grows. With the lamp at +30 and the name at -80 it is -2400; both on one
        // side would make it positive.
        EXPECT_LT((lamp.center().y - head.center().y) * (name.center().y - head.center().y), 0.0f) << "over the head, away from the feet";
        // Two boxes stacked edge to edge have centres half their summed heights apart, so this
        // limit leaves a gap of at most that same half. For a head of 40 and a lamp of 10, they
        // touch at 25 and the limit is 50.
        EXPECT_LT(std::fabs(lamp.center().y - head.center().y), head.height + lamp.height) << "close over the head";
    }
}

// Covers switching automatic mode off during the AI's turn, then a switch-on that has to be held
// back.
TEST_F(BattleScreen, AutoTakesTheTapThatSwitchesItOffWhileTheAIPlaysTheParty) {
    sides.Build(2, 2, {sides.Ability("Jab", EffectType::FIRST)});
    sides.half->SetActive(true);
    testing_support::UiDriver ui(world());
    Step();
    engine::GameObject* toggle = ui.FindButtonWithText("Auto");
    ASSERT_NE(toggle, nullptr);
    ASSERT_TRUE(ui.Click(toggle));
    ASSERT_TRUE(sides.bm->GetIsAutoMode());
    // Gives the AI time to take over the turn, so the next tap arrives while it is playing.
    world().StepSeconds(0.3f);
    ASSERT_EQ(sides.bm->GetTurnOwner(), BattleTurnOwner::PARTY_AUTO) << "the AI plays the party's turn";
    EXPECT_TRUE(ui.Reaches(toggle) && testing_support::UiDriver::IsInteractable(toggle)) << "Auto is not greyed or covered while it plays";
    ASSERT_TRUE(ui.Click(toggle));
    // Long enough for a strike under way to finish, as the switch may wait for it. The second half
    // of the test needs the turn back in the player's hands.
    world().StepSeconds(3.0f);
    EXPECT_FALSE(sides.bm->GetIsAutoMode()) << "switched off, at once or when the strike under way ends";

    // A lord's stage change holding the party's turn ends before the AI may take it.
    ASSERT_EQ(sides.bm->GetTurnOwner(), BattleTurnOwner::PARTY_COMMAND);
    // Set by hand to stand for a stage change in progress, without needing a boss in the fight.
    sides.bm->bossUsingExitAbility = true;
    ASSERT_TRUE(ui.Click(toggle));
    Step();
    EXPECT_FALSE(sides.bm->GetIsAutoMode()) << "the switch waits";
    // No second tap follows: the earlier one must have been remembered, and it takes effect on the
    // next step after the flag drops.
    sides.bm->bossUsingExitAbility = false;
    Step();
    EXPECT_TRUE(sides.bm->GetIsAutoMode()) << "and happens once the stage change is over";
}

TEST_F(BattleScreen, AHoldShowsTheDescriptionAndTheCancelButtonDropsTheSelection) {
    NormalAbility* jab = sides.Ability("Jab", EffectType::FIRST);
    jab->AbilityDescription = "Strikes the first enemy.";
    sides.Build(1, 1, {jab});
    sides.half->SetActive(true);
    testing_support::UiDriver ui(world());
    Step();
    ASSERT_TRUE(ui.Click(Body(sides.parts.party[0])));
    // Pressed without a release, so that it counts as a hold and not as the tap that Click would
    // make.
    ui.Press(testing_support::UiDriver::ScreenCentre(AbilityButton(0)));
    world().StepSeconds(0.6f);
    auto* description = sides.parts.bar->adh.get();
    ASSERT_NE(description, nullptr);
    ASSERT_TRUE(description->gameObject()->activeInHierarchy()) << "a hold shows the description";
    EXPECT_EQ(description->AbilityName->GetParsedText(), "Jab");
    // Both ends are the same because the ability's two bounds are 1.0: 1.0 x 20 attack gives 20
    // for each.
    EXPECT_EQ(description->AbilityDamageRange->GetParsedText(), "20-20");
    ui.Release();
    EXPECT_FALSE(description->gameObject()->activeInHierarchy()) << "and its release hides it";
    // Letting go after a hold must not also count as choosing the ability.
    EXPECT_FALSE(sides.parts.party[0]->GetIsAttacking());

    ASSERT_TRUE(ui.Click(ui.FindButtonWithText("Cancel")));
    // Cancelling spends no move: the member is deselected, the bar closes and the banner still
    // counts one move left.
    EXPECT_EQ(sides.bm->activeEntity, nullptr);
    EXPECT_FALSE(AbilityButton(0)->activeSelf());
    EXPECT_EQ(Banner(), "Your turn: pick a member (1 move left)");
}

TEST_F(BattleScreen, AVictoryOffersTheWayBackToGolf) {
    NormalAbility* jab = sides.Ability("Jab", EffectType::FIRST);
    sides.Build(1, 1, {jab});
    // Replaces the line-up from Build before activation. Gnat has 10 health and Jab deals 20, so a
    // single blow wins the fight.
    sides.bm->enemyLineUp = {sides.Asset("Gnat", {10, 1, 0, 0})};
    sides.half->SetActive(true);
    testing_support::UiDriver ui(world());
    Step();
    ASSERT_TRUE(ui.Click(Body(sides.parts.party[0])));
    ASSERT_TRUE(ui.Click(AbilityButton(0)));
    ASSERT_TRUE(ui.Click(AbilityButton(0)));
    world().StepSeconds(1.5f);
    // The banner's text is still set to the result although its object is hidden, so the wording
    // and the visibility are checked separately.
    EXPECT_EQ(Banner(), "Victory!");
    EXPECT_FALSE(sides.parts.banner->TurnText->gameObject()->activeInHierarchy()) << "the earnings screen says it";
    EXPECT_TRUE(ui.Click(ui.FindButtonWithText("Continue")));
    EXPECT_TRUE(sides.bm->isGoingBackToGolfing);
}

// Goes through the panel's life in order: open, drink, refused second drink, close, reopen, and
// closing through automatic mode.
TEST_F(BattleScreen, ThePotionPanelLetsEachMemberDrinkOnceAndAutomaticModeClosesIt) {
    NormalAbility* jab = sides.Ability("Jab", EffectType::FIRST);
    sides.Build(2, 1, {jab});
    Consumable tonic;
    tonic.ItemName = "Tonic";
    tonic.ItemDesc = "Restores half of your health.";
    tonic.consumableType = ConsumableType::HEALTH;
    tonic.PotionEffectiveness = 0.5f;
    tonic.isPotion = true;
    // The shared manager keeps a pointer to this local object, which is why the list is cleared
    // before the test returns.
    ItemReferenceManager::Instance()->AllGameConsumables = {&tonic};
    auto* potions = engine::GameObject::Create("Potion Manager", sides.half)->AddComponent<PotionBattleManager>();
    potions->battleManagerRef = sides.bm;
    // One stack: entry 0 of the consumables list, with three potions in it.
    potions->Potions = {{0, 3}};
    potion_panel::Build(sides.parts.canvas, potions, sides.bm);
    sides.half->SetActive(true);
    testing_support::UiDriver ui(world());
    Step();
    Friendly* hero = sides.parts.party[0];
    Friendly* ada = sides.parts.party[1];
    // Hero's maximum is 120, so a tonic of 0.5 restores 60 and brings 40 up to 100.
    hero->mCurrentHealth = 40;

    ASSERT_TRUE(ui.Click(ui.FindButtonWithText("Potions")));
    ASSERT_TRUE(potions->IsOpen());
    EXPECT_EQ(potions->PotionDescriptionText->GetParsedText(), "Restores half of your health.");
    EXPECT_TRUE(potions->PotionUIList[0]->gameObject()->activeSelf());
    EXPECT_FALSE(potions->PotionUIList[1]->gameObject()->activeSelf()) << "no slot without a stack";
    // The open panel's catcher takes the taps on the screen behind it and routes them.
    EXPECT_TRUE(ui.Reaches(potions->TapCatcher.get()));
    // Taps the screen point rather than clicking the member's button, because the catcher lies on
    // top there and has to pass the tap on.
    ui.Tap(testing_support::UiDriver::ScreenCentre(Body(hero)));
    ASSERT_TRUE(potions->UsePotionUI->activeSelf()) << "a tap on a member who may drink asks first";
    ASSERT_TRUE(ui.Click(ui.FindButtonWithText("Drink")));
    EXPECT_EQ(hero->GetCurrentHealth(), 100);
    EXPECT_EQ(potions->Potions[0].numberOfPotion, 2);
    EXPECT_TRUE(potions->IsOpen()) << "the panel stays open for the next drink";
    EXPECT_FALSE(hero->GetEntityButton()->IsInteractable()) << "a member who drank takes no potion taps";
    EXPECT_TRUE(ada->GetEntityButton()->IsInteractable());
    ui.Tap(testing_support::UiDriver::ScreenCentre(Body(hero)));
    EXPECT_FALSE(potions->UsePotionUI->activeSelf()) << "no second drink this run";
    // Still below the maximum of 120, so a second drink would have shown as a higher number.
    EXPECT_EQ(hero->GetCurrentHealth(), 100);

    ASSERT_TRUE(ui.Click(ui.FindButtonWithText("Potions")));
    EXPECT_FALSE(potions->IsOpen());
    // Hero has drunk but not yet acted, so drinking did not use up the move.
    EXPECT_TRUE(hero->GetEntityButton()->IsInteractable()) << "closed, the members that owe a move take taps again";
    ASSERT_TRUE(ui.Click(ui.FindButtonWithText("Potions")));
    ASSERT_TRUE(potions->IsOpen());
    ui.Tap(testing_support::UiDriver::ScreenCentre(ui.FindButtonWithText("Auto")));
    EXPECT_TRUE(sides.bm->GetIsAutoMode()) << "a tap on another button presses it";
    EXPECT_FALSE(potions->IsOpen()) << "automatic mode closes the panel";
    ItemReferenceManager::Instance()->AllGameConsumables.clear();
}

// Checks that the slot in the frame, the current index and the description stay in step after
// opening, a tap and a drag.
TEST_F(BattleScreen, ThePotionListSnapsToTheTappedOrDraggedSlotAndItsPotionIsTheOneDescribed) {
    NormalAbility* jab = sides.Ability("Jab", EffectType::FIRST);
    sides.Build(1, 1, {jab});
    // Sized once and not grown afterwards, so the pointers handed to the item manager stay valid
    // during the test.
    std::vector<Consumable> kinds(3);
    for (size_t i = 0; i < kinds.size(); ++i) {
        kinds[i].ItemName = "Tonic " + std::to_string(i);
        kinds[i].ItemDesc = "Tonic number " + std::to_string(i) + ".";
        kinds[i].consumableType = ConsumableType::HEALTH;
        kinds[i].PotionEffectiveness = 0.5f;
        kinds[i].isPotion = true;
    }
    ItemReferenceManager::Instance()->AllGameConsumables = {&kinds[0], &kinds[1], &kinds[2]};
    auto* potions = engine::GameObject::Create("Potion Manager", sides.half)->AddComponent<PotionBattleManager>();
    potions->battleManagerRef = sides.bm;
    potions->Potions = {{0, 1}, {1, 1}, {2, 1}};
    potion_panel::Build(sides.parts.canvas, potions, sides.bm);
    sides.half->SetActive(true);
    testing_support::UiDriver ui(world());
    Step();
    ASSERT_TRUE(ui.Click(ui.FindButtonWithText("Potions")));
    world().StepSeconds(0.3f);
    ASSERT_NE(potions->sp.get(), nullptr) << "the slots are a snapping list";
    engine::Transform* chosen = potions->sp->gameObject()->transform()->Find("Chosen");
    ASSERT_NE(chosen, nullptr);
    const engine::GameObject* frame = chosen->gameObject();
    // A slot counts as centred when its middle is less than two pixels from the middle of the
    // frame, which leaves room for rounding as the glide ends.
    auto centred = [&](int slot) {
        const engine::Vector2 at = testing_support::UiDriver::ScreenCentre(potions->PotionUIList[static_cast<size_t>(slot)]->gameObject());
        return engine::Vector2::Distance(at, testing_support::UiDriver::ScreenCentre(frame)) < 2.0f;
    };
    EXPECT_TRUE(centred(0)) << "the list opens on the first stack";
    EXPECT_EQ(potions->PotionDescriptionText->GetParsedText(), "Tonic number 0.");

    ASSERT_TRUE(ui.Click(potions->PotionUIList[2]->callbackButton->gameObject()));
    // The list glides instead of jumping, so its position is read only after it has had time to
    // settle.
    world().StepSeconds(0.3f);
    EXPECT_TRUE(centred(2)) << "a tapped slot glides into the frame";
    EXPECT_EQ(potions->currentPotionIndex, 2);
    EXPECT_EQ(potions->PotionDescriptionText->GetParsedText(), "Tonic number 2.");

    // Dragged one slot back, the list comes to rest on the middle stack.
    const engine::Vector2 from = testing_support::UiDriver::ScreenCentre(frame);
    // Both slots scroll together, so the distance between their centres is the same wherever the
    // list stands.
    const float slotStep = testing_support::UiDriver::ScreenCentre(potions->PotionUIList[1]->gameObject()).x -
                           testing_support::UiDriver::ScreenCentre(potions->PotionUIList[0]->gameObject()).x;
    // With slot 2 in the frame, slot 1 lies one step before it. Dragging by plus one step carries
    // it in: for a step of 90 it moves from -90 to 0 relative to the frame.
    ui.Drag(from, from + engine::Vector2{slotStep, 0.0f});
    world().StepSeconds(0.3f);
    EXPECT_TRUE(centred(1));
    EXPECT_EQ(potions->currentPotionIndex, 1);
    EXPECT_EQ(potions->PotionDescriptionText->GetParsedText(), "Tonic number 1.");
    // The list points into the local vector, so it is emptied before that vector is destroyed.
    ItemReferenceManager::Instance()->AllGameConsumables.clear();
}

}  // namespace
