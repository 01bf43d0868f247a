#pragma once
// The bosses' designer data beyond the enemy records: the boss abilities (content file
// battle/boss_abilities.json, one record per ability with its kind in "abilityType"), and the
// binding of every boss's stages to the weapons, passives, boss abilities and enemies they name.
// Bosses and boss abilities name each other (a summon names enemies, a stage names abilities),
// so the binding runs once both catalogues have loaded; a name that resolves to nothing fails the
// load, naming the file and the record.
#include <string>

#include "engine/assets/LoadResult.h"

namespace game {

class BossAbility;
class BossObject;

class BossContent {
public:
    static constexpr const char* BOSS_ABILITIES_FILE = "battle/boss_abilities.json";

    /// Loads the boss abilities (after the battle content and the enemies) and binds them and every
    /// boss of the enemy catalogue, once per loaded catalogue; false (logged) on a data error.
    static bool Load();
    static const BossAbility* FindBossAbility(const std::string& id);
    /// Binds one boss's stage references by their ids; the failure names `file` and the boss.
    static engine::LoadResult BindBoss(BossObject& boss, const std::string& file);
    /// Binds one boss ability's references by their ids.
    static engine::LoadResult BindAbility(BossAbility& ability, const std::string& file);
};

}  // namespace game
