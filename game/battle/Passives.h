#pragma once
// Passive records: the kinds, the trigger points of a fight, the passive asset, its live
// counter (also the saved row) and the payload a trigger hands to the passive's callback.
#include <optional>
#include <string>
#include <vector>

#include "game/persistence/JsonRecord.h"
#include "game/progression/AilmentData.h"

namespace game {

class Entity;

enum class PassiveTypes : int {
    NONE = 0, YGGDRASIL_LAST_WISH = 1, DOUBLE_TAKE = 2, HYPOTHERMIA = 3, RALLY = 4, BACK_TO_THE_WALL = 5,
    EARTHEN_WARD = 6, CRITICAL_FRONTLINER = 7, FURIOUS_FRONTLINER = 8, HEALING_BACKLINER = 9, STEAL_AGONY = 10,
    THIRD_DEGREE_MURDER = 11, BERSERKER = 12, BREAK_DOWN = 13, LATE_PENATLY = 14, RAPID_SLASHES = 15,
    ADJACENT_BLAZE = 16, EVASIVE_BACKLINER = 17, ADJACENT_TAUNT = 18, MAGIC_MANIA = 19, BLOODSEEKER = 20,
    UNBREAKING_GUARD = 21, QUICKSAND_STALKER = 22, RAS_WISDOM = 23, SOLAR_COUNSEL = 24, MIRAGE_DANCE = 25,
    DESERT_WARD = 26, SUPER_ADRENALINE = 27, TOXIC_STORM = 28, CRUMBLING_TOWER = 29, CHAINSPELL = 30,
    KINGLY_SHIELD = 31, ROT_INCARNATE = 32, FRONTLINE_SNIPER = 33, ROBIN_HOOD = 34, SWEETNSOUR = 35,
    JAWBREAKER = 36, SWEET_DREAMS = 37, SWEET_VICTORY = 38, ULTRASTATIC = 39, STORM_REGENT = 40, ROTTING = 41,
    TOXIC_TORCH = 42,
};

enum class PassiveCriticalPointTriggers : int {
    ON_INITIAL_STATE_LOAD = 0, ON_BEFORE_DEAL_DAMAGE = 1, ON_AFTER_DEAL_DAMAGE = 2, ON_BEFORE_TAKE_DAMAGE = 3,
    ON_AFTER_TOOK_DAMAGE = 4, ON_FRIENDLY_DEATH = 5, ON_ENEMY_DEATH = 6, ON_AFTER_ABILITY_USED = 7,
    ON_AFTER_GET_HEALED = 8, ON_BEFORE_USE_HEAL_ABILITY = 9, ON_AFTER_KILL_ENEMY = 10, ON_EVADE_ATTACK = 11,
    ON_BEFORE_DAMAGE_CALCULATION = 12, ON_SHIELD_BREAK = 13, ON_BEFORE_USE_BUFF_ABILITY = 14,
    ON_BEFORE_RECEIVE_HEAL = 15, ON_BEFORE_USE_DAMAGE_ABILITY = 16, ON_CRITICAL_ATTACK = 17, ON_TURN_RESET = 18,
    ON_BOSS_SPAWN = 19, ON_BOSS_TRANSITION = 20,
};

/// One passive definition (a designer asset).
struct Passives {
    /// The content id that caddie trees and items name it by.
    std::string id;
    std::vector<PassiveCriticalPointTriggers> CriticalPoints;
    PassiveTypes passiveType = PassiveTypes::NONE;
    std::string PassiveName;
    std::string PassiveDescription;
    int StartingChargesOrStacks = 0;
};

/// A passive's live counter: charges, stacks or a protected ally's index, by kind.
struct PassiveSaveLoadData {
    int ChargeOrStacks = -1;
    PassiveTypes passiveType = PassiveTypes::NONE;
};

SAVE_RECORD_JSON(PassiveSaveLoadData, ChargeOrStacks, passiveType)

/// What a trigger point hands to a passive; every field optional.
struct PassiveStateData {
    PassiveStateData() = default;
    explicit PassiveStateData(Entity* entity) : EffectedEntity(entity) {}
    explicit PassiveStateData(std::vector<Entity*> team) : SpecificEntityTeam(std::move(team)) {}
    PassiveStateData(Entity* entity, std::optional<AilmentData> ailment, int value)
        : EffectedEntity(entity), AilmentInfo(std::move(ailment)), integerData(value) {}
    PassiveStateData(Entity* entity, int value) : EffectedEntity(entity), integerData(value) {}

    Entity* EffectedEntity = nullptr;
    std::vector<Entity*> SpecificEntityTeam;
    std::optional<AilmentData> AilmentInfo;
    int integerData = 0;
};

}  // namespace game
