#pragma once
// The one way battle code writes battle-log lines: each entity knows a writer (or none, and then
// writes nothing). Numbers arrive formatted; target names are those of the living targets.
#include <string>
#include <vector>

#include "game/progression/BuffDebuffInfo.h"

namespace game {

class BattleLogWriter {
public:
    virtual ~BattleLogWriter() = default;
    virtual void EntityDamageAbility(const std::string& entity, const std::vector<std::string>& targets, const std::string& ability,
                                     const std::string& baseDamage, const std::string& bonusDamage, bool critical,
                                     const std::string& ailmentLabel, const std::string& ailmentDamage) = 0;
    virtual void EntityDebuffAbility(const std::vector<BuffDebuffInfo>& list, const std::string& entity,
                                     const std::vector<std::string>& targets, const std::string& ability) = 0;
    virtual void EntityBuffAbility(const std::vector<BuffDebuffInfo>& list, const std::string& entity,
                                   const std::vector<std::string>& targets, const std::string& ability) = 0;
    virtual void EntityHealAbility(const std::string& entity, const std::vector<std::string>& targets, const std::string& ability,
                                   const std::string& baseHealing, const std::string& bonusHealing, bool critical) = 0;
    virtual void EntityReceiveAilment(const std::string& entity, const std::string& ailmentLabel, const std::string& damage) = 0;
    virtual void EntityReceiveDamage(const std::string& entity, bool pierced, bool aegis, const std::string& damage,
                                     const std::string& reduced, bool evaded, bool deflected) = 0;
    virtual void EntityReceiveHealing(const std::string& entity, const std::string& amount) = 0;
    virtual void TriggerPassive(const std::string& entity, const std::string& passiveName, const std::string& description) = 0;
    /// A potion drunk; `amount` is the finished gain text.
    virtual void UsePotion(const std::string& entity, const std::string& potionName, const std::string& amount) {}
    virtual void DirectlySendLog(const std::string& line) = 0;
};

}  // namespace game
