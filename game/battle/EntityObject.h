#pragma once
// The designer asset of a battle entity: its name ("Player" marks the player), base stats,
// cross-stat share and hidden-stat set. Shared by reference for the life of the process.
#include <string>

#include "engine/core/Math.h"
#include "game/battle/EntityHiddenStats.h"
#include "game/battle/HueShiftVariables.h"
#include "game/progression/Stats.h"

namespace game {

enum class GrabStatType : int { ALL = 0, JUST_MANA = 1, ALL_BUT_MANA = 2 };

class EntityObject {
public:
    static constexpr float DEFAULT_SHADOW_SIZE = 0.1f;
    virtual ~EntityObject() = default;

    std::string EntityName;
    Stats EntityStats;
    float crossStatEffectiveness = 0.0f;
    game::EntityHiddenStats EntityHiddenStats;
    float ShadowSize = DEFAULT_SHADOW_SIZE;
    /// Where the shadow and the bars sit from their places on the slot, in canvas units: a
    /// figure that hovers or stands tall moves them to fit.
    engine::Vector2 ShadowOffset{};
    engine::Vector2 HealthbarOffset{};
    /// Recolours the entity's material copy ("_HsvShift", "_HsvSaturation", "_HsvBright").
    HueShiftVariables HSV;

    Stats GetStats(GrabStatType type) const {
        switch (type) {
            case GrabStatType::ALL: return EntityStats;
            case GrabStatType::JUST_MANA: return {0, 0, 0, EntityStats.mRegenMana};
            case GrabStatType::ALL_BUT_MANA: return {EntityStats.mMaxHealth, EntityStats.mDamage, EntityStats.mMaxMana, 0};
        }
        return {};
    }
    float GetCrossStatAmount() const { return crossStatEffectiveness; }
};

}  // namespace game
