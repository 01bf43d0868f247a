// The run's battle record in the golf scene: a quit mid-fight reopens the same fight in a fresh
// scene (both sides, whose turn, the run's earnings and found items), a save between battles
// keeps the run but no fight, and a run without a player file still fields the player.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include <nlohmann/json.hpp>

#include "engine/assets/DataStore.h"
#include "engine/core/Application.h"
#include "engine/core/Time.h"
#include "game/battle/BattleManager.h"
#include "game/battle/Enemy.h"
#include "game/battle/Friendly.h"
#include "game/battle/ui/XPGoldManager.h"
#include "game/core/RandomNumber.h"
#include "game/courses/CourseRunRecords.h"
#include "game/courses/CourseScript.h"
#include "game/items/DropTableContent.h"
#include "game/items/PlayerSaveRecords.h"
#include "game/items/ui/InventoryManager.h"
#include "game/persistence/SaveLoad.h"
#include "game/persistence/SaveLoadManager.h"
#include "game/progression/PlayerLevelUpPanelScript.h"
#include "game/progression/PlayerStatManager.h"
#include "game/scenes/GameManager.h"
#include "game/scenes/GolfScene.h"
#include "tests/support/GameTest.h"

namespace {

using game::BattleManager;
using game::BattleMangerSaveLoad;
using game::BattleTurnOwner;
using game::SaveLoad;
using game::TypeOfPlay;
using Folder = game::SaveLoadFolderNames;
using File = game::SaveLoadFileNames;

// Quits runs at different moments and checks that a newly loaded golf scene takes them up
// unchanged. StartRun writes the run's records and calls Load, which opens the scene and fetches
// gm and bm; the tests then play by command or automatically, call QuitAndRead to save and read
// the battle record back, and call Load again. Comparing the record from before the quit with one
// made after the reload covers the whole fight at once. Pointers into the scene must be fetched
// anew after each Load, while slot indices stay valid.
class BattleSaveFlow : public testing_support::GameTest {
protected:
    BattleSaveFlow() : GameTest({.shippedContent = true, .freshDataStore = true, .phoneScreen = true}) {}
    void SetUp() override {
        GameTest::SetUp();
        world().AddScene(game::GOLF_SCENE, game::BuildGolfPrototypeScene);
        // An empty scene to go to, so a test can leave the golf scene before it clears the run's
        // files and starts another run.
        world().AddScene("HomeTownScene", [](engine::Scene&) {});
        // The seed depends on nothing but the key, so two runs in one test draw from the same
        // seeds. MoveOutcome needs this: a played-through move and a resumed one can only be
        // compared if their rolls agree.
        game::RandomNumber::SetSeedSource([](const std::string& key) { return std::hash<std::string>{}(key) ^ 41u; });
    }
    void TearDown() override {
        // The seed source and the time scale are global, so both are put back before the next test
        // runs.
        game::RandomNumber::SetSeedSource({});
        engine::Time::SetTimeScale(1.0f);
        GameTest::TearDown();
    }

    /// A battles-only run on the first course, as the town starts it; no player file is written.
    void StartRun() {
        // The records have to be on disk before Load, because the scene is opened as the
        // continuation of a run already under way.
        game::CourseTEMPData run;
        run.sessionType = TypeOfPlay::JUST_BATTLE;
        ASSERT_TRUE(SaveLoad<game::CourseTEMPData>::Save(run, Folder::TEMP_DATA_FOLDER, File::COURSE_SAVE_TEMP));
        ASSERT_TRUE(SaveLoad<game::GameManagerSaveLoad>::Save({true, "1.030r"}, Folder::PERSISTENT_DATA_FOLDER, File::IN_SESSIONS_DATA));
        Load();
        // A seasoned player, so the fights are won; the party is built when the first fight opens.
        game::PlayerStatManager::Instance()->SetAllStats(60, 900, 60, 10);
    }
    // Opens the golf scene and points gm and bm at its objects. Members, enemies and managers
    // fetched earlier belong to the previous scene and must not be used after this call.
    void Load() {
        engine().scenes().LoadSceneNow(game::GOLF_SCENE);
        Step();
        gm = engine::Object::FindObjectOfType<game::GameManager>();
        ASSERT_NE(gm, nullptr);
        bm = gm->BattleManagerRef.get();
        ASSERT_NE(bm, nullptr);
    }
    // Steps frame by frame, counting 1/60 s for each, until the condition holds or the time is up;
    // 5 seconds is about 300 steps. The condition is tested before the first step, so one that
    // already holds costs no frame, and once more at the end, so the last step counts too.
    template <class F> bool RunUntil(F done, float seconds) {
        for (float t = 0.0f; t < seconds; t += 1.0f / 60.0f) {
            if (done()) return true;
            Step();
        }
        return done();
    }
    /// Every waiting member strikes the first living enemy with the first ability it can use,
    /// and the moves play out until the party waits again or the fight is decided.
    void PlayPartyRound() {
        // Goes round once for each member still waiting: after a move the turn owner is
        // PARTY_COMMAND again if another member can act, and something else once the side is done
        // or the fight is decided.
        while (bm->GetTurnOwner() == BattleTurnOwner::PARTY_COMMAND) {
            game::Friendly* member = bm->MembersAwaitingCommand().front();
            game::Entity* target = bm->LivingSide(false).front();
            bool moved = false;
            // CommandMember returns false for an ability the member cannot use now, so the
            // abilities are tried in list order until one is accepted.
            for (int i = 0; i < static_cast<int>(member->GetAbilities().size()) && !moved; ++i) moved = bm->CommandMember(member, i, target);
            ASSERT_TRUE(moved) << "the member has a move";
            ASSERT_TRUE(RunUntil([&] { return bm->GetTurnOwner() != BattleTurnOwner::BUSY; }, 20.0f));
        }
        // The enemies now play their whole turn, hence the longer limit. Game over has to end the
        // wait as well, since the party may never get another turn.
        ASSERT_TRUE(RunUntil([&] { return bm->GetTurnOwner() == BattleTurnOwner::PARTY_COMMAND || bm->GetIsGameOver(); }, 60.0f));
    }
    /// Plays the party's turns by command until the fight is decided.
    void FightToTheEnd() {
        // The cap of 100 rounds turns a fight that neither side can win into a failure instead of
        // an endless loop.
        for (int rounds = 0; rounds < 100 && !bm->GetIsGameOver(); ++rounds) {
            PlayPartyRound();
            // A failed ASSERT in PlayPartyRound leaves only that helper, so the failure has to be
            // looked for here to stop the loop.
            if (testing::Test::HasFatalFailure()) return;
        }
        ASSERT_TRUE(bm->GetIsGameOver());
    }
    /// Quits as the application does: every row of the scene is written.
    nlohmann::json QuitAndRead() {
        auto* saves = engine::Object::FindObjectOfType<game::SaveLoadManager>();
        // EXPECT is used because ASSERT cannot leave a function that returns a value. If the
        // record is missing, the caller gets a null json and the failure is already noted.
        EXPECT_TRUE(saves && saves->SaveAllGameData());
        auto record = SaveLoad<BattleMangerSaveLoad>::Load(Folder::TEMP_DATA_FOLDER, File::BATTLE_SAVE_DATA);
        EXPECT_TRUE(record);
        return record ? nlohmann::json(*record) : nlohmann::json();
    }
    /// A few states a fight can hold that plain strikes do not leave: a buff, an ailment, enrage,
    /// a used revive and an item found earlier in the run.
    void MarkTheFight() {
        game::Friendly* player = bm->friendlyParty[0];
        player->BuffEntity({game::BuffDebuffInfo(3, {game::HiddenStat::EVASION, 0.1f})}, 0.0f);
        game::Enemy* enemy = static_cast<game::Enemy*>(bm->LivingSide(false).front());
        enemy->ApplyAilment(game::AilmentTypes::POISON, 3, 2, "Poison", {});
        enemy->SetEnrageStacks(2);
        bm->hasUsedRevive = true;
        const game::DropTableSO* table = game::DropTableContent::Shared()->Find("rolling_greens_front");
        ASSERT_TRUE(table && !table->DropTableItems.empty());
        auto* found = engine::Object::FindObjectOfType<game::InventoryManager>(true);
        // The same item goes in twice, so the record also has to keep repeated finds.
        found->AddItemsToInventory({table->DropTableItems[0], table->DropTableItems[0]});
    }

    /// What a member and its target keep of the member's move once the move is over, with the
    /// fight played straight through or quit after the move's last blow landed (the repeat, for
    /// a double strike) and before the move ended, then resumed.
    nlohmann::json MoveOutcome(bool doubleStrike, bool quitAfterTheBlow) {
        StartRun();
        EXPECT_TRUE(RunUntil([&] { return bm->GetTurnOwner() == BattleTurnOwner::PARTY_COMMAND; }, 20.0f));
        game::Friendly* member = bm->MembersAwaitingCommand().front();
        // The slot is kept because the member's pointer does not outlive a reload; the slot finds
        // the same member's row in either run's record.
        const size_t slot = static_cast<size_t>(member->GetEntityListIndex());
        // A buff with turns to count down, and the costliest strike the member can make.
        member->BuffEntity({game::BuffDebuffInfo(3, {game::HiddenStat::EVASION, 0.1f})}, 0.0f);
        member->AddMana(1000);
        if (doubleStrike) {
            // The double-strike case needs a second blow that is sure to be rolled and sure to
            // hit, so both stats are raised far beyond ordinary values.
            member->AddToStat(game::HiddenStat::DOUBLE_ATTACK, 5.0f);
            member->AddToStat(game::HiddenStat::ACCURACY, 5.0f);
        }
        // -1 means none found yet. Heals, buff moves and moves beyond the member's mana are passed
        // over, and a tie keeps the earlier one: with 20 mana and costs 0, 12, 12 and 30, index 1
        // is chosen.
        int costliest = -1;
        for (int i = 0; i < static_cast<int>(member->GetAbilities().size()); ++i) {
            const game::NormalAbility* a = member->GetAbilities()[static_cast<size_t>(i)].Ability;
            if (a && !a->IsHealing && !a->HasBuffDebuffs() && a->ManaCost <= member->GetCurrentMana() &&
                (costliest < 0 || a->ManaCost > member->GetAbilities()[static_cast<size_t>(costliest)].Ability->ManaCost))
                costliest = i;
        }
        EXPECT_GE(costliest, 0);
        // The cost must be above zero, or a move charged twice would leave the same mana as one
        // charged once. The max keeps the lookup from using -1 as an index when the check above
        // has failed, since an EXPECT does not stop the function.
        EXPECT_GT(member->GetAbilities()[static_cast<size_t>(std::max(costliest, 0))].Ability->ManaCost, 0)
            << "the move costs mana; abilities " << member->GetAbilities().size() << ", mana " << member->GetCurrentMana();
        game::Entity* target = bm->LivingSide(false).front();
        // The target outlives both blows, so the fight goes on to the enemies' turn.
        target->mStats.mMaxHealth = 100000.0f;
        target->mCurrentHealth = 100000;
        const size_t targetSlot = static_cast<size_t>(target->GetEntityListIndex());
        EXPECT_TRUE(bm->CommandMember(member, costliest, target));
        // Ability used while still attacking marks the stretch between the landed blow and the end
        // of the move, the very moment the quit has to hit.
        EXPECT_TRUE(RunUntil([&] { return member->IsAbilityUsed() && member->GetIsAttacking(); }, 5.0f)) << "the blow has landed";
        if (doubleStrike) {
            EXPECT_TRUE(bm->isDoubleAttack) << "the first blow rolled a second";
            const int afterFirst = target->GetCurrentHealth();
            // The first blow's health is the mark: any drop below it is the second blow landing.
            EXPECT_TRUE(RunUntil([&] { return target->GetCurrentHealth() < afterFirst || target->IsDead(); }, 5.0f));
            EXPECT_TRUE(member->GetIsAttacking()) << "the second blow has landed and the move has not ended";
        }
        const int healthAfterTheBlow = target->GetCurrentHealth();
        if (quitAfterTheBlow) {
            QuitAndRead();
            // From here on `member` and `target` point into the old scene, so the rest goes
            // through bm and the two slots.
            Load();
        }
        // After a reload the battle object may not be open yet, so it has to be active before its
        // turn owner means anything.
        EXPECT_TRUE(RunUntil([&] { return bm->gameObject()->activeInHierarchy() && bm->GetTurnOwner() == BattleTurnOwner::ENEMIES; }, 20.0f))
            << "the party's last move is over";
        const nlohmann::json record = nlohmann::json(bm->SaveBattleData());
        const nlohmann::json& row = record["FriendlyBattleData"][slot];
        // Leaves the scene before deleting the run's files, so the next call starts a new run
        // instead of resuming this one.
        engine().scenes().LoadSceneNow("HomeTownScene");
        Step();
        SaveLoad<game::CourseTEMPData>::DeleteAllSaveDataInFolder(Folder::TEMP_DATA_FOLDER);
        // Health is given as the loss since the blow, so a blow dealt again after the resume shows
        // up: 99980 then and 99980 now gives 0, while a repeated blow of 20 would give 20.
        return nlohmann::json{{"mana", row["currentMP"]},
                              {"buffs", row["CurrentBuffs"]},
                              {"passives", row["PassiveData"]},
                              {"health lost after the blow", healthAfterTheBlow - record["EnemyBattleData"][targetSlot]["currentHP"].get<int>()}};
    }

    // Both are set by Load and belong to the scene; the fixture does not own them.
    game::GameManager* gm = nullptr;
    BattleManager* bm = nullptr;

private:
};

TEST_F(BattleSaveFlow, AQuitMidFightReopensTheSameFightInAFreshScene) {
    StartRun();
    ASSERT_FALSE(SaveLoad<game::PlayerSaveLoad>::Load(Folder::PERSISTENT_DATA_FOLDER, File::PLAYER_SAVE_DATA)) << "no player file";
    ASSERT_TRUE(RunUntil([&] { return bm->GetTurnOwner() == BattleTurnOwner::PARTY_COMMAND; }, 20.0f));
    EXPECT_TRUE(bm->friendlyParty[0]->GetEntityObject() && bm->friendlyParty[0]->caddieLocation == -1)
        << "without a player file the default player fights";
    // One round leaves damage and used turns on both sides, so the record differs from that of a
    // fight just opened.
    PlayPartyRound();
    ASSERT_FALSE(bm->GetIsGameOver()) << "the fight is still on after one round";
    MarkTheFight();
    const nlohmann::json saved = QuitAndRead();
    EXPECT_TRUE(saved["isBattleSceneOpen"]);
    EXPECT_EQ(saved["EnemyBattleData"].size(), 4u);
    EXPECT_GT(saved["FriendlyBattleData"][0]["currentHP"].get<int>(), 0);
    // Copied out because bm points to another object after Load.
    const int deadEnemies = bm->deadEnemies;

    Load();
    ASSERT_TRUE(RunUntil([&] { return bm->GetTurnOwner() == BattleTurnOwner::PARTY_COMMAND; }, 20.0f)) << "the party's turn goes on";
    // The restored fight is saved again and the two records compared whole, so any recorded field
    // that is not restored shows up here.
    EXPECT_EQ(nlohmann::json(bm->SaveBattleData()), saved) << "both sides, the turn, the earnings and the found items as they were";
    EXPECT_EQ(bm->deadEnemies, deadEnemies);
    EXPECT_TRUE(bm->hasUsedRevive);
    EXPECT_TRUE(bm->friendlyParty[0]->HasBuff(game::HiddenStat::EVASION));

    FightToTheEnd();
    // Enemies felled before the quit count as well, so the total reaches every slot only if the
    // count came through the reload.
    EXPECT_EQ(bm->deadEnemies, BattleManager::ENEMY_SLOTS);
}

TEST_F(BattleSaveFlow, AHoleBattleSavedMidFightResumesAsTheHoleBattle) {
    StartRun();
    // The party plays by itself through the ordinary battles, and control comes back as soon as
    // the hole battle begins, before its first round is over.
    bm->playerControlsParty = false;
    auto* cs = gm->coursePrefab.get();
    ASSERT_TRUE(RunUntil([&] { return bm->isBossFight; }, 600.0f)) << "the ordinary battles of hole 1 are fought";
    // The party waits for the player from the hole battle on.
    bm->playerControlsParty = true;
    ASSERT_TRUE(RunUntil([&] { return bm->GetTurnOwner() == BattleTurnOwner::PARTY_COMMAND; }, 20.0f));
    PlayPartyRound();
    ASSERT_FALSE(bm->GetIsGameOver());
    const nlohmann::json saved = QuitAndRead();
    EXPECT_TRUE(saved["isBossFight"]);

    Load();
    // The course belongs to the new scene as well, so it is fetched again before its holes are
    // read.
    cs = gm->coursePrefab.get();
    ASSERT_TRUE(RunUntil([&] { return bm->GetTurnOwner() == BattleTurnOwner::PARTY_COMMAND; }, 20.0f));
    EXPECT_EQ(nlohmann::json(bm->SaveBattleData()), saved);
    FightToTheEnd();
    EXPECT_TRUE(cs->holes[0]->completed) << "winning the resumed hole battle completes the hole";
}

TEST_F(BattleSaveFlow, ASaveBetweenBattlesKeepsTheRunButNoFight) {
    StartRun();
    bm->playerControlsParty = false;
    // The run may already hold gold, so the fight's gain is measured against this and not against
    // zero.
    const int64_t goldAtStart = bm->goldXpManager->GetTotalGold();
    ASSERT_TRUE(RunUntil([&] { return bm->GetIsGameOver(); }, 300.0f));
    ASSERT_TRUE(RunUntil([&] { return gm->IsGolfing; }, 20.0f)) << "back on the golf side";
    const int health = bm->friendlyParty[0]->GetCurrentHealth();
    const int64_t xp = bm->goldXpManager->GetTotalXP();
    const int64_t gold = bm->goldXpManager->GetTotalGold();
    const nlohmann::json saved = QuitAndRead();
    EXPECT_FALSE(saved["isBattleSceneOpen"]);
    // The fight was won, yet the record says neither open nor over, because once the party is back
    // on the golf side there is no fight to resume.
    EXPECT_FALSE(saved["gameOver"]);
    EXPECT_TRUE(saved["EnemyBattleData"].empty());
    // The fight's own earnings are back at zero and its gold and experience stand in the run's
    // totals, so a resume cannot pay them out twice.
    EXPECT_EQ(saved["currentPlayerXP"], 0);
    EXPECT_EQ(saved["currentPlayerGold"], 0);
    EXPECT_EQ(saved["FriendlyBattleData"].size(), 4u) << "every party slot, empty ones included";
    EXPECT_EQ(saved["FriendlyBattleData"][0]["currentHP"], health);
    EXPECT_GT(gold, goldAtStart) << "the won fight's gold is the run's";
    EXPECT_EQ(saved["totalPlayerGold"], gold);
    EXPECT_EQ(saved["totalPlayerXP"], xp);

    Load();
    EXPECT_EQ(bm->friendlyParty[0]->GetCurrentHealth(), health) << "the party comes back as it was";
    EXPECT_EQ(bm->goldXpManager->GetTotalXP(), xp);
    EXPECT_EQ(bm->goldXpManager->GetTotalGold(), gold);
    EXPECT_FALSE(bm->friendlyParty[0]->IsAbilityUsed()) << "between battles nobody has acted";
    EXPECT_TRUE(bm->fightAfterSaveLoad);
    // Set again because Load made a new battle manager and the earlier setting went with the old
    // one.
    bm->playerControlsParty = false;
    ASSERT_TRUE(RunUntil([&] { return bm->gameObject()->activeInHierarchy() && !bm->LivingSide(false).empty(); }, 20.0f))
        << "the next fight is a new one";
}

TEST_F(BattleSaveFlow, ALostFightResumesOnItsDefeatScreenOfferingTheReviveOnlyIfUnused) {
    for (bool reviveUsed : {false, true}) {
        SCOPED_TRACE(reviveUsed ? "revive used" : "revive unused");
        StartRun();
        ASSERT_TRUE(RunUntil([&] { return bm->GetTurnOwner() == BattleTurnOwner::PARTY_COMMAND; }, 20.0f));
        // Set before the defeat, because the defeat screen decides from it whether to offer the
        // revive.
        bm->hasUsedRevive = reviveUsed;
        // One blow fells the player.
        bm->friendlyParty[0]->mCurrentHealth = 1;
        FightToTheEnd();
        ASSERT_TRUE(bm->ResetButton->activeSelf()) << "the fight is lost";
        QuitAndRead();

        Load();
        ASSERT_TRUE(RunUntil([&] { return bm->gameObject()->activeInHierarchy(); }, 20.0f));
        EXPECT_TRUE(bm->GetIsGameOver());
        EXPECT_TRUE(bm->ResetButton->activeSelf()) << "the defeat screen is back, so the player can act";
        // The revive button is compared with the unused case: shown when reviveUsed is false,
        // hidden when it is true.
        EXPECT_EQ(bm->RevivalButton->activeSelf(), !reviveUsed) << "no second revive in a run, also after a resume";
        // The second pass must begin a new run, so this one's scene is left and its files are
        // deleted first.
        engine().scenes().LoadSceneNow("HomeTownScene");
        Step();
        SaveLoad<game::CourseTEMPData>::DeleteAllSaveDataInFolder(Folder::TEMP_DATA_FOLDER);
    }
}

TEST_F(BattleSaveFlow, AFightQuitOnItsEarningsAndLevelUpResumesOnThemWithThePointsToSpend) {
    // One step short of a level, so the won fight's earnings hold a level-up to spend.
    game::PlayerSaveLoad player;
    player.playerLevel = 1;
    player.playerXP = 9;
    // Saved before StartRun, so the player's level and experience are on disk when the scene
    // loads.
    ASSERT_TRUE(SaveLoad<game::PlayerSaveLoad>::Save(player, Folder::PERSISTENT_DATA_FOLDER, File::PLAYER_SAVE_DATA));
    StartRun();
    ASSERT_TRUE(RunUntil([&] { return bm->GetTurnOwner() == BattleTurnOwner::PARTY_COMMAND; }, 20.0f));
    // Auto mode plays the fight through to the level-up panel, and it is also what could later
    // carry the player past that panel unasked.
    bm->ToggleAutoMode();
    auto* earnings = dynamic_cast<game::XPGoldManager*>(bm->goldXpManager.get());
    ASSERT_NE(earnings, nullptr);
    ASSERT_TRUE(RunUntil([&] { return earnings->LevelUpPanelManager->gameObject()->activeInHierarchy(); }, 300.0f)) << "won, with a level";
    const nlohmann::json saved = QuitAndRead();
    // Unlike a save made back on the golf side, this one keeps the finished fight, because its
    // earnings screen has not been left yet.
    EXPECT_TRUE(saved["gameOver"]);
    EXPECT_EQ(saved["numberOfUnusedStatPoints"], 1);

    Load();
    earnings = dynamic_cast<game::XPGoldManager*>(bm->goldXpManager.get());
    ASSERT_TRUE(RunUntil([&] { return bm->gameObject()->activeInHierarchy(); }, 20.0f));
    // Past the moment an automatic continue would have left them.
    StepFrames(240);
    EXPECT_TRUE(earnings->XPGoldHolder->activeInHierarchy()) << "the earnings are back, so the player can go on";
    EXPECT_TRUE(earnings->LevelUpPanelManager->gameObject()->activeInHierarchy()) << "with the point still to spend";
    EXPECT_EQ(earnings->GetNumberOfLevelsGained(), 1);
}

TEST_F(BattleSaveFlow, AQuitDuringAMoveCountsTheMemberAsActedOnlyOnceItsBlowHasLanded) {
    // Before the blow lands nothing of the move has happened (no roll, no damage, no mana), so the
    // resumed member makes it afresh; once it has landed the member has acted, and a side with no
    // move left hands the turn on instead of waiting for good.
    for (bool landed : {false, true}) {
        SCOPED_TRACE(landed ? "blow landed" : "blow on its way");
        StartRun();
        ASSERT_TRUE(RunUntil([&] { return bm->GetTurnOwner() == BattleTurnOwner::PARTY_COMMAND; }, 20.0f));
        game::Friendly* member = bm->MembersAwaitingCommand().front();
        const size_t slot = static_cast<size_t>(member->GetEntityListIndex());
        game::Entity* target = bm->LivingSide(false).front();
        // The target outlives both blows, so the fight goes on to the enemies' turn.
        target->mStats.mMaxHealth = 100000.0f;
        target->mCurrentHealth = 100000;
        const size_t targetSlot = static_cast<size_t>(target->GetEntityListIndex());
        // Shield is counted with health, so a blow the shield soaks up still shows as a drop.
        const int health = target->GetCurrentHealth() + target->GetCurrentShield();
        bool moved = false;
        for (int i = 0; i < static_cast<int>(member->GetAbilities().size()) && !moved; ++i) moved = bm->CommandMember(member, i, target);
        ASSERT_TRUE(moved);
        // One frame sets the move going without reaching its blow, which is the state the first
        // pass saves.
        Step();
        ASSERT_TRUE(member->GetIsAttacking());
        if (landed) {
            ASSERT_TRUE(RunUntil([&] { return member->IsAbilityUsed() && member->GetIsAttacking(); }, 5.0f));
        }
        const nlohmann::json saved = QuitAndRead();
        // The recorded canUseAbility is expected to be true after the blow has landed, so in the
        // record true stands for a member that has acted.
        EXPECT_EQ(saved["FriendlyBattleData"][slot]["canUseAbility"], landed);

        Load();
        ASSERT_TRUE(RunUntil([&] { return bm->gameObject()->activeInHierarchy() && bm->GetTurnOwner() != BattleTurnOwner::BUSY; }, 20.0f));
        // The target is looked up by slot in the new scene. Its sum is lower than before the move
        // just in the landed case, and no second blow may have been added for the other.
        game::Entity* again = bm->enemyParty[targetSlot];
        EXPECT_EQ(again->GetCurrentHealth() + again->GetCurrentShield() < health, landed) << "the blow counts once or not at all";
        if (landed) {
            // The player's only member had made the party's last move: the enemies' turn follows.
            EXPECT_EQ(bm->GetTurnOwner(), BattleTurnOwner::ENEMIES);
        } else {
            const std::vector<game::Friendly*> waiting = bm->MembersAwaitingCommand();
            // The member is compared through the new scene's party slot, since the old pointer
            // could not match anything in the new list.
            EXPECT_NE(std::find(waiting.begin(), waiting.end(), bm->friendlyParty[slot]), waiting.end()) << "the member makes its move afresh";
        }
        engine().scenes().LoadSceneNow("HomeTownScene");
        Step();
        SaveLoad<game::CourseTEMPData>::DeleteAllSaveDataInFolder(Folder::TEMP_DATA_FOLDER);
    }
}

TEST_F(BattleSaveFlow, ASaveBetweenALandedBlowAndTheEndOfItsMoveResumesAsTheUnbrokenMove) {
    for (bool doubleStrike : {false, true}) {
        SCOPED_TRACE(doubleStrike ? "double strike" : "single strike");
        // The uninterrupted run comes first and serves as the measure; the same seeds and the same
        // choice of move make the resumed one comparable.
        const nlohmann::json unbroken = MoveOutcome(doubleStrike, false);
        // A failed check inside MoveOutcome would make its result worthless as a measure, so the
        // test stops before comparing against it.
        ASSERT_FALSE(HasFailure());
        const nlohmann::json resumed = MoveOutcome(doubleStrike, true);
        EXPECT_EQ(resumed, unbroken) << "the move's blows, cost, after-ability passives and buff countdown count once";
    }
}

}  // namespace

TEST_F(BattleSaveFlow, AQuitBeforeTheRunsFirstFightKeepsThePartyWhole) {
    game::CourseTEMPData run;
    // With golf in the session the run does not open on a fight, so the save is made while the
    // party has yet to enter one.
    run.sessionType = TypeOfPlay::GOLF_AND_BATTLE;
    ASSERT_TRUE(SaveLoad<game::CourseTEMPData>::Save(run, Folder::TEMP_DATA_FOLDER, File::COURSE_SAVE_TEMP));
    ASSERT_TRUE(SaveLoad<game::GameManagerSaveLoad>::Save({true, "1.030r"}, Folder::PERSISTENT_DATA_FOLDER, File::IN_SESSIONS_DATA));
    Load();
    StepFrames(10);
    const nlohmann::json saved = QuitAndRead();
    ASSERT_FALSE(saved["FriendlyBattleData"].empty());
    const nlohmann::json& player = saved["FriendlyBattleData"][0];
    EXPECT_GT(player["currentHP"].get<int>(), 0);
    // Health equal to the recorded maximum, not merely above zero, shows that the save took the
    // party's full health and not an unset value.
    EXPECT_EQ(player["currentHP"].get<float>(), player["currentStats"]["mMaxHealth"].get<float>()) << "a party yet to fight is whole";

    Load();
    // A party restored at zero health would lose its next fight as it opened, so the member is
    // checked straight after the load.
    EXPECT_FALSE(bm->friendlyParty[0]->IsDead()) << "the first fight after the resume is not lost before it opens";
    EXPECT_GT(bm->friendlyParty[0]->GetCurrentHealth(), 0);
}
