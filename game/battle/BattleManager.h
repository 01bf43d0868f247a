#pragma once
// The battle half's manager, as far as golf uses it: the party and the course it fights on,
// the hole shown, the lore progress, the effects golf hands to the next battle, the enemy
// line-up of a hole, and golf-only play's at-once resolution of a battle.
#include <array>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "game/battle/AilmentData.h"
#include "game/battle/BuffDebuffInfo.h"
#include "game/battle/EnhancedBattleAbilityEvent.h"
#include "game/courses/Courses.h"
#include "game/courses/EnemyTypes.h"
#include "game/courses/TypeOfPlay.h"

namespace game {

class CourseScript;
class FriendlyObject;

class BattleManager : public engine::Component {
public:
    static constexpr const char* RANDOM_STREAM = "BattleManager";
    static constexpr int ENEMY_SLOTS = 4;
    static constexpr int PARTY_SLOTS = 4;

    /// The party the battle sets up; an empty slot holds none.
    std::vector<FriendlyObject*> PlayerPartySO = std::vector<FriendlyObject*>(PARTY_SLOTS, nullptr);
    /// The next battle is the hole battle.
    bool isBossFight = false;
    TypeOfPlay playerSessionType = TypeOfPlay::GOLF_AND_BATTLE;
    /// The cleanse putt's values as received (JSON), applied when the next battle starts.
    std::string cleanseData;
    /// The course fought on; none before `SetCourse`.
    const Courses* currentCourse = nullptr;
    /// Zero-based hole index the battle belongs to.
    int currentInGameCourse = 0;
    /// The run's lore progress, shared with the golf-scene manager (not a copy).
    std::array<LoreSpeechBubbleCompletion, 2>* loreCompletion = nullptr;
    /// The course-run runner, for scoring the hole battle.
    engine::Ref<CourseScript> cs;

    // Effects gathered from golf for the next battle.
    std::vector<BuffDebuffInfo> partyBuffs;
    std::vector<BuffDebuffInfo> enemyDebuffs;
    float partyHealing = 0.0f;
    float partyManaHealing = 0.0f;
    std::vector<AilmentData> partyAilments;

    void SetCourse(const Courses* course);
    void SetCurrentHole(int holeIndex);
    void SetBattleLoreCourseData(std::array<LoreSpeechBubbleCompletion, 2>& lore);
    void ApplyBallAbilityBattleData(const EnhancedBattleAbilityEvent& data);
    /// Golf-only play: resolves the pending battle at once (no fight, no XP or gold).
    void JustGolfModeBattleSimulation();

    /// The enemy of an ordinary battle at `position`: its type drawn by the course's weights
    /// (reported in `chosenEnemyType`), then a uniform pick of that type on the current nine.
    /// None when the course has no enemy of that type there.
    EnemyObject* GetRandomEnityAtPosition(int position, EnemyTypes& chosenEnemyType) const;
    EnemyObject* GrabRandomEnemy(EnemyTypes type, int nine) const;
    EnemyObject* GrabSpecificEnemy(EnemyTypes type, int index, int nine) const;
    /// The hole record of the current hole in the played difficulty; none without a course.
    const HoleData* CurrentHoleData() const;

    /// The enemies chosen by the last at-once resolution, in slot order (empty slots left out).
    std::vector<EnemyObject*> lastResolvedEnemies;

    /// What the battle half does until battles are fought: after the fade's 1 s of game time it
    /// resolves the pending battle as golf-only play does and hands back to golf.
    engine::Routine ResolveWithoutFight();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// The line-up of the pending battle chosen without a fight; the hole battle is then scored.
    void ResolveBattleAtOnce();
    engine::CoroutineHandle resolveRoutine_;
};

}  // namespace game
