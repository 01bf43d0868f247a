// The party's commands through the ability bar: choosing a member, previewing and performing
// abilities with either click setting, the target lists, targeted abilities and the markers.
#include <gtest/gtest.h>

#include <set>

#include "game/battle/BattleManager.h"
#include "game/battle/ui/AbilityUIManager.h"
#include "game/battle/ui/PreviewAbilityTargetsUIManager.h"
#include "game/settings/SettingsManager.h"
#include "tests/game/battle/BattleFixture.h"

using namespace game;
using battle_test::BattleFixture;
using battle_test::Strike;

namespace {

// Fixture for a whole battle hung under one root object. SetUp builds and wires the manager, bar,
// preview and slots while that root is inactive; a test must then call Begin, which fills the
// slots and activates the root. The party and enemies vectors are in slot order, so an index here
// is also a slot number.
class PartyCommands : public BattleFixture {
protected:
    engine::GameObject* half = nullptr;
    BattleManager* bm = nullptr;
    AbilityUIManager* bar = nullptr;
    PreviewAbilityTargetsUIManager* preview = nullptr;
    std::vector<Friendly*> party;
    std::vector<Enemy*> enemies;
    BattleWeapon weapon;
    BattleWeapon enemyWeapon;

    void SetUp() override {
        BattleFixture::SetUp();
        // The settings object is shared by the whole process, so the value is set afresh here; a
        // test that turns it off does not affect the next one in this fixture.
        SettingsManager::Instance()->singleClickAbilities = true;
        half = engine::GameObject::Create("Battle");
        // Kept inactive while components are added, so the battle cannot start before its manager
        // has the sides, bar and preview it works with.
        half->SetActive(false);
        bm = half->AddComponent<BattleManager>();
        bm->battleLog = &battleLog;
        bm->playerControlsParty = true;
        bar = testing_support::MakeObjectWith<AbilityUIManager>("Bar", half);
        for (int i = 0; i < 4; ++i) bar->AbilityHolders.emplace_back(testing_support::MakeObjectWith<AbilityUI>("Ability", bar->gameObject()));
        preview = testing_support::MakeObjectWith<PreviewAbilityTargetsUIManager>("Preview", half);
        bm->AbilityManager = bar;
        bm->previewAbilityUIManager = preview;
        bm->UnselectEntityButton = engine::GameObject::Create("Unselect", half);
        for (int i = 0; i < BattleManager::PARTY_SLOTS; ++i) {
            auto* go = engine::GameObject::Create("Party", half);
            // Slot 0 is the Player and the other slots are Caddies; the cast gives both branches
            // of the conditional a common type.
            Friendly* f = i == 0 ? static_cast<Friendly*>(go->AddComponent<Player>()) : go->AddComponent<Caddie>();
            Slot(f);
            party.push_back(f);
        }
        for (int i = 0; i < BattleManager::ENEMY_SLOTS; ++i) {
            auto* e = engine::GameObject::Create("Enemy", half)->AddComponent<Enemy>();
            Slot(e);
            enemies.push_back(e);
        }
        bm->SetSides(party, enemies);
    }
    void Slot(Entity* e) {
        e->textManager = &texts;
        e->mInteractingButton = e->gameObject()->AddComponent<engine::Button>();
        // Markers start hidden, otherwise Marked would report an entity before any preview had
        // run.
        for (auto& marker : e->HelperUIObjects) {
            marker = engine::GameObject::Create("Marker", e->gameObject());
            marker->SetActive(false);
        }
    }
    /// Four party members and `enemyCount` enemies, all with `abilities`; the fight begins.
    void Begin(const std::vector<NormalAbility*>& abilities, int enemyCount = 4) {
        // Begin can run twice in one test, so the weapon's abilities and, below, the line-up are
        // emptied first; without that the second round would see the first round's entries too.
        weapon.Abilities.clear();
        for (NormalAbility* a : abilities) weapon.Abilities.push_back({a, "", AdditiveWeights::NONE});
        for (int i = 0; i < 4; ++i) bm->PlayerPartySO[static_cast<size_t>(i)] = Asset("Member" + std::to_string(i), {100, 10, 50, 0});
        bm->SetUpPlayerParty(1);
        for (Friendly* f : party) f->SetWeapon(weapon);
        // Enemies get just the first ability, so the list passed in must not be empty.
        enemyWeapon.Abilities = {{abilities.front(), "", AdditiveWeights::NONE}};
        bm->enemyLineUp.clear();
        for (int i = 0; i < enemyCount; ++i) bm->enemyLineUp.push_back(Asset("Foe" + std::to_string(i), {100, 1, 0, 0}));
        for (Enemy* e : enemies) e->SetWeapon(enemyWeapon);
        // Activation comes last because it starts the fight, which needs the party, weapons and
        // line-up set above.
        half->SetActive(true);
    }
    NormalAbility* Ability(EffectType who, bool healing = false, int cost = 0) {
        auto* a = Keep(Strike("Move"));
        a->mWhoIsEffected = who;
        a->mTypeOfAbility = healing ? AbilityType::HEALING : AbilityType::DAMAGE;
        a->ManaCost = cost;
        // Init runs after the pattern, kind and cost are set, so that whatever it derives rests on
        // their final values.
        a->Init();
        return a;
    }
    // Either of the two markers counts, so the tests need not know which one a given preview
    // lights.
    static bool Marked(const Entity* e) { return e->HelperUIObjects[0]->activeSelf() || e->HelperUIObjects[1]->activeSelf(); }
    std::vector<Entity*> MarkedEnemies() const {
        std::vector<Entity*> out;
        for (Enemy* e : enemies)
            if (Marked(e)) out.push_back(e);
        return out;
    }
    AbilityUI* Button(int i) const { return bar->AbilityHolders[static_cast<size_t>(i)].get(); }
    // A frame passes between press and release, so the bar sees the button held as it would be in
    // play.
    void Tap(int i) {
        Button(i)->Press();
        Step();
        Button(i)->Release();
    }
};

TEST_F(PartyCommands, TargetListsFollowThePatternAndSkipTheDead) {
    NormalAbility* backTwo = Ability(EffectType::BACK_TWO);
    NormalAbility* selected = Ability(EffectType::SELECTED);
    NormalAbility* self = Ability(EffectType::SELF, true);
    NormalAbility* mend = Ability(EffectType::FIRST_TWO, true);
    Begin({backTwo}, 3);  // slot 3 stays empty, so dead
    bm->activeEntity = party[1];
    ASSERT_EQ(backTwo->AbilityStartingIndex, 3);
    ASSERT_EQ(backTwo->DirectionModifier, -1);
    // The walk starts at slot 3 and steps by -1. Slot 3 is dead and does not use up one of the two
    // places, so slots 2 and 1 are taken, in that order.
    EXPECT_EQ(bm->GenerateAttackList(*backTwo), (std::vector<Entity*>{enemies[2], enemies[1]}));
    // For a selected ability the list holds the possible targets, here the three living enemies,
    // and not a final choice.
    EXPECT_EQ(bm->GenerateAttackList(*selected), (std::vector<Entity*>{enemies[0], enemies[1], enemies[2]}));
    EXPECT_EQ(bm->GenerateAttackList(*self), std::vector<Entity*>{party[1]});
    party[0]->KillOfEnemyDiscretly();
    // With member 0 dead, the walk from the front passes over it and still finds two: members 1
    // and 2.
    EXPECT_EQ(bm->GenerateAttackList(*mend), (std::vector<Entity*>{party[1], party[2]})) << "heals walk the acting side";
}

TEST_F(PartyCommands, ARandomAbilityAskingForMoreThanAreShownHitsEveryShownOne) {
    Begin({Ability(EffectType::FIRST)}, 2);
    const std::vector<Entity*> picked = bm->FindRandomAliveEnemy(false, 3);
    // The pick order is random, so the comparison goes through a set. A set would hide a repeated
    // enemy, which is why the size is checked separately: three asked, two shown, two returned.
    EXPECT_EQ(std::set<Entity*>(picked.begin(), picked.end()), (std::set<Entity*>{enemies[0], enemies[1]}));
    EXPECT_EQ(picked.size(), 2u);
}

TEST_F(PartyCommands, ChoosingAMemberFillsTheBarAndMarksIt) {
    Begin({Ability(EffectType::FIRST), Ability(EffectType::ALL)});
    bm->SelectEntity(party[2]);
    EXPECT_EQ(bm->activeEntity, party[2]);
    // The bar has four holders but the weapon two abilities, so holders 0 and 1 show and holder 2
    // stays hidden.
    EXPECT_EQ(bar->activeAbilityCount, 2);
    EXPECT_TRUE(Button(1)->gameObject()->activeSelf());
    EXPECT_FALSE(Button(2)->gameObject()->activeSelf());
    EXPECT_TRUE(bm->UnselectEntityButton->activeSelf());
    // Later siblings draw over earlier ones, so being in front means having the last index, one
    // less than the child count.
    EXPECT_EQ(party[2]->transform()->GetSiblingIndex(), static_cast<int>(half->transform()->childCount()) - 1)
        << "the acting member is drawn in front";

    bm->UnsetActiveEntityUsingX();
    EXPECT_EQ(bm->activeEntity, nullptr);
    EXPECT_FALSE(Button(0)->gameObject()->activeSelf());
    EXPECT_FALSE(bm->UnselectEntityButton->activeSelf());
}

TEST_F(PartyCommands, WithSingleClickOnATapPreviewsAndASecondTapPerforms) {
    Begin({Ability(EffectType::FIRST), Ability(EffectType::FIRST_TWO), Ability(EffectType::SELECTED), Ability(EffectType::SELF, true)});
    bm->SelectEntity(party[0]);
    Tap(1);
    // FIRST_TWO covers slots 0 and 1. The first tap marks them without starting the attack.
    EXPECT_EQ(MarkedEnemies(), (std::vector<Entity*>{enemies[0], enemies[1]}));
    EXPECT_TRUE(preview->gameObject()->activeSelf());
    EXPECT_FALSE(party[0]->GetIsAttacking());

    // Tapping a different button moves the preview to that ability instead of performing the
    // earlier one, and the old markers must go out.
    Tap(2);
    EXPECT_TRUE(MarkedEnemies().empty()) << "a selected ability previews no markers";
    Tap(3);
    EXPECT_TRUE(Marked(party[0])) << "a self ability marks the acting member";
    EXPECT_TRUE(MarkedEnemies().empty());

    // The same button twice in a row is what performs the ability.
    Tap(3);
    EXPECT_TRUE(party[0]->GetIsAttacking());
    EXPECT_FALSE(Button(0)->gameObject()->activeSelf()) << "the bar closes once an ability is chosen";
    // The move plays out over time; 1.5 seconds is enough for it to end, and the used flag and the
    // move count are read after that.
    world().StepSeconds(1.5f);
    EXPECT_TRUE(party[0]->IsAbilityUsed());
    // Four members began the turn and one has acted, which leaves three moves.
    EXPECT_EQ(bm->movesLeftInTurn, 3);
    EXPECT_FALSE(party[0]->GetEntityButton()->interactable()) << "a member that acted takes no taps";
}

TEST_F(PartyCommands, WithSingleClickOffThePressAlonePerforms) {
    SettingsManager::Instance()->singleClickAbilities = false;
    Begin({Ability(EffectType::FIRST)});
    bm->SelectEntity(party[0]);
    Button(0)->Press();
    // Checked before the release, which proves that the press by itself started the attack.
    EXPECT_TRUE(party[0]->GetIsAttacking());
    Button(0)->Release();
    world().StepSeconds(1.5f);
    EXPECT_LT(enemies[0]->GetCurrentHealth(), 100);
}

TEST_F(PartyCommands, AnAbilityTheMemberCannotPayForOnlyHidesTheMarkers) {
    for (bool single : {true, false}) {
        SCOPED_TRACE(single ? "single click on" : "single click off");
        SettingsManager::Instance()->singleClickAbilities = single;
        // The loop calls Begin twice, and activating an already active root would not start the
        // second fight, so it is switched off first.
        half->SetActive(false);
        // The cost of 40 is below the members' maximum mana of 50, so the refusal rests on them
        // starting the fight with less than that.
        Begin({Ability(EffectType::ALL), Ability(EffectType::ALL, false, 40)});
        bm->SelectEntity(party[0]);
        // Forced on for this tap so that ability 0 is only previewed. With the setting off, the
        // press would perform it and there would be no markers left to test.
        SettingsManager::Instance()->singleClickAbilities = true;
        Tap(0);
        ASSERT_EQ(MarkedEnemies().size(), 4u);
        SettingsManager::Instance()->singleClickAbilities = single;
        // Two taps cover both settings: with single click on, the second tap is the attempt to
        // perform; with it off, each press is. Either way the four markers from ability 0 must
        // vanish and no attack may start.
        Tap(1);
        Tap(1);
        EXPECT_TRUE(MarkedEnemies().empty());
        EXPECT_FALSE(party[0]->GetIsAttacking());
        EXPECT_FALSE(party[0]->IsAbilityUsed());
    }
}

TEST_F(PartyCommands, ATargetedAbilityWaitsForATapOnAnEnemy) {
    Begin({Ability(EffectType::SELECTED)});
    bm->SelectEntity(party[0]);
    Tap(0);
    // For a selected ability the second tap does not attack; it puts the manager in its waiting
    // state and makes the enemies clickable.
    Tap(0);
    ASSERT_TRUE(bm->isSelectingAbility);
    EXPECT_TRUE(enemies[2]->GetEntityButton()->interactable());
    bm->SelectEntity(party[1]);
    EXPECT_EQ(bm->activeEntity, party[0]) << "choosing a member while a target is awaited does nothing";
    // The target's side is checked against the kind of ability, so a wrong tap leaves the wait in
    // place and the next, valid tap still works.
    bm->SelectedForSelectableAbility(party[1]);
    EXPECT_FALSE(party[0]->GetIsAttacking()) << "an attack takes no friendly target";
    bm->SelectedForSelectableAbility(enemies[2]);
    EXPECT_TRUE(party[0]->GetIsAttacking());
    world().StepSeconds(1.5f);
    EXPECT_LT(enemies[2]->GetCurrentHealth(), 100);
    EXPECT_FALSE(bm->isSelectingAbility);
    EXPECT_FALSE(enemies[2]->GetEntityButton()->interactable()) << "the move's end makes the enemies unclickable again";
}

TEST_F(PartyCommands, ATargetedHealWhileEveryMemberIsClickableOpensTheEnemiesInstead) {
    Begin({Ability(EffectType::SELECTED, true)});
    // Lowered so that the heal at the end has a visible effect.
    party[1]->mCurrentHealth = 40;
    bm->SelectEntity(party[0]);
    Tap(0);
    Tap(0);
    ASSERT_TRUE(bm->isSelectingAbility);
    // This list holds the slots that had to be made clickable for the heal. Nobody has acted yet,
    // so it stays empty.
    EXPECT_TRUE(bm->friendlyResetIndex.empty());
    EXPECT_TRUE(enemies[0]->GetEntityButton()->interactable());
    // Being clickable does not make an enemy a valid target; the manager still refuses it for a
    // heal.
    bm->SelectedForSelectableAbility(enemies[0]);
    EXPECT_FALSE(party[0]->GetIsAttacking()) << "a heal takes no enemy target";
    bm->SelectedForSelectableAbility(party[1]);
    EXPECT_TRUE(party[0]->GetIsAttacking());
    world().StepSeconds(1.5f);
    EXPECT_GT(party[1]->GetCurrentHealth(), 40);
}

TEST_F(PartyCommands, ATargetedHealOpensTheMembersThatHaveActed) {
    NormalAbility* strike = Ability(EffectType::FIRST);
    NormalAbility* mend = Ability(EffectType::SELECTED, true);
    Begin({strike, mend});
    bm->SelectEntity(party[1]);
    Tap(0);
    Tap(0);
    world().StepSeconds(1.5f);
    ASSERT_FALSE(party[1]->GetEntityButton()->interactable());
    bm->SelectEntity(party[0]);
    Tap(1);
    Tap(1);
    // Slot 1 is recorded because its button was off before the heal; the record tells the manager
    // which buttons to switch off again afterwards.
    EXPECT_EQ(bm->friendlyResetIndex, std::vector<int>{1});
    EXPECT_TRUE(party[1]->GetEntityButton()->interactable()) << "the member that acted may be healed";
    bm->SelectedForSelectableAbility(party[1]);
    world().StepSeconds(1.5f);
    EXPECT_TRUE(bm->friendlyResetIndex.empty());
    // Member 1 is locked again because it had already acted, member 0 because it has just healed,
    // while member 2 still has its move.
    EXPECT_FALSE(party[1]->GetEntityButton()->interactable());
    EXPECT_FALSE(party[0]->GetEntityButton()->interactable());
    EXPECT_TRUE(party[2]->GetEntityButton()->interactable());
}

TEST_F(PartyCommands, ADeadEnemyLeftOnItsSlotIsNoTarget) {
    Begin({Ability(EffectType::SELECTED)});
    bm->SelectEntity(party[0]);
    Tap(0);
    Tap(0);
    // Kills the enemy while the target is awaited, leaving its object on the slot where it can
    // still be passed to the manager.
    enemies[1]->mCurrentHealth = 0;
    enemies[1]->VisuallyKillEntity();
    bm->SelectedForSelectableAbility(enemies[1]);
    EXPECT_FALSE(party[0]->GetIsAttacking());
    // The refused tap does not end the wait, so another enemy can still be chosen.
    EXPECT_TRUE(bm->isSelectingAbility);
}

}  // namespace
