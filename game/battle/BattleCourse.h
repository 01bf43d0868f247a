#pragma once
// What a fight reads of the course it is fought on: the holes of each difficulty, the enemy-type
// draw of a battle position and the enemies of each type on each nine. The course asset
// implements it.
#include <string>
#include <vector>

#include "game/battle/EnemyTypes.h"
#include "game/golf/HoleData.h"

namespace game {

class EnemyObject;

class BattleCourse {
public:
    virtual ~BattleCourse() = default;

    /// The record id, for messages.
    virtual const std::string& CourseId() const = 0;
    /// Hole `hole` (0 to HOLES_PER_COURSE - 1) of difficulty 0 (normal) or 1 (hardcore).
    virtual const HoleData& HoleOf(int difficulty, int hole) const = 0;
    /// The enemy type for an ordinary enemy at battle position `pos`.
    virtual EnemyTypes GetRandomWeightedEnemyTypeAtPosition(int pos) const = 0;
    /// The enemies of `type` on nine `nine` (0 front, 1 back); none outside the course's lists.
    virtual const std::vector<EnemyObject*>* EnemiesOf(EnemyTypes type, int nine) const = 0;
};

}  // namespace game
