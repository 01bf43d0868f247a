/*
 * Works out which hole record and which enemies the next battle gets from the course, the hole
 * index, the difficulty and the boss flag. The result either fills enemyLineUp and enemyLevels
 * slot by slot for a real fight or, in golf-only play, goes straight to the loot roller. Effects
 * earned in golf are gathered in the Global members until a fight uses them. Course and hole must
 * be set first, as the lookups return null without a course.
 */
#include "game/battle/BattleManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "game/battle/BattleEarnings.h"
#include "game/battle/EnemyLootRoller.h"
#include "game/battle/EnemyObject.h"
#include "game/core/AllGameEvents.h"
#include "game/core/EventManager.h"
#include "game/core/ListExtensions.h"
#include "game/core/RandomNumber.h"

namespace game {

namespace {

// Hole indices start at zero, so index 8 is still on the front nine and index 9 opens the back
// nine.
constexpr int BACK_NINE_FIRST_HOLE = 9;

const std::vector<EnemyObject*>* EnemiesOf(const BattleCourse* course, EnemyTypes type, int nine) {
    return course ? course->EnemiesOf(type, nine) : nullptr;
}

}  // namespace

void BattleManager::SetCourse(const BattleCourse* course) { currentCourse = course; }

void BattleManager::SetCurrentHole(int holeIndex) {
    currentInGameCourse = holeIndex;
    // The screen counts holes from one: index 8 is shown as 9.
    if (auto* earnings = goldXpManager.get()) earnings->SetCurrentHoleText(holeIndex + 1);
}

// Keeps the address of the caller's array, which must therefore outlive its use here.
void BattleManager::SetBattleLoreCourseData(std::array<LoreSpeechBubbleCompletion, 2>& lore) { loreCompletion = &lore; }

void BattleManager::ApplyBallAbilityBattleData(const EnhancedBattleAbilityEvent& data) {
    // Golf-only play has no fight to spend these effects, so they are not queued.
    if (playerSessionType == TypeOfPlay::JUST_GOLF) return;
    using Kind = BallAbility::EnhancedAbilityType;
    switch (data.eat) {
        case Kind::BUFF: GlobalFriendlyBuff.push_back(data.buffDebuffInfo); break;
        case Kind::DEBUFF: GlobalEnemyDebuffs.push_back(data.buffDebuffInfo); break;
        // Healing adds up into one amount, so 10 and then 5 leave 15, while buffs, debuffs and
        // ailments stay separate entries.
        case Kind::HEAL: GlobalHealing += data.healInfo; break;
        case Kind::MANA_HEAL: GlobalManaHealing += data.healInfo; break;
        case Kind::AILMENT: GlobalFriendlyAilments.push_back(data.ailemntInfo); break;
    }
}

const HoleData* BattleManager::CurrentHoleData() const {
    if (!currentCourse) return nullptr;
    if (currentInGameCourse < 0 || currentInGameCourse >= HOLES_PER_COURSE) {
        engine::Debug::LogError("Error: hole index " + std::to_string(currentInGameCourse) + " is outside the course");
        return nullptr;
    }
    // Without a course run the normal difficulty is used.
    const bool hardcore = cs && cs->IsHardcore();
    return &currentCourse->HoleOf(hardcore ? 1 : 0, currentInGameCourse);
}

EnemyObject* BattleManager::GetRandomEnityAtPosition(int position, EnemyTypes& chosenEnemyType) const {
    if (!currentCourse) return nullptr;
    // The type is reported even when no enemy of it is found. Without a course the caller's value
    // stays untouched, which is why callers initialise it.
    chosenEnemyType = currentCourse->GetRandomWeightedEnemyTypeAtPosition(position);
    const int nine = currentInGameCourse >= BACK_NINE_FIRST_HOLE ? 1 : 0;
    return GrabRandomEnemy(chosenEnemyType, nine);
}

EnemyObject* BattleManager::GrabRandomEnemy(EnemyTypes type, int nine) const {
    const std::vector<EnemyObject*>* enemies = EnemiesOf(currentCourse, type, nine);
    // Keeps RandomElement from being handed an empty list; callers must accept null as an empty
    // slot.
    if (!enemies || enemies->empty()) {
        engine::Debug::LogError("Error: course " + (currentCourse ? currentCourse->CourseId() : std::string("(none)")) + " has no enemy of type " +
                                std::to_string(static_cast<int>(type)) + " on nine " + std::to_string(nine));
        return nullptr;
    }
    return ListExtensions::RandomElement(*enemies);
}

EnemyObject* BattleManager::GrabSpecificEnemy(EnemyTypes type, int index, int nine) const {
    const std::vector<EnemyObject*>* enemies = EnemiesOf(currentCourse, type, nine);
    // An index outside the list gives null without a log line, unlike the random pick. The
    // negative test must come before the cast, which would turn -1 into a huge index.
    if (!enemies || index < 0 || index >= static_cast<int>(enemies->size())) return nullptr;
    return (*enemies)[static_cast<size_t>(index)];
}

void BattleManager::JustGolfModeBattleSimulation() {
    lastResolvedEnemies.clear();
    const HoleData* hole = CurrentHoleData();
    if (!hole) {
        engine::Debug::LogError("Error: a battle was resolved without a course");
        return;
    }
    // Records the enemy before looking at its loot, so it is listed even with an empty drop table
    // or no roller.
    auto roll = [this](EnemyObject* enemy) {
        lastResolvedEnemies.push_back(enemy);
        if (lootRoller && !enemy->DropTable.empty()) lootRoller->AddDropsToRun(enemy->DropTable);
    };
    if (isBossFight) {
        for (int i = 0; i < ENEMY_SLOTS && i < static_cast<int>(hole->BossFight.size()); ++i)
            if (EnemyObject* enemy = hole->BossFight[static_cast<size_t>(i)].EnemyRef.get()) roll(enemy);
        // Scores the hole battle even when its list named no enemy; ordinary battles do not reach
        // this call.
        if (cs) cs->UpdateComplete();
        return;
    }
    const int count = RandomNumber::Instance()->GetRandomInt(RANDOM_STREAM, hole->lowerboundEnemySpawn, hole->upperboundEnemySpawn + 1);
    // Both limits apply: a count of 6 still resolves only 4 slots, and a count of 2 stops after
    // slots 0 and 1.
    for (int p = 0; p < ENEMY_SLOTS && p < count; ++p) {
        EnemyTypes type = EnemyTypes::GROUND;
        if (EnemyObject* enemy = GetRandomEnityAtPosition(p, type)) roll(enemy);
    }
}

void BattleManager::InitEnemyTeamNormalFight(int count) {
    const HoleData* hole = CurrentHoleData();
    // Reset before the hole is tested, so a missing hole leaves four empty slots and not the
    // previous battle's enemies.
    enemyLineUp.assign(static_cast<size_t>(ENEMY_SLOTS), nullptr);
    enemyLevels.assign(static_cast<size_t>(ENEMY_SLOTS), 0);
    if (!hole) return;
    RandomNumber* streams = RandomNumber::Instance();
    for (int p = 0; p < ENEMY_SLOTS && p < count; ++p) {
        // The level is stored before the enemy is picked, so a slot can hold a level and still be
        // empty.
        enemyLevels[static_cast<size_t>(p)] = streams->GetRandomInt(RANDOM_STREAM, hole->lowerboundEnemyLevel, hole->upperboundEnemyLevel + 1);
        EnemyTypes type = EnemyTypes::GROUND;
        enemyLineUp[static_cast<size_t>(p)] = GetRandomEnityAtPosition(p, type);
    }
}

void BattleManager::InitEnemyTeamBossFight() {
    const HoleData* hole = CurrentHoleData();
    enemyLineUp.assign(static_cast<size_t>(ENEMY_SLOTS), nullptr);
    enemyLevels.assign(static_cast<size_t>(ENEMY_SLOTS), 0);
    if (!hole) return;
    // A list of two entries fills slots 0 and 1 and leaves 2 and 3 empty at level 0; entries past
    // the fourth are ignored.
    for (int i = 0; i < ENEMY_SLOTS && i < static_cast<int>(hole->BossFight.size()); ++i) {
        const BossFightData& entry = hole->BossFight[static_cast<size_t>(i)];
        enemyLineUp[static_cast<size_t>(i)] = entry.EnemyRef.get();
        enemyLevels[static_cast<size_t>(i)] = entry.EnemyLevel;
    }
}

// Enabling the manager starts the battle at once, so the session type, course, hole and boss flag
// must be in place beforehand.
void BattleManager::OnEnable() {
    if (playerSessionType == TypeOfPlay::JUST_GOLF) return;
    StartBattle();
}

void BattleManager::OnDisable() {
    Listen(false);
    // Ends a pending automatic continue, so it cannot act once the manager is disabled.
    autoClickContinueButton.Stop();
}

}  // namespace game
