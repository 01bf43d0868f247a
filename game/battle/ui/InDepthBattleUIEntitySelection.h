#pragma once
// The in-depth battle panel's selection page (the four enemy and four party slots; a press
// opens that entity's detail page), and the one writer of battle-log lines: every entity writes
// through it, and each operation composes one rich-text line and queues it on the log.
// Concerns, by file:
//   InDepthBattleUIEntitySelection.cpp         the line builders
//   InDepthBattleUIEntitySelectionSlots.cpp    the slots and the way to the detail page
#include <array>
#include <string>
#include <vector>

#include "engine/core/Core.h"
#include "game/battle/BattleLogWriter.h"
#include "game/battle/ui/BattleLog.h"
#include "game/battle/ui/InDepthBattleEntity.h"
#include "game/battle/ui/InDepthBattleUIDataManager.h"

namespace game {

class Enemy;
class Friendly;

class InDepthBattleUIEntitySelection : public engine::Component, public BattleLogWriter {
public:
    static constexpr int SLOTS = 4;

    std::array<engine::Ref<InDepthBattleFriendly>, SLOTS> FriendlyEntities;
    std::array<engine::Ref<InDepthBattleEnemy>, SLOTS> EnemyEntities;
    engine::Ref<InDepthBattleUIDataManager> dataManager;
    /// The log the lines go to; none drops them.
    engine::Ref<BattleLog> battleLog;
    /// Also told every line as it comes: the screen's short strip of the last moves.
    BattleLogWriter* echo = nullptr;

    void EntityDamageAbility(const std::string& entity, const std::vector<std::string>& targets, const std::string& ability,
                             const std::string& baseDamage, const std::string& bonusDamage, bool critical, const std::string& ailmentLabel,
                             const std::string& ailmentDamage) override;
    void EntityDebuffAbility(const std::vector<BuffDebuffInfo>& list, const std::string& entity, const std::vector<std::string>& targets,
                             const std::string& ability) override;
    void EntityBuffAbility(const std::vector<BuffDebuffInfo>& list, const std::string& entity, const std::vector<std::string>& targets,
                           const std::string& ability) override;
    void EntityHealAbility(const std::string& entity, const std::vector<std::string>& targets, const std::string& ability,
                           const std::string& baseHealing, const std::string& bonusHealing, bool critical) override;
    void EntityReceiveAilment(const std::string& entity, const std::string& ailmentLabel, const std::string& damage) override;
    void EntityReceiveDamage(const std::string& entity, bool pierced, bool aegis, const std::string& damage, const std::string& reduced,
                             bool evaded, bool deflected) override;
    void EntityReceiveHealing(const std::string& entity, const std::string& amount) override;
    void TriggerPassive(const std::string& entity, const std::string& passiveName, const std::string& description) override;
    void UsePotion(const std::string& entity, const std::string& potionName, const std::string& amount) override;
    void DirectlySendLog(const std::string& line) override;

    /// Called once when the battle is built: each slot button gets its entity, and every entity
    /// writes its log lines here.
    void InitEntities(const std::vector<Enemy*>& enemies, const std::vector<Friendly*>& friendlies);
    /// A slot was pressed: its entity's detail page opens and this page hides.
    void EntityOnclickCallback(int slot, bool isFriendly);

    /// The opening of the four ability lines: who targeted whom with what.
    static std::string BuildAbilityString(const std::string& entity, const std::vector<std::string>& targets, const std::string& ability,
                                          const std::string& gradient);
    /// "A", "A, and B", "A, B, and C".
    static std::string JoinTargets(const std::vector<std::string>& targets);

protected:
    /// Every slot re-reads its entity whenever the page shows.
    void OnEnable() override;

private:
    void Send(const std::string& line);
};

}  // namespace game
